/// @file engine.h The engine's services and the frame driver a back end calls. Exactly one
/// Engine is current at a time (tests make one per test). Every service can be replaced.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eng/application.h"
#include "eng/audio.h"
#include "eng/clock.h"
#include "eng/director.h"
#include "eng/files.h"
#include "eng/platform.h"
#include "eng/store.h"
#include "eng/texture_cache.h"

namespace eng {

struct EngineOptions {
  /// Asset folder put on the search path.
  std::string assetDir;
  /// Store file; empty = an in-memory store.
  std::string storePath;
};

class Engine {
 public:
  Engine(Platform& platform, EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The current engine; aborts when there is none.
  static Engine& get();
  static Engine* current();

  Platform& platform() { return *platform_; }
  Director& director() { return *director_; }
  FileUtils& files() { return *files_; }
  TextureCache& textures() { return *textures_; }
  AudioEngine& audio() { return *audio_; }
  KeyValueStore& store() { return *store_; }
  const WallClock& wallClock() const { return *wallClock_; }

  void setStore(std::unique_ptr<KeyValueStore> s) { store_ = std::move(s); }
  void setWallClock(std::unique_ptr<WallClock> c) { wallClock_ = std::move(c); }
  void setFiles(std::unique_ptr<FileUtils> f);

  /// Asks the app for surface attributes, then calls applicationDidFinishLaunching.
  bool launch(Application& app);
  /// One frame: takes the platform's events (touches converted to design units, back key,
  /// lifecycle: Background runs the app's background steps then flushes the store, PlayerLeft
  /// tells the app that the player left and then does the same, Foreground runs its foreground
  /// steps; Quit ends), runs Director::frame and presents.
  void frame();
  /// Program end: the app's background steps, then a store flush. Idempotent.
  void shutdown();
  /// True once Director::end() was called or the window was closed.
  bool ended() const;

  /// What the last frame drew (only when the platform records draws).
  const std::vector<DrawRecord>& lastFrameRecords() const { return records_; }

 private:
  Platform* platform_;
  Application* app_ = nullptr;
  std::unique_ptr<FileUtils> files_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<AudioEngine> audio_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<WallClock> wallClock_;
  std::unique_ptr<Director> director_;
  std::vector<DrawRecord> records_;
  std::vector<PlatformEvent> events_;
  bool quit_ = false;
  bool shutDown_ = false;
};

/// Wall-clock seconds from the current engine's clock.
double wallTime();

}  // namespace eng
