/// @file desktop_platform.cpp
#include "desktop/desktop_platform.h"

#include "desktop/mixer_audio.h"
#include "desktop/screenshot.h"
#include "eng/log.h"

namespace eng::desktop {

// Connects the engine to an SDL window: it opens the window and its renderer, collects input,
// presents frames and takes screenshots. create() acquires the window, then a renderer, falling
// back to software drawing, and only then builds the object, which owns both from there on; it
// returns null when either cannot be had. Drawing passes through a gate around the renderer, and
// present() obeys the same gate, so a frame that is not drawn is not shown either. pollEvents()
// also keeps the last windowed size up to date.
std::unique_ptr<DesktopPlatform> DesktopPlatform::create(const WindowConfig& config) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // SDL's renderers draw without a depth test: a depth buffer the size of the window would only
  // take memory (a software driver keeps it in main memory).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* w = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
  if (w == nullptr) {
    logf("desktop", "cannot open a window: %s", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
  if (r == nullptr) {
    logf("desktop", "no accelerated renderer (%s); drawing in software", SDL_GetError());
    r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  }
  if (r == nullptr) {
    logf("desktop", "cannot draw in the window: %s", SDL_GetError());
    // No DesktopPlatform exists yet whose destructor would close the window, so it is closed here.
    SDL_DestroyWindow(w);
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) == 0) logf("desktop", "renderer: %s", info.name);
  auto platform = std::unique_ptr<DesktopPlatform>(new DesktopPlatform(w, r));
  // Starting in full screen, pollEvents() records no sizes, so the requested size stands until the
  // window is resized outside full screen.
  platform->windowed_ = {config.width, config.height};
  return platform;
}

DesktopPlatform::DesktopPlatform(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window),
      sdl_(renderer),
      renderer_(std::make_unique<SdlRenderer>(renderer)),
      gate_(*renderer_) {
  audio_ = MixerAudioDevice::open();
  // Without a sound device the game runs on in silence.
  if (!audio_) audio_ = std::make_unique<NullAudioDevice>();
}

DesktopPlatform::~DesktopPlatform() {
  audio_.reset();
  renderer_.reset();  // textures still alive elsewhere stop touching SDL from here on
  // The SDL renderer belongs to the window, so it goes first.
  SDL_DestroyRenderer(sdl_);
  SDL_DestroyWindow(window_);
}

Size DesktopPlatform::windowSize() const {
  int w = 0, h = 0;
  // The output size is in pixels and can exceed the window size on a high-density display; the
  // window size is only the fallback.
  if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

WindowMetrics DesktopPlatform::metrics() const {
  WindowMetrics m;
  m.drawable = windowSize();
  int pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &pw, &ph);
  // Guards the division. A window 1280 wide with a 2560 pixel drawable gives 2 pixels per point.
  if (pw > 0 && ph > 0) {
    m.pixelsPerPoint = {m.drawable.width / static_cast<float>(pw),
                        m.drawable.height / static_cast<float>(ph)};
  }
  return m;
}

void DesktopPlatform::pollEvents(std::vector<PlatformEvent>& out) {
  SDL_Event e;
  events_.beginBatch();
  while (SDL_PollEvent(&e) != 0) {
    // The metrics are read anew for each event, since a resize or a full-screen switch within the
    // batch can change them.
    if (events_.translate(e, metrics(), out) == SdlEventTranslator::Command::ToggleFullscreen) {
      toggleFullscreen();
    }
    // Sizes seen in full screen are left out, so windowed_ still holds the size of the window
    // itself.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
        !isFullscreen()) {
      SDL_GetWindowSize(window_, &windowed_.first, &windowed_.second);
    }
  }
}

bool DesktopPlatform::openUrl(const std::string& url) {
  // SDL starts the desktop's opener with the address as a single argument (no shell).
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  logf("desktop", "cannot open %s: %s", url.c_str(), SDL_GetError());
  return false;
}

void DesktopPlatform::present() {
  // A closed gate leaves a requested screenshot pending until a frame that is drawn.
  if (!gate_.isOpen()) return;
  if (!screenshotPath_.empty()) {
    // Read back before presenting: the back buffer is undefined afterwards.
    screenshotSaved_ = saveScreenshot(sdl_, screenshotPath_);
    // Cleared even when saving failed: each request gets one attempt, and screenshotSaved_ keeps
    // its result.
    screenshotPath_.clear();
  }
  SDL_RenderPresent(sdl_);
}

void DesktopPlatform::setTitle(const std::string& title) {
  SDL_SetWindowTitle(window_, title.c_str());
}

bool DesktopPlatform::isFullscreen() const {
  // The desktop full-screen constant includes the bit of ordinary full screen, so either mode
  // counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopPlatform::toggleFullscreen() {
  const bool full = isFullscreen();
  // On failure nothing needs undoing, because the state is asked of SDL each time and not stored
  // here.
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    logf("desktop", "cannot switch full screen: %s", SDL_GetError());
  }
}

void DesktopPlatform::waitForEvent(int milliseconds) {
  // With a null event pointer SDL leaves the event in its queue, where the next pollEvents() finds
  // it.
  SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace eng::desktop
