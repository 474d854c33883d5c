/// @file sdl_events.h SDL events as the engine's platform events. The mouse is the one touch
/// (left button); real touch screens give their first finger. Escape and the back key become
/// the back key; F11 is kept from the game and toggles full screen instead. Shortcuts (keys the
/// scenes never see as keys): F the battle's x2 switch; the arrow keys, Page Up / Page Down and
/// the mouse wheel page the world map and the upgrade shop.
#pragma once

#include <SDL.h>

#include <vector>

#include "common/away_state.h"
#include "eng/platform.h"

namespace eng::desktop {

/// The window as the translator needs it: drawable pixels per window point, drawable size.
struct WindowMetrics {
  Vec2 pixelsPerPoint{1, 1};
  Size drawable;
};

class SdlEventTranslator {
 public:
  /// What the platform does itself for events the game does not see.
  enum class Command { None, ToggleFullscreen };

  /// Appends the platform events of e to out.
  Command translate(const SDL_Event& e, const WindowMetrics& m, std::vector<PlatformEvent>& out);
  /// Called before each batch of events: a wheel turns at most one page a batch (a touchpad
  /// sends dozens of small turns for one swipe).
  void beginBatch() { wheelPaged_ = false; }

 private:
  enum class Pointer { None, Mouse, Finger };
  void touch(PlatformEvent::Type type, Vec2 pixel, std::vector<PlatformEvent>& out);
  void window(const SDL_WindowEvent& w, const WindowMetrics& m, std::vector<PlatformEvent>& out);
  /// Reports a change of where the program stands: in the foreground, left by the player (the
  /// window lost the focus, was hidden or minimised), or paused by the system (a phone's app).
  void lifecycle(std::vector<PlatformEvent>& out);
  void quit(std::vector<PlatformEvent>& out);
  void shortcut(Shortcut s, std::vector<PlatformEvent>& out);
  void wheel(const SDL_MouseWheelEvent& w, std::vector<PlatformEvent>& out);

  Pointer pointer_ = Pointer::None;
  SDL_FingerID finger_ = 0;
  Vec2 last_;
  platform::AwayState away_;
  bool systemBackground_ = false;
  bool background_ = false;
  bool quitSent_ = false;
  bool wheelPaged_ = false;
};

}  // namespace eng::desktop
