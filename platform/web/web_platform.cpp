/// @file web_platform.cpp
#include "web/web_platform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "eng/log.h"
#include "web/page.h"

namespace eng::web {
namespace {

// Ties the page's canvas and events to the engine. Page handlers reach the current platform
// through the exported functions below, which turn touches, back presses and visibility changes
// into queued events; a canvas resize joins the same queue. The engine empties that queue with
// pollEvents, so events arrive in the order they happened.
constexpr const char* kCanvas = "#canvas";
// Beyond this the canvas costs more than a phone's screen can show.
constexpr int kMaxCanvasSide = 4096;

WebPlatform* gCurrent = nullptr;

}  // namespace

std::unique_ptr<WebPlatform> WebPlatform::create(bool recordDraws) {
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  // An opaque canvas: the page behind never shows through the game's alpha.
  attrs.alpha = EM_FALSE;
  attrs.depth = EM_FALSE;
  attrs.stencil = EM_FALSE;
  attrs.antialias = EM_FALSE;
  attrs.premultipliedAlpha = EM_FALSE;
  attrs.majorVersion = 1;
  attrs.minorVersion = 0;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context(kCanvas, &attrs);
  // Emscripten reports failure as zero or a negative number, so only a positive handle is a
  // context.
  if (ctx <= 0) {
    log("web", "this browser gives no WebGL context");
    return nullptr;
  }
  emscripten_webgl_make_context_current(ctx);
  auto gl = GlRenderer::create();
  if (!gl) {
    emscripten_webgl_destroy_context(ctx);
    return nullptr;
  }
  auto p = std::unique_ptr<WebPlatform>(
      new WebPlatform(static_cast<int>(ctx), std::move(gl), recordDraws));
  // The size starts at 0x0 and a fitted side is at least 1, so this call always queues a resize.
  p->fitCanvas();
  p->queue_.clear();  // the engine reads the first size itself
  return p;
}

WebPlatform::WebPlatform(int context, std::unique_ptr<GlRenderer> renderer, bool recordDraws)
    : context_(context), gl_(std::move(renderer)), gate_(*gl_), recordDraws_(recordDraws) {
  // Set before the page's handlers are installed, so that an event finds its platform.
  gCurrent = this;
  tv_page_install();
}

WebPlatform::~WebPlatform() {
  if (gCurrent == this) gCurrent = nullptr;
  // Members outlive the destructor's body, so the renderer is released by hand while its context
  // still exists.
  gl_.reset();
  emscripten_webgl_destroy_context(context_);
}

WebPlatform* WebPlatform::current() {
  return gCurrent;
}

Size WebPlatform::windowSize() const {
  return {static_cast<float>(width_), static_cast<float>(height_)};
}

void WebPlatform::fitCanvas() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
  const double ratio = emscripten_get_device_pixel_ratio();
  const auto pixels = [&](double css) {
    const double px = std::round(css * (ratio > 0 ? ratio : 1.0));
    // A side of 390.4 CSS pixels at ratio 2 gives 780.8, rounded to 781; 1500 at ratio 3 gives
    // 4500, cut to 4096.
    return static_cast<int>(std::clamp(std::isfinite(px) ? px : 1.0, 1.0, double{kMaxCanvasSide}));
  };
  const int w = pixels(cssW), h = pixels(cssH);
  // Setting a canvas size clears the picture even when nothing changed, and this runs on every
  // animation frame.
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  emscripten_set_canvas_element_size(kCanvas, w, h);
  queue_.push_back(PlatformEvent{PlatformEvent::Type::Resized, {}, windowSize()});
}

void WebPlatform::pollEvents(std::vector<PlatformEvent>& out) {
  out.insert(out.end(), queue_.begin(), queue_.end());
  queue_.clear();
}

bool WebPlatform::openUrl(const std::string& url) {
  return tv_page_open_url(url.c_str()) != 0;
}

bool WebPlatform::isOnline() const {
  return tv_page_online() != 0;
}

// Follows one touch at a time: a second begin is dropped while one is held, as are moves and ends
// without a begin.
void WebPlatform::touch(int phase, Vec2 pixel) {
  using T = PlatformEvent::Type;
  if (phase == 0) {
    if (touching_) return;
    touching_ = true;
  } else if (!touching_) {
    return;
  }
  if (phase == 2) touching_ = false;
  lastTouch_ = pixel;
  queue_.push_back(PlatformEvent{phase == 0   ? T::TouchBegan
                                 : phase == 1 ? T::TouchMoved
                                              : T::TouchEnded,
                                 pixel,
                                 {}});
}

void WebPlatform::backKey() {
  queue_.push_back(PlatformEvent{PlatformEvent::Type::BackKey, {}, {}});
}

void WebPlatform::lifecycle(bool hidden) {
  if (!away_.setHidden(hidden)) return;
  // A touch held while the page goes away would otherwise never end.
  if (hidden && touching_) touch(2, lastTouch_);
  queue_.push_back(PlatformEvent{
      hidden ? PlatformEvent::Type::PlayerLeft : PlatformEvent::Type::Foreground, {}, {}});
}

}  // namespace eng::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void tv_web_touch(int phase, double x, double y) {
  if (auto* p = eng::web::WebPlatform::current()) {
    p->touch(phase, eng::Vec2{static_cast<float>(x), static_cast<float>(y)});
  }
}

EMSCRIPTEN_KEEPALIVE void tv_web_back() {
  if (auto* p = eng::web::WebPlatform::current()) p->backKey();
}

}  // extern "C"
