/// @file away_state.h Whether the player has left a desktop window or a browser page: it lost
/// the input focus, or is hidden or minimised. A focus loss counts only after a focus gain: a
/// window that never had the focus (a virtual display without a window manager) is played all
/// the same. Back ends feed it their window or page events and report each change of away()
/// to the engine (PlatformEvent::Type::PlayerLeft, then Foreground on the way back).
#pragma once

namespace eng::platform {

class AwayState {
 public:
  /// Each returns true when away() changed.
  bool focusGained();
  bool focusLost();
  bool setHidden(bool hidden);
  bool setMinimised(bool minimised);

  bool away() const { return (hadFocus_ && !focused_) || hidden_ || minimised_; }

 private:
  /// Applies a change to one of the inputs and tells whether away() moved with it.
  template <class Change>
  bool apply(Change change) {
    const bool before = away();
    change();
    return away() != before;
  }

  bool hadFocus_ = false;
  bool focused_ = false;
  bool hidden_ = false;
  bool minimised_ = false;
};

}  // namespace eng::platform
