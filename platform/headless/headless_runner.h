/// @file headless_runner.h Runs an application on the headless back end frame by frame: the
/// driver behind the game's scripted tests and its --headless mode.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eng/engine.h"
#include "headless/headless_platform.h"

namespace eng::headless {

struct HeadlessRunnerOptions {
  std::string assetDir;
  /// SQLite store file; ignored when store is given; both empty = an in-memory store.
  std::string storePath;
  std::unique_ptr<KeyValueStore> store;
  /// Default: a ManualWallClock.
  std::unique_ptr<WallClock> wallClock;
  Size windowSize = kDefaultWindowSize;
  /// A ManualWallClock moves on by the frame interval after every frame, so waiting in game
  /// time also passes wall-clock time.
  bool advanceWallClock = true;
};

class HeadlessRunner {
 public:
  explicit HeadlessRunner(HeadlessRunnerOptions options = {});
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;

  bool launch(Application& app);
  /// Runs frames (each exactly the director's interval of engine time) until n ran or the
  /// program ended; returns how many ran.
  int step(int n = 1);
  /// Runs as many whole frames as it takes for the given time to pass (rounded up).
  int stepSeconds(double seconds);
  /// A touch began and ended at a design point, then one frame.
  void tap(Vec2 design);
  void tap(float x, float y) { tap(Vec2{x, y}); }
  /// Program end as the back ends do it: the app's background steps, then a store flush.
  void shutdown() { engine_.shutdown(); }
  bool ended() const { return engine_.ended(); }

  HeadlessPlatform& platform() { return platform_; }
  Engine& engine() { return engine_; }
  Director& director() { return engine_.director(); }
  KeyValueStore& store() { return engine_.store(); }
  /// The store when it is a MemoryStore (the default), else nullptr.
  MemoryStore* memoryStore();
  /// The wall clock when it is a ManualWallClock (the default), else nullptr.
  ManualWallClock* manualClock() { return manualClock_; }

  // --- what the last frame drew ---------------------------------------------------------
  const std::vector<DrawRecord>& records() const { return engine_.lastFrameRecords(); }
  /// Records of a kind ("sprite", "label", ...), optionally with a name, in drawing order.
  std::vector<const DrawRecord*> findAll(const std::string& kind,
                                         const std::string& name = "") const;
  /// The first such record, or nullptr.
  const DrawRecord* find(const std::string& kind, const std::string& name = "") const;
  /// The first label showing exactly this text, or nullptr.
  const DrawRecord* findText(const std::string& text) const { return find("label", text); }
  /// The texts of every label drawn with some opacity, in drawing order.
  std::vector<std::string> visibleTexts() const;

  // --- sound ----------------------------------------------------------------------------
  RecordingAudioDevice& audio() { return platform_.audioDevice(); }
  const std::vector<AudioCall>& audioCalls() const { return platform_.audioDevice().calls(); }
  void clearAudioCalls() { platform_.audioDevice().clear(); }

 private:
  HeadlessPlatform platform_;
  Engine engine_;
  ManualWallClock* manualClock_ = nullptr;
  bool advanceWallClock_;
};

}  // namespace eng::headless
