/// @file scheduler.cpp Timers: per-frame steps, repeating steps and one-shot timers, counted in
/// whole microseconds of engine time (see scheduler.h for the rules).
#include "eng/scheduler.h"

#include <algorithm>
#include <utility>

#include "take_dead.h"

namespace eng {

namespace {

std::weak_ptr<Node> weakOf(Node* n) {
  return n ? n->weak_from_this() : std::weak_ptr<Node>();
}

float toSeconds(Micros us) {
  return static_cast<float>(static_cast<double>(us) / 1e6);
}

}  // namespace

Scheduler::~Scheduler() {
  clear();
}

void Scheduler::schedule(Node* target, TimerCallback cb, Micros interval, bool once,
                         const std::string& key) {
  unschedule(target, key);
  TimerPtr t = newTimer(target);
  t->cb = std::move(cb);
  t->interval = std::max<Micros>(0, interval);
  t->once = once;
  t->key = key;
  timers_.push_back(std::move(t));
}

void Scheduler::scheduleUpdate(Node* target) {
  if (!target) return;
  const bool already = std::any_of(timers_.begin(), timers_.end(), [&](const TimerPtr& t) {
    return !t->dead && t->isUpdate && t->raw == target;
  });
  if (already) return;
  TimerPtr t = newTimer(target);
  t->isUpdate = true;
  timers_.push_back(std::move(t));
}

Scheduler::TimerPtr Scheduler::newTimer(Node* target) {
  auto t = std::make_shared<Timer>();
  t->raw = target;
  ++liveByTarget_[target];
  t->target = weakOf(target);
  t->tracked = !t->target.expired();
  t->frame = frame_;
  return t;
}

void Scheduler::unscheduleUpdate(Node* target) {
  removeWhere([&](const Timer& t) { return t.isUpdate && t.raw == target; });
}

void Scheduler::unschedule(Node* target, const std::string& key) {
  removeWhere([&](const Timer& t) { return !t.isUpdate && t.raw == target && t.key == key; });
}

void Scheduler::unscheduleAll(Node* target) {
  if (!liveByTarget_.contains(target)) return;
  removeWhere([&](const Timer& t) { return t.raw == target; });
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const TimerPtr& t) {
    return !t->dead && !t->isUpdate && t->raw == target && t->key == key;
  });
}

void Scheduler::beginFrame() {
  ++frame_;
  frameOpen_ = true;
}

void Scheduler::tick(Micros dt, int run) {
  if (!frameOpen_) beginFrame();
  frameOpen_ = false;
  ticking_ = true;
  // Timers scheduled during the tick land behind this count and wait for the next frame.
  const std::size_t count = timers_.size();
  runStage(count, dt, true, run);
  runStage(count, dt, false, run);
  ticking_ = false;
  compact();
}

void Scheduler::clear() {
  std::vector<TimerPtr> all;
  all.swap(timers_);
  liveByTarget_.clear();
  retired_ = 0;
  // Callbacks are destroyed here, after timers_ is consistent again: a node they release may
  // unschedule itself on the way out.
}

bool Scheduler::counts(Timer& t, NodePtr& hold, int run) {
  if (!t.raw) return run == 1;
  hold = t.target.lock();
  if (!hold) {
    if (t.tracked) {
      retire(t);  // the node is gone
      return false;
    }
    // Scheduled from a constructor: the node became shared later (or never).
    hold = t.raw->weak_from_this().lock();
    if (!hold) return false;
    t.target = hold;
    t.tracked = true;
  }
  return hold->isRunning() && !hold->isPaused() && (run == 1 || hold->getPace() >= run);
}

void Scheduler::runStage(std::size_t count, Micros dt, bool perFrame, int run) {
  for (std::size_t i = 0; i < count; ++i) {
    const TimerPtr t = timers_[i];
    if (t->dead || t->frame == frame_ || isPerFrame(*t) != perFrame) continue;
    NodePtr hold;  // keeps the node alive while its callback runs
    if (!counts(*t, hold, run)) continue;
    t->accumulated += dt;
    if (t->accumulated < t->interval) continue;
    const float seconds = toSeconds(t->accumulated);
    t->accumulated = 0;
    if (t->isUpdate) {
      if (hold) hold->update(seconds);
    } else if (t->cb) {
      t->cb(seconds);
    }
    if (t->once && !t->dead) retire(*t);
  }
}

template <class Pred>
void Scheduler::removeWhere(Pred pred) {
  for (const TimerPtr& t : timers_) {
    if (!t->dead && pred(*t)) retire(*t);
  }
  if (!ticking_) compact();
}

void Scheduler::retire(Timer& t) {
  t.dead = true;
  ++retired_;
  const auto it = liveByTarget_.find(t.raw);
  if (it != liveByTarget_.end() && --it->second <= 0) liveByTarget_.erase(it);
}

void Scheduler::compact() {
  if (retired_ == 0) return;
  const std::size_t expected = std::exchange(retired_, 0);
  // The dead timers (and what their callbacks hold) go at the end, with timers_ consistent;
  // a call from a destructor on the way finds the graveyard busy and lets its own go at once.
  const auto isDead = [](const TimerPtr& t) { return t->dead; };
  if (burying_) {
    const std::vector<TimerPtr> dead = takeDead(timers_, expected, isDead);
    return;
  }
  moveDead(timers_, graveyard_, isDead);
  burying_ = true;
  graveyard_.clear();
  burying_ = false;
}

}  // namespace eng
