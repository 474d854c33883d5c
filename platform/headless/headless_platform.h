/// @file headless_platform.h The back end without a window or sound device: frames are drawn
/// into a counting renderer and recorded, sounds into a call log, and input is injected by the
/// caller in design units.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/away_state.h"
#include "eng/platform.h"
#include "eng/view.h"
#include "headless/headless_renderer.h"
#include "headless/recording_audio.h"

namespace eng::headless {

inline constexpr Size kDefaultWindowSize{1280, 768};

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(Size windowPixels = kDefaultWindowSize) : window_(windowPixels) {}

  const char* name() const override { return "headless"; }
  HeadlessRenderer& renderer() override { return renderer_; }
  RecordingAudioDevice& audioDevice() override { return audio_; }
  const RecordingAudioDevice& audioDevice() const { return audio_; }
  const HeadlessRenderer& renderer() const { return renderer_; }
  Size windowSize() const override { return window_; }
  void pollEvents(std::vector<PlatformEvent>& out) override;
  void present() override { ++presented_; }
  bool recordsDraws() const override { return true; }
  /// Records the address instead of opening it.
  bool openUrl(const std::string& url) override {
    openedUrls_.push_back(url);
    return true;
  }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

  /// Changes the drawable size; the engine hears of it as a resize in the next frame.
  void setWindowSize(Size pixels);

  // Input for the next frame, in design units. The points are turned into window pixels the
  // way the view maps them, so the engine's own pixel-to-design conversion is exercised.
  void tap(Vec2 design);
  void tap(float x, float y) { tap(Vec2{x, y}); }
  void touchDown(Vec2 design) { queue(PlatformEvent::Type::TouchBegan, design); }
  void touchMove(Vec2 design) { queue(PlatformEvent::Type::TouchMoved, design); }
  void touchUp(Vec2 design) { queue(PlatformEvent::Type::TouchEnded, design); }
  void backKey() { queue(PlatformEvent::Type::BackKey); }
  /// A desktop shortcut key (or wheel turn), as the desktop back end reports it.
  void shortcut(Shortcut s);
  /// The system pausing and resuming the program (a phone's activity).
  void background() { queue(PlatformEvent::Type::Background); }
  void foreground() { queue(PlatformEvent::Type::Foreground); }
  /// A desktop window's or browser page's own events, judged as the desktop back end judges
  /// them (platform::AwayState): the player leaving is reported as PlayerLeft, coming back as
  /// Foreground.
  void focusGained() { away(away_.focusGained()); }
  void focusLost() { away(away_.focusLost()); }
  void hide() { away(away_.setHidden(true)); }
  void show() { away(away_.setHidden(false)); }
  void minimise() { away(away_.setMinimised(true)); }
  void restore() { away(away_.setMinimised(false)); }
  void quit() { queue(PlatformEvent::Type::Quit); }

  std::size_t pendingEvents() const { return queue_.size(); }
  std::uint64_t framesPresented() const { return presented_; }

 private:
  struct Pending {
    PlatformEvent::Type type;
    Vec2 design;
    Size size;
    Shortcut shortcut = Shortcut::None;
  };
  void queue(PlatformEvent::Type type, Vec2 design = {}, Size size = {});
  void away(bool changed) {
    if (changed)
      queue(away_.away() ? PlatformEvent::Type::PlayerLeft : PlatformEvent::Type::Foreground);
  }
  /// The view the engine running on this platform maps touches with (a default one when no
  /// engine runs here).
  View currentView() const;

  Size window_;
  HeadlessRenderer renderer_;
  RecordingAudioDevice audio_;
  std::vector<Pending> queue_;
  std::uint64_t presented_ = 0;
  std::vector<std::string> openedUrls_;
  platform::AwayState away_;
};

}  // namespace eng::headless
