/// @file action.cpp The action base and the timed (interval) action's clock.
#include "eng/action.h"

#include <algorithm>

namespace eng {

void Action::startWithTarget(Node* target) {
  target_ = target;
}

Micros ActionInterval::lengthOf(float seconds) {
  return std::max<Micros>(0, toMicros(seconds));
}

ActionInterval::ActionInterval(float seconds) : duration_(lengthOf(seconds)) {}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  first_ = true;
}

Micros ActionInterval::step(Micros dt) {
  if (isDone()) return dt;
  first_ = false;
  dt = std::max<Micros>(0, dt);
  elapsed_ += dt;
  if (elapsed_ < duration_) {
    update(static_cast<float>(static_cast<double>(elapsed_) / static_cast<double>(duration_)));
    return 0;
  }
  // Exactly 1 on the last update, so end states are exact whatever the frame length.
  update(1.0f);
  const Micros left = std::min(dt, elapsed_ - duration_);
  elapsed_ = duration_;
  return left;
}

}  // namespace eng
