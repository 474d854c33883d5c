/// @file desktop_main.cpp The desktop run loop: fixed-interval frames against the performance
/// counter, bounded catch-up, low CPU while in the background.
#include "desktop/desktop_main.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/frame_pacer.h"
#include "common/window_settings.h"
#include "desktop/desktop_platform.h"
#include "desktop/input_script.h"
#include "desktop/sdl_session.h"
#include "eng/engine.h"
#include "eng/log.h"
#include "eng/view.h"

namespace eng::platform {
namespace {

using desktop::DesktopPlatform;

// While the game is in the background the loop only waits for events, this long at most.
constexpr int kBackgroundWaitMs = 100;
// Closer than this to the next frame the loop yields instead of sleeping (sleeps overshoot).
constexpr Micros kSpinMicros = 2000;

Micros nowMicros() {
  static const Uint64 freq = SDL_GetPerformanceFrequency();
  static const Uint64 start = SDL_GetPerformanceCounter();
  const Uint64 ticks = SDL_GetPerformanceCounter() - start;
  // Split so that ticks * 1e6 cannot overflow.
  return static_cast<Micros>((ticks / freq) * 1'000'000 + (ticks % freq) * 1'000'000 / freq);
}

void waitFor(Micros micros) {
  if (micros > kSpinMicros) {
    SDL_Delay(static_cast<Uint32>((micros - kSpinMicros / 2) / 1000));
  } else {
    std::this_thread::yield();
  }
}

std::string storePathFor(const Options& o) {
  if (o.memoryStore) return "";
  if (!o.storePath.empty()) return o.storePath;
  char* dir = SDL_GetPrefPath("tarvelmont", "tarvelmont");
  if (dir == nullptr) {
    logf("desktop", "no user data folder (%s): progress is kept in memory", SDL_GetError());
    return "";
  }
  std::string path = defaultStorePath(dir);
  SDL_free(dir);
  return path;
}

/// Large blocks (decoded pictures, the driver's copies of textures, its frame buffers) are
/// mapped on their own and given back to the system when freed. By default the C library raises
/// that limit to the largest block freed so far, after which such blocks come from the heap,
/// whose freed middle it keeps: a session of scene changes then grows by the pictures it
/// dropped.
void returnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
  constexpr int kLargeBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kLargeBlock);
#endif
}

/// What a scene change freed in the middle of the heap (the pictures and nodes of the scene
/// left, the decoders' work) goes back to the system; the C library alone returns only the top.
void giveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

/// A frame while the director is stopped: events still arrive (the way back to the foreground)
/// but nothing is drawn.
void backgroundFrame(Engine& engine, DesktopPlatform& platform) {
  platform.waitForEvent(kBackgroundWaitMs);
  platform.setDrawing(false);
  engine.frame();
  platform.setDrawing(true);
}

/// How long each frame took, when TARVELMONT_FRAME_TIMES names a file (the benchmarks compare
/// back ends by it): one number of microseconds a line, written when the program ends.
class FrameTimes {
 public:
  FrameTimes()
      : path_(std::getenv("TARVELMONT_FRAME_TIMES") ? std::getenv("TARVELMONT_FRAME_TIMES") : "") {}
  ~FrameTimes() {
    if (path_.empty()) return;
    if (std::FILE* f = std::fopen(path_.c_str(), "w")) {
      for (const Micros t : times_) std::fprintf(f, "%lld\n", static_cast<long long>(t));
      std::fclose(f);
    }
  }
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;
  void frame(Engine& engine) {
    if (path_.empty()) return engine.frame();
    const Micros start = nowMicros();
    engine.frame();
    times_.push_back(nowMicros() - start);
  }

 private:
  std::string path_;
  std::vector<Micros> times_;
};

/// Runs until the game ends or the frame limit (0 = none) is reached; returns frames run.
long runLoop(Engine& engine, DesktopPlatform& platform, const Options& o,
             desktop::InputScript* script) {
  FrameTimes timed;
  Director& director = engine.director();
  const auto limitReached = [&](long ran) { return o.frames != 0 && ran >= o.frames; };
  FramePacer pacer;
  pacer.reset(nowMicros());
  long ran = 0;
  const Scene* scene = director.getRunningScene();
  while (!engine.ended() && !limitReached(ran)) {
    if (!director.isAnimating()) {
      backgroundFrame(engine, platform);
      pacer.reset(nowMicros());
      continue;
    }
    const Micros now = nowMicros();
    const int due = pacer.framesDue(now, director.getAnimationInterval());
    if (due == 0) waitFor(pacer.untilNext(now));
    for (int i = 0; i < due && !engine.ended() && !limitReached(ran); ++i) {
      // Only the last frame of a catch-up run is drawn; the program's last frame always is.
      const bool last = limitReached(ran + 1);
      platform.setDrawing(i == due - 1 || last);
      if (last && !o.screenshot.empty()) platform.requestScreenshot(o.screenshot);
      if (script) script->pushDue(ran, o.windowWidth, o.windowHeight);
      timed.frame(engine);
      ++ran;
      if (director.getRunningScene() != scene) {
        scene = director.getRunningScene();
        giveBackFreedMemory();
      }
    }
  }
  platform.setDrawing(true);
  return ran;
}

}  // namespace

int runDesktop(Application& app, const Options& options) {
  returnLargeBlocksToTheSystem();
  std::optional<desktop::InputScript> script;
  if (!options.inputPath.empty()) {
    std::string error;
    script = desktop::InputScript::load(options.inputPath, error);
    if (!script) {
      log("desktop", error);
      return 1;
    }
  }
  desktop::SdlSession session;
  if (!session.ok()) return 1;
  const std::string storePath = storePathFor(options);
  const std::string settingsPath = windowSettingsPath(storePath);
  desktop::WindowConfig config{View().getTitle(), options.windowWidth, options.windowHeight,
                               options.fullscreen};
  if (!options.windowGiven) {
    if (const std::optional<WindowSettings> kept = readWindowSettings(settingsPath)) {
      config.width = kept->width;
      config.height = kept->height;
      config.fullscreen = kept->fullscreen;
    }
  }
  auto platform = DesktopPlatform::create(config);
  if (!platform) return 1;
  int code = 0;
  {
    // The engine (and every texture it holds) goes before the window and the renderer.
    Engine engine(*platform, EngineOptions{options.assetDir, storePath});
    engine.setWallClock(std::make_unique<SystemWallClock>());
    if (!engine.launch(app)) {
      log("desktop", "the application failed to launch");
      return 1;
    }
    platform->setTitle(engine.director().getView().getTitle());
    const long ran = runLoop(engine, *platform, options, script ? &*script : nullptr);
    logf("desktop", "%ld frames", ran);
    if (!options.screenshot.empty() && !platform->screenshotSaved()) code = 1;
    engine.shutdown();
  }
  // A screenshot run shows a window of its own choosing; it leaves the player's alone.
  if (!settingsPath.empty() && options.screenshot.empty()) {
    const auto [width, height] = platform->windowedSize();
    if (!writeWindowSettings(settingsPath, {width, height, platform->isFullscreen()}))
      logf("desktop", "cannot keep the window's size in %s", settingsPath.c_str());
  }
  return code;
}

}  // namespace eng::platform
