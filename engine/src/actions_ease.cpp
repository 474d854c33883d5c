/// @file actions_ease.cpp Easing wrappers: the inner action runs on a reshaped progress curve.

#include "eng/actions.h"

namespace eng {

ActionEase::ActionEase(std::shared_ptr<ActionInterval> inner)
    : ActionInterval(0), inner_(std::move(inner)) {
  // The length is read once, here, and a null inner action leaves it at 0.
  if (inner_) duration_ = inner_->getDuration();
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The inner action is started so that it records its start values, but its step is not called
  // here: progress reaches it through update alone.
  if (inner_) inner_->startWithTarget(target);
}

void ActionEase::stop() {
  if (inner_) inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(float t) {
  // The end skips the curve and passes exactly 1, so rounding in ease cannot leave the inner
  // action short of its final value.
  if (inner_) inner_->update(t >= 1.0f ? 1.0f : ease(t));
}

namespace {

std::shared_ptr<ActionInterval> cloneInner(const std::shared_ptr<ActionInterval>& inner) {
  // clone returns the base pointer type, hence the cast; null stays null.
  return inner ? std::dynamic_pointer_cast<ActionInterval>(inner->clone()) : nullptr;
}

}  // namespace

std::shared_ptr<EaseBackOut> EaseBackOut::create(std::shared_ptr<ActionInterval> inner) {
  return std::shared_ptr<EaseBackOut>(new EaseBackOut(std::move(inner)));
}

float EaseBackOut::ease(float t) const {
  constexpr float kOvershoot = 1.70158f;
  const float u = t - 1.0f;
  // At t = 0, u is -1 and the result is 0. At t = 0.5 it is already about 1.088, past the end, and
  // it then settles back to 1.
  return u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f;
}

ActionPtr EaseBackOut::clone() const {
  return create(cloneInner(inner_));
}

std::shared_ptr<EaseBounceOut> EaseBounceOut::create(std::shared_ptr<ActionInterval> inner) {
  return std::shared_ptr<EaseBounceOut>(new EaseBounceOut(std::move(inner)));
}

float EaseBounceOut::ease(float t) const {
  // Four parabolic arcs, each lower than the one before, meeting 1 at their ends.
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return k * t * t;
  if (t < 2.0f / d) {
    // Moves t so that this arc's lowest point lies at zero. At t = 2/d the shifted value is 0.5/d,
    // and k times its square is 0.25, which added to 0.75 gives 1.
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

ActionPtr EaseBounceOut::clone() const {
  return create(cloneInner(inner_));
}

}  // namespace eng
