/// @file sdl_events.cpp
#include "desktop/sdl_events.h"

namespace eng::desktop {
namespace {

using Type = PlatformEvent::Type;

// Turns SDL's input and window events into platform events appended to the caller's list.
// translate sorts the events; mouse and finger both end in touch, and pointer_ records which of
// them holds the single touch, so the other is ignored until it ends. Focus, minimising, hiding
// and the system's background events feed separate flags, and lifecycle reports a change in their
// combined result. beginBatch has to run before each batch, or the wheel would stop working after
// its first page. Mouse positions are scaled from window points to drawable pixels.
Vec2 mousePixel(int x, int y, const WindowMetrics& m) {
  return {static_cast<float>(x) * m.pixelsPerPoint.x, static_cast<float>(y) * m.pixelsPerPoint.y};
}

// SDL gives finger positions as fractions of the window, so they scale by the drawable size and
// not by pixels per point: 0.5 across 1280 pixels is 640.
Vec2 fingerPixel(const SDL_TouchFingerEvent& f, const WindowMetrics& m) {
  return {f.x * m.drawable.width, f.y * m.drawable.height};
}

/// The shortcut a key stands for (None for every other key).
Shortcut shortcutOfKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_f:
      return Shortcut::FastForward;
    case SDLK_LEFT:
    case SDLK_UP:
    case SDLK_PAGEUP:
      return Shortcut::PagePrevious;
    case SDLK_RIGHT:
    case SDLK_DOWN:
    case SDLK_PAGEDOWN:
      return Shortcut::PageNext;
    default:
      return Shortcut::None;
  }
}

}  // namespace

void SdlEventTranslator::shortcut(Shortcut s, std::vector<PlatformEvent>& out) {
  PlatformEvent e{Type::Shortcut, {}, {}};
  e.shortcut = s;
  out.push_back(e);
}

void SdlEventTranslator::wheel(const SDL_MouseWheelEvent& w, std::vector<PlatformEvent>& out) {
  int turn = w.y;
  // A flipped wheel reports the opposite sign; turning it back makes the same movement of the
  // wheel page the same way on every system.
  if (w.direction == SDL_MOUSEWHEEL_FLIPPED) turn = -turn;
  // A purely sideways turn has y 0 and returns before it can use up the batch's one page.
  if (turn == 0 || wheelPaged_) return;
  wheelPaged_ = true;
  // Turning the wheel away from the player goes back a page, towards the player forward.
  shortcut(turn > 0 ? Shortcut::PagePrevious : Shortcut::PageNext, out);
}

void SdlEventTranslator::touch(Type type, Vec2 pixel, std::vector<PlatformEvent>& out) {
  // Remembered because lifecycle may have to end the touch without an event that carries a
  // position.
  last_ = pixel;
  out.push_back(PlatformEvent{type, pixel, {}});
  // Ends from a release and ends forced by lifecycle both free the pointer here, so the next press
  // or finger can begin a touch.
  if (type == Type::TouchEnded) pointer_ = Pointer::None;
}

void SdlEventTranslator::lifecycle(std::vector<PlatformEvent>& out) {
  const bool background = away_.away() || systemBackground_;
  // Compared with the state last reported, so a second reason to be away adds no event, and
  // Foreground waits until no reason is left.
  if (background == background_) return;
  // A touch held while the window goes away would otherwise never end.
  if (background && pointer_ != Pointer::None) touch(Type::TouchEnded, last_, out);
  background_ = background;
  Type type = Type::Foreground;
  // When both reasons hold at once, the player's leaving wins over the system's pause.
  if (background) type = away_.away() ? Type::PlayerLeft : Type::Background;
  out.push_back(PlatformEvent{type, {}, {}});
}

void SdlEventTranslator::quit(std::vector<PlatformEvent>& out) {
  // Closing the last window sends both a window-close and a quit event.
  if (quitSent_) return;
  // Nothing clears this again: one Quit is sent in the translator's lifetime.
  quitSent_ = true;
  out.push_back(PlatformEvent{Type::Quit, {}, {}});
}

void SdlEventTranslator::window(const SDL_WindowEvent& w, const WindowMetrics& m,
                                std::vector<PlatformEvent>& out) {
  switch (w.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      away_.setMinimised(true);
      lifecycle(out);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back straight to maximised, so this counts as a return too.
    case SDL_WINDOWEVENT_MAXIMIZED:
      away_.setMinimised(false);
      lifecycle(out);
      break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_SHOWN:
      away_.setHidden(w.event == SDL_WINDOWEVENT_HIDDEN);
      lifecycle(out);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      away_.focusGained();
      lifecycle(out);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      away_.focusLost();
      lifecycle(out);
      break;
    // SDL sends this for size changes by the user and by the program alike, while its RESIZED
    // event leaves out the latter. The new size is passed on in drawable pixels.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      out.push_back(PlatformEvent{Type::Resized, {}, m.drawable});
      break;
    case SDL_WINDOWEVENT_CLOSE:
      quit(out);
      break;
    default:
      break;
  }
}

SdlEventTranslator::Command SdlEventTranslator::translate(const SDL_Event& e,
                                                          const WindowMetrics& m,
                                                          std::vector<PlatformEvent>& out) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events made up from touches are left out: the finger events carry those.
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID &&
          pointer_ == Pointer::None) {
        pointer_ = Pointer::Mouse;
        SDL_CaptureMouse(SDL_TRUE);  // the release arrives even outside the window
        touch(Type::TouchBegan, mousePixel(e.button.x, e.button.y, m), out);
      }
      break;
    case SDL_MOUSEMOTION:
      if (pointer_ == Pointer::Mouse)
        touch(Type::TouchMoved, mousePixel(e.motion.x, e.motion.y, m), out);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && pointer_ == Pointer::Mouse) {
        SDL_CaptureMouse(SDL_FALSE);
        touch(Type::TouchEnded, mousePixel(e.button.x, e.button.y, m), out);
      }
      break;
    case SDL_FINGERDOWN:
      if (pointer_ == Pointer::None) {
        pointer_ = Pointer::Finger;
        // Motion and release are matched against this id, so further fingers neither move nor end
        // the touch.
        finger_ = e.tfinger.fingerId;
        touch(Type::TouchBegan, fingerPixel(e.tfinger, m), out);
      }
      break;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (pointer_ == Pointer::Finger && e.tfinger.fingerId == finger_) {
        touch(e.type == SDL_FINGERUP ? Type::TouchEnded : Type::TouchMoved,
              fingerPixel(e.tfinger, m), out);
      }
      break;
    case SDL_KEYDOWN:
      // Key repeats are swallowed, so holding F11 does not flip the window back and forth.
      if (e.key.keysym.sym == SDLK_F11)
        return e.key.repeat ? Command::None : Command::ToggleFullscreen;
      if (const Shortcut s = shortcutOfKey(e.key.keysym.sym); s != Shortcut::None && !e.key.repeat)
        shortcut(s, out);
      break;
    case SDL_MOUSEWHEEL:
      wheel(e.wheel, out);
      break;
    case SDL_KEYUP:
      // Taken on release, which has no key repeat: holding the key gives a single BackKey.
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        out.push_back(PlatformEvent{Type::BackKey, {}, {}});
      }
      break;
    case SDL_WINDOWEVENT:
      window(e.window, m, out);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      // Both events share this line: entering the background sets the flag and returning clears
      // it.
      systemBackground_ = e.type == SDL_APP_WILLENTERBACKGROUND;
      lifecycle(out);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit(out);
      break;
    default:
      break;
  }
  return Command::None;
}

}  // namespace eng::desktop
