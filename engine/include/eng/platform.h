/// @file platform.h The narrow interface a back end implements (desktop, headless, and later a
/// browser build): a renderer, an audio device, the window size, and a queue of events.
#pragma once

#include <string>
#include <vector>

#include "eng/audio.h"
#include "eng/input.h"
#include "eng/renderer.h"
#include "eng/types.h"

namespace eng {

struct PlatformEvent {
  enum class Type {
    TouchBegan,  // pixel: window pixels, origin top-left
    TouchMoved,
    TouchEnded,
    BackKey,     // the back key was released
    Background,  // the system paused the program (a phone's activity)
    PlayerLeft,  // the player left the window or page (focus lost, hidden, minimised)
    Foreground,  // back from either
    Quit,        // the user closed the window
    Resized,     // size: new drawable size in pixels
    Shortcut,    // shortcut: a key or wheel turn that stands for a button (input.h)
  };
  Type type;
  Vec2 pixel;
  Size size;
  eng::Shortcut shortcut = eng::Shortcut::None;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual const char* name() const = 0;
  virtual Renderer& renderer() = 0;
  virtual AudioDevice& audioDevice() = 0;
  /// Drawable size in pixels.
  virtual Size windowSize() const = 0;
  /// Appends the events that arrived since the last call.
  virtual void pollEvents(std::vector<PlatformEvent>& out) = 0;
  /// Shows the frame just drawn.
  virtual void present() = 0;
  /// Whether drawn frames should be recorded as DrawRecords (the headless back end).
  virtual bool recordsDraws() const { return false; }
  /// Whether the device has a network connection, as far as the back end knows.
  virtual bool isOnline() const { return true; }
  /// Opens a web address in the system browser; false when the back end cannot. The address
  /// is handed over as one argument, never through a shell.
  virtual bool openUrl(const std::string& url) {
    (void)url;
    return false;
  }
};

}  // namespace eng
