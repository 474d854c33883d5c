/// @file away_state.cpp
#include "common/away_state.h"

namespace eng::platform {

// Turns focus, hide and minimise events into changes of away(): each method sets its flags inside
// apply(), so a repeated event returns false.
bool AwayState::focusGained() {
  return apply([this] { hadFocus_ = focused_ = true; });
}

bool AwayState::focusLost() {
  return apply([this] { focused_ = false; });
}

bool AwayState::setHidden(bool hidden) {
  return apply([this, hidden] { hidden_ = hidden; });
}

bool AwayState::setMinimised(bool minimised) {
  return apply([this, minimised] { minimised_ = minimised; });
}

}  // namespace eng::platform
