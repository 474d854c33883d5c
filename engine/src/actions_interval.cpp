/// @file actions_interval.cpp Timed actions that change one property of their node: position,
/// scale, opacity, or nothing at all (a delay).
#include <algorithm>
#include <cmath>

#include "action_math.h"
#include "eng/actions.h"
#include "eng/node.h"

namespace eng {

using detail::lerp;

std::shared_ptr<MoveTo> MoveTo::create(float seconds, Vec2 to) {
  return std::shared_ptr<MoveTo>(new MoveTo(seconds, to));
}

void MoveTo::reset(float seconds, Vec2 to) {
  // A move under way keeps its length and goal; the call is ignored without notice.
  if (isRunning()) return;
  duration_ = lengthOf(seconds);
  to_ = to;
}

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Read at the start and not in create, so a move later in a sequence sets out from wherever the
  // earlier actions left the node.
  if (target) from_ = target->getPosition();
}

void MoveTo::update(float t) {
  // The position is worked out from from_ each time, not added to, so whatever else moved the node
  // since the last update is overwritten. MoveBy is the one that keeps such offsets.
  if (target_) target_->setPosition(lerp(from_, to_, t));
}

ActionPtr MoveTo::clone() const {
  // The length is held in Micros while create takes seconds, so a zero is passed and the result
  // goes through sameLength instead of converting back.
  return sameLength(create(0, to_));
}

std::shared_ptr<MoveBy> MoveBy::create(float seconds, Vec2 delta) {
  return std::shared_ptr<MoveBy>(new MoveBy(seconds, delta));
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Both start equal, so the first update finds no foreign offset unless something moved the node
  // in between.
  if (target) from_ = last_ = target->getPosition();
}

void MoveBy::update(float t) {
  if (!target_) return;
  // Another action (a screen shake, a second MoveBy) may have moved the node since our last
  // update: keep its offset instead of snapping back.
  from_ = from_ + (target_->getPosition() - last_);
  // With x from 100 and a delta of 50, t = 0.5 puts the node at 125. If another action then shifts
  // it to 128, from_ becomes 103 and the move ends at 153.
  last_ = lerp(from_, from_ + delta_, t);
  // last_ must hold exactly what is set here, because the next update takes any difference from it
  // as someone else's movement.
  target_->setPosition(last_);
}

ActionPtr MoveBy::clone() const {
  return sameLength(create(0, delta_));
}

std::shared_ptr<ScaleTo> ScaleTo::create(float seconds, float scale) {
  return std::shared_ptr<ScaleTo>(new ScaleTo(seconds, scale, scale));
}

std::shared_ptr<ScaleTo> ScaleTo::create(float seconds, float sx, float sy) {
  return std::shared_ptr<ScaleTo>(new ScaleTo(seconds, sx, sy));
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The base class is told of a null target too; only reading the scale needs a node.
  if (!target) return;
  fromX_ = target->getScaleX();
  fromY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  // Each axis has its own start and goal, so an uneven scale blends correctly. Under an easing
  // curve that passes 1, the scale goes beyond its goal for a while.
  if (target_) target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
}

ActionPtr ScaleTo::clone() const {
  return sameLength(create(0, toX_, toY_));
}

std::shared_ptr<FadeTo> FadeTo::create(float seconds, std::uint8_t opacity) {
  return std::shared_ptr<FadeTo>(new FadeTo(seconds, opacity));
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) from_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (!target_) return;
  const float o = lerp(static_cast<float>(from_), static_cast<float>(to_), t);
  // Easing may push t past 1: fading 0 to 255 at t = 1.088 gives 277, which would wrap to 21 as a
  // byte without the clamp.
  target_->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(o), 0L, 255L)));
}

ActionPtr FadeTo::clone() const {
  return sameLength(create(0, to_));
}

std::shared_ptr<FadeIn> FadeIn::create(float seconds) {
  return std::shared_ptr<FadeIn>(new FadeIn(seconds));
}

ActionPtr FadeIn::clone() const {
  // Cloned through its own create, so the copy is a FadeIn too.
  return sameLength(create(0));
}

std::shared_ptr<FadeOut> FadeOut::create(float seconds) {
  return std::shared_ptr<FadeOut>(new FadeOut(seconds));
}

ActionPtr FadeOut::clone() const {
  return sameLength(create(0));
}

std::shared_ptr<DelayTime> DelayTime::create(float seconds) {
  return std::shared_ptr<DelayTime>(new DelayTime(seconds));
}

ActionPtr DelayTime::clone() const {
  return sameLength(create(0));
}

}  // namespace eng
