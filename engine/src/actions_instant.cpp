/// @file actions_instant.cpp Actions that take no time: a call-back, removing the node, showing
/// or hiding it. Each runs once, in the frame it is reached, and hands on all of that frame's time.
#include <algorithm>

#include "eng/actions.h"
#include "eng/node.h"

namespace eng {

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
  return std::shared_ptr<CallFunc>(new CallFunc(std::move(fn)));
}

void CallFunc::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

Micros CallFunc::step(Micros dt) {
  if (done_) return dt;
  done_ = true;
  if (fn_) fn_();
  return dt;
}

ActionPtr CallFunc::clone() const {
  return create(fn_);
}

std::shared_ptr<DelayedCall> DelayedCall::create(float seconds, std::function<void()> fn) {
  return std::shared_ptr<DelayedCall>(new DelayedCall(seconds, std::move(fn)));
}

void DelayedCall::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  called_ = false;
}

Micros DelayedCall::step(Micros dt) {
  if (called_) return dt;
  // The interval's clock without its progress: a call waiting has nothing to update, and a
  // unit keeps several of them waiting at any time.
  first_ = false;
  dt = std::max<Micros>(0, dt);
  elapsed_ += dt;
  if (elapsed_ < duration_) return 0;
  const Micros left = std::min(dt, elapsed_ - duration_);
  elapsed_ = duration_;
  called_ = true;
  if (fn_) fn_();
  return left;
}

void DelayedCall::setDelay(float seconds) {
  if (!isRunning()) duration_ = lengthOf(seconds);
}

ActionPtr DelayedCall::clone() const {
  return sameLength(create(0, fn_));
}

std::shared_ptr<RemoveSelf> RemoveSelf::create() {
  return std::shared_ptr<RemoveSelf>(new RemoveSelf());
}

void RemoveSelf::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

Micros RemoveSelf::step(Micros dt) {
  if (done_) return dt;
  done_ = true;
  // Removal stops this node's actions (this one included); whoever steps us holds the node.
  if (target_) target_->removeFromParent();
  return dt;
}

ActionPtr RemoveSelf::clone() const {
  return create();
}

std::shared_ptr<Show> Show::create(bool visible) {
  return std::shared_ptr<Show>(new Show(visible));
}

void Show::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

Micros Show::step(Micros dt) {
  if (done_) return dt;
  done_ = true;
  if (target_) target_->setVisible(visible_);
  return dt;
}

ActionPtr Show::clone() const {
  return create(visible_);
}

}  // namespace eng
