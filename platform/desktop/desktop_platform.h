/// @file desktop_platform.h The SDL2 desktop back end: a resizable window, an accelerated (or
/// software) renderer, the mixer's sound device (or silence), and window events.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "common/frame_gate.h"
#include "desktop/sdl_events.h"
#include "desktop/sdl_renderer.h"
#include "eng/platform.h"

namespace eng::desktop {

struct WindowConfig {
  std::string title;
  int width = 1280;
  int height = 768;
  bool fullscreen = false;
};

class DesktopPlatform : public Platform {
 public:
  /// Opens the window (SDL video must be initialised). nullptr, logged, when it cannot.
  static std::unique_ptr<DesktopPlatform> create(const WindowConfig& config);
  ~DesktopPlatform() override;
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  const char* name() const override { return "desktop"; }
  Renderer& renderer() override { return gate_; }
  AudioDevice& audioDevice() override { return *audio_; }
  Size windowSize() const override;
  void pollEvents(std::vector<PlatformEvent>& out) override;
  /// Shows the frame unless drawing is off; saves it first when a screenshot was asked for.
  void present() override;
  bool openUrl(const std::string& url) override;

  /// Off for frames that only catch up: they are computed but neither drawn nor shown.
  void setDrawing(bool on) { gate_.setOpen(on); }
  void setTitle(const std::string& title);
  void toggleFullscreen();
  bool isFullscreen() const;
  /// The window's size when it last was not full screen, in window points.
  std::pair<int, int> windowedSize() const { return windowed_; }
  /// Sleeps until an event arrives or the time is up (the event stays queued).
  void waitForEvent(int milliseconds);
  /// The next frame shown is also written to a PNG file.
  void requestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
  bool screenshotSaved() const { return screenshotSaved_; }

  SDL_Window* sdlWindow() const { return window_; }
  SdlRenderer& sdlRenderer() { return *renderer_; }

 private:
  DesktopPlatform(SDL_Window* window, SDL_Renderer* renderer);
  WindowMetrics metrics() const;

  SDL_Window* window_;
  SDL_Renderer* sdl_;
  std::unique_ptr<SdlRenderer> renderer_;
  platform::FrameGate gate_;
  std::unique_ptr<AudioDevice> audio_;
  SdlEventTranslator events_;
  std::string screenshotPath_;
  bool screenshotSaved_ = false;
  std::pair<int, int> windowed_{1280, 768};
};

}  // namespace eng::desktop
