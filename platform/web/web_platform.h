/// @file web_platform.h The browser back end: a WebGL canvas that fills the page (its pixels
/// follow the device pixel ratio), Web Audio, and the page's input and lifecycle events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/away_state.h"
#include "common/frame_gate.h"
#include "eng/platform.h"
#include "web/gl_renderer.h"
#include "web/web_audio.h"

namespace eng::web {

class WebPlatform : public Platform {
 public:
  /// Makes the WebGL context on the page's canvas; nullptr (logged) when the browser has none.
  /// With recordDraws every frame's draw records are kept (the browser tests read them).
  static std::unique_ptr<WebPlatform> create(bool recordDraws);
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  /// The platform the page's event handlers feed (the last one created).
  static WebPlatform* current();

  const char* name() const override { return "web"; }
  Renderer& renderer() override { return gate_; }
  AudioDevice& audioDevice() override { return audio_; }
  Size windowSize() const override;
  void pollEvents(std::vector<PlatformEvent>& out) override;
  void present() override {}
  bool recordsDraws() const override { return recordDraws_; }
  bool openUrl(const std::string& url) override;
  /// The browser's online state.
  bool isOnline() const override;

  /// Off for frames that only catch up: they are computed but not drawn.
  void setDrawing(bool on) { gate_.setOpen(on); }
  /// Sizes the canvas to its place on the page times the device pixel ratio; a change reaches
  /// the engine as a resize.
  void fitCanvas();

  // From the page's handlers. Touches: 0 began, 1 moved, 2 ended; canvas pixels.
  void touch(int phase, Vec2 pixel);
  void backKey();
  /// The page was hidden (true) or shown again; repeats are ignored. A hidden page is the player
  /// leaving (a running battle comes back paused).
  void lifecycle(bool hidden);
  bool hidden() const { return away_.away(); }

 private:
  WebPlatform(int context, std::unique_ptr<GlRenderer> renderer, bool recordDraws);

  int context_;
  std::unique_ptr<GlRenderer> gl_;
  platform::FrameGate gate_;
  WebAudioDevice audio_;
  bool recordDraws_;
  std::vector<PlatformEvent> queue_;
  int width_ = 0;
  int height_ = 0;
  bool touching_ = false;
  Vec2 lastTouch_;
  platform::AwayState away_;
};

}  // namespace eng::web
