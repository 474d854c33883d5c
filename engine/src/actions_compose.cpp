/// @file actions_compose.cpp Actions made of actions: one after another, side by side, and
/// repeated. Time left over when an inner action finishes is handed on in the same frame, so a
/// chain of timed actions keeps its total length whatever the frame interval.
#include <algorithm>

#include "eng/actions.h"

namespace eng {

namespace {

// A repeat of an action that finishes without using any time (a lone call-back) would
// otherwise spin for ever inside one frame.
constexpr int kMaxRestartsPerFrame = 10'000;

std::vector<ActionPtr> withoutNulls(std::vector<ActionPtr> actions) {
  std::erase(actions, nullptr);
  return actions;
}

std::vector<ActionPtr> cloneAll(const std::vector<ActionPtr>& actions) {
  std::vector<ActionPtr> out;
  out.reserve(actions.size());
  for (const auto& a : actions) out.push_back(a->clone());
  return out;
}

void stopAll(const std::vector<ActionPtr>& actions) {
  for (const auto& a : actions) a->stop();
}

}  // namespace

// --- Sequence --------------------------------------------------------------------------

std::shared_ptr<Sequence> Sequence::create(std::vector<ActionPtr> actions) {
  return std::shared_ptr<Sequence>(new Sequence(withoutNulls(std::move(actions))));
}

void Sequence::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  index_ = 0;
  currentStarted_ = false;
  // The first action takes its start values now, as it would if run on its own.
  if (!actions_.empty()) {
    actions_[0]->startWithTarget(target);
    currentStarted_ = true;
  }
}

Micros Sequence::step(Micros dt) {
  Micros left = dt;
  while (target_ && index_ < actions_.size()) {
    // The sequence holds its actions for as long as it runs; stopping it only stops them.
    Action* const current = actions_[index_].get();
    if (!currentStarted_) {
      current->startWithTarget(target_);
      currentStarted_ = true;
    }
    left = current->step(left);
    // Stopped from inside (the node removed itself, or its actions were stopped).
    if (!target_) return 0;
    if (!current->isDone()) return 0;
    ++index_;
    currentStarted_ = false;
  }
  return left;
}

void Sequence::stop() {
  stopAll(actions_);
  Action::stop();
}

ActionPtr Sequence::clone() const {
  return create(cloneAll(actions_));
}

// --- Spawn -----------------------------------------------------------------------------

std::shared_ptr<Spawn> Spawn::create(std::vector<ActionPtr> actions) {
  return std::shared_ptr<Spawn>(new Spawn(withoutNulls(std::move(actions))));
}

void Spawn::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  for (const auto& a : actions_) a->startWithTarget(target);
}

Micros Spawn::step(Micros dt) {
  Micros used = 0;
  for (const auto& a : actions_) {
    if (!target_) return 0;
    if (a->isDone()) continue;
    used = std::max(used, dt - a->step(dt));
  }
  if (!target_ || !isDone()) return 0;
  return dt - used;
}

bool Spawn::isDone() const {
  return std::all_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->isDone(); });
}

void Spawn::stop() {
  stopAll(actions_);
  Action::stop();
}

ActionPtr Spawn::clone() const {
  return create(cloneAll(actions_));
}

// --- RepeatForever ---------------------------------------------------------------------

std::shared_ptr<RepeatForever> RepeatForever::create(ActionPtr inner) {
  return std::shared_ptr<RepeatForever>(new RepeatForever(std::move(inner)));
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  if (inner_) inner_->startWithTarget(target);
}

Micros RepeatForever::step(Micros dt) {
  if (!inner_) return 0;
  Micros given = dt;
  Micros left = inner_->step(given);
  for (int i = 0; target_ && inner_->isDone() && i < kMaxRestartsPerFrame; ++i) {
    const bool usedTime = left < given;
    inner_->startWithTarget(target_);
    // An inner action that takes no time runs once a frame.
    if (!usedTime) break;
    given = left;
    left = inner_->step(given);
  }
  return 0;
}

void RepeatForever::stop() {
  if (inner_) inner_->stop();
  Action::stop();
}

ActionPtr RepeatForever::clone() const {
  return create(inner_ ? inner_->clone() : nullptr);
}

// --- Repeat ----------------------------------------------------------------------------

std::shared_ptr<Repeat> Repeat::create(ActionPtr inner, unsigned times) {
  const unsigned n = inner ? times : 0;
  return std::shared_ptr<Repeat>(new Repeat(std::move(inner), n));
}

void Repeat::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = 0;
  if (inner_ && times_ > 0) inner_->startWithTarget(target);
}

Micros Repeat::step(Micros dt) {
  if (isDone()) return dt;
  Micros left = inner_->step(dt);
  for (int i = 0; target_ && inner_->isDone() && i < kMaxRestartsPerFrame; ++i) {
    if (++done_ >= times_) return left;
    inner_->startWithTarget(target_);
    left = inner_->step(left);
  }
  return 0;
}

void Repeat::stop() {
  if (inner_) inner_->stop();
  Action::stop();
}

ActionPtr Repeat::clone() const {
  return create(inner_ ? inner_->clone() : nullptr, times_);
}

}  // namespace eng
