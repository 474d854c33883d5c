/// @file web_main.cpp Frames from the browser's animation-frame callback, on the desktop's
/// fixed grid of whole microseconds: each callback runs the frames that came due since the last
/// one (a few at most after a stall; only the last is drawn), so a 60 Hz and a 120 Hz screen
/// play at the same speed. A hidden page gets no callbacks and so runs no frames; its hiding
/// and showing are handled at once, inside the page's event.
#include "web/web_main.h"

#include <GLES2/gl2.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "common/frame_pacer.h"
#include "eng/engine.h"
#include "eng/log.h"
#include "web/local_storage.h"
#include "web/page.h"
#include "web/profile_store.h"
#include "web/status.h"
#include "web/web_platform.h"

namespace eng::platform {
namespace {

using web::WebPlatform;

// Where the build packs the asset folder in the page's file system.
constexpr const char* kAssetDir = "/assets";

/// Blocks until the frame drawn so far is on the canvas: reading a pixel back is the one call the
/// browser must finish the drawing for (a WebGL finish returns at once).
void waitForDrawing() {
  std::uint8_t pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

// The browser tests ask for the frame's draw records in the page's address ("?records"); the
// benchmark for frames timed to the end of their drawing ("?finish": the browser otherwise draws
// after the frame's callback has returned).
bool pageFlag(const char* name) {
  return tv_page_flag(name) != 0;
}

Micros toMicrosClock(double milliseconds) {
  return static_cast<Micros>(std::llround(milliseconds * 1000.0));
}

class WebLoop {
 public:
  WebLoop(Engine& engine, WebPlatform& platform)
      : engine_(engine), platform_(platform), finish_(pageFlag("finish")) {
    pacer_.reset(toMicrosClock(emscripten_get_now()));
  }

  /// One animation frame of the page; false once the game has ended.
  bool tick(double milliseconds) {
    const Micros now = toMicrosClock(milliseconds);
    platform_.fitCanvas();
    Director& director = engine_.director();
    if (!director.isAnimating()) {
      quietFrame();
      pacer_.reset(now);
      return !finishIfEnded();
    }
    const int due = pacer_.framesDue(now, director.getAnimationInterval());
    for (int i = 0; i < due && !engine_.ended(); ++i) {
      platform_.setDrawing(i == due - 1);
      const double start = emscripten_get_now();
      engine_.frame();
      if (finish_ && i == due - 1) waitForDrawing();
      web::recordFrameTime(toMicrosClock(emscripten_get_now() - start));
    }
    platform_.setDrawing(true);
    return !finishIfEnded();
  }

  /// The page was hidden or shown: the engine hears of it now, not at the next animation frame
  /// (a hidden page may never get one, and its progress must be written before it goes).
  void lifecycle(bool hidden) {
    platform_.lifecycle(hidden);
    quietFrame();
    pacer_.reset(toMicrosClock(emscripten_get_now()));
  }

 private:
  /// A frame that takes the events but draws nothing.
  void quietFrame() {
    platform_.setDrawing(false);
    engine_.frame();
    platform_.setDrawing(true);
  }

  bool finishIfEnded() {
    if (!engine_.ended()) return false;
    engine_.shutdown();
    tv_page_message("The game has ended. Reload the page to play again.");
    return true;
  }

  Engine& engine_;
  WebPlatform& platform_;
  FramePacer pacer_;
  bool finish_;
};

WebLoop* gLoop = nullptr;

EM_BOOL onAnimationFrame(double milliseconds, void*) {
  return gLoop != nullptr && gLoop->tick(milliseconds) ? EM_TRUE : EM_FALSE;
}

}  // namespace

int runWeb(Application& app, const Options& options) {
  // Everything lives for the page's whole life: the browser owns the thread from here on.
  WebPlatform* platform = WebPlatform::create(pageFlag("records")).release();
  if (platform == nullptr) {
    tv_page_message("This browser cannot show the game: WebGL is not available.");
    return 1;
  }
  auto* engine = new Engine(*platform, EngineOptions{kAssetDir, ""});
  // A replay brings its own store values and must not touch the player's progress.
  if (!options.memoryStore) {
    engine->setStore(std::make_unique<web::ProfileStore>(
        web::localStorageMedium(), [](const std::string& line) { tv_page_notice(line.c_str()); }));
  }
  engine->setWallClock(std::make_unique<SystemWallClock>());
  if (!engine->launch(app)) {
    tv_page_message("The game could not start.");
    return 1;
  }
  gLoop = new WebLoop(*engine, *platform);
  web::watchStatus(*engine, *platform);
  emscripten_request_animation_frame_loop(onAnimationFrame, nullptr);
  emscripten_exit_with_live_runtime();
  return 0;
}

}  // namespace eng::platform

extern "C" EMSCRIPTEN_KEEPALIVE void tv_web_visibility(int hidden) {
  if (eng::platform::gLoop != nullptr) eng::platform::gLoop->lifecycle(hidden != 0);
}
