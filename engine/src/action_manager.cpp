/// @file action_manager.cpp Runs the timed actions of every node, once a frame.
#include <algorithm>
#include <utility>

#include "eng/action.h"
#include "eng/scheduler.h"
#include "take_dead.h"

namespace eng {

ActionManager::~ActionManager() {
  clear();
}

void ActionManager::addAction(std::shared_ptr<Action> action, Node* target) {
  if (!action || !target) return;
  if (action->managed_) return;  // already running
  action->startWithTarget(target);
  action->managed_ = true;
  ++target->runningActions_;
  Entry e;
  e.raw = target;
  e.target = target->weak_from_this().lock();
  e.action = std::move(action);
  e.frame = frame_;
  entries_.push_back(std::move(e));
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  if (!target || target->runningActions_ <= 0) return;
  removeWhere([&](const Entry& e) { return e.raw == target; });
}

void ActionManager::removeAction(Action* action) {
  if (!action || !action->managed_) return;
  removeWhere([&](const Entry& e) { return e.action.get() == action; });
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  if (!target || target->runningActions_ <= 0) return;
  bool found = false;
  removeWhere([&](const Entry& e) {
    if (found || e.raw != target || e.action->getTag() != tag) return false;
    found = true;
    return true;
  });
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  return target ? static_cast<std::size_t>(std::max(target->runningActions_, 0)) : 0;
}

void ActionManager::beginFrame() {
  ++frame_;
  frameOpen_ = true;
}

void ActionManager::tick(Micros dt, int run) {
  if (!frameOpen_) beginFrame();
  frameOpen_ = false;
  ticking_ = true;
  // Actions added while stepping land behind this count and start next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].dead || entries_[i].frame == frame_) continue;
    if (!entries_[i].target) {
      // Added from a constructor: pick the node up once it is shared.
      entries_[i].target = entries_[i].raw->weak_from_this().lock();
      if (!entries_[i].target) continue;
    }
    // The entry holds both until the compaction after this loop, even when the step removes
    // the node or this action; entries added meanwhile may move the entry, not what it holds.
    Node* const node = entries_[i].target.get();
    Action* const action = entries_[i].action.get();
    if (!node->isRunning() || node->isPaused()) continue;
    if (run > 1 && node->getPace() < run) continue;
    action->step(dt);
    if (!entries_[i].dead && action->isDone()) {
      retire(entries_[i]);
      action->stop();
    }
  }
  ticking_ = false;
  compact();
}

void ActionManager::clear() {
  if (ticking_) {
    // From inside an action: the loop still reads the entries, so they only retire now.
    removeWhere([](const Entry&) { return true; });
    return;
  }
  std::vector<Entry> all;
  all.swap(entries_);
  retired_ = 0;
  for (auto& e : all) {
    if (e.dead) continue;
    e.raw->runningActions_ = 0;
    e.action->managed_ = false;
    e.action->stop();
  }
  // Nodes held by the entries are released here, with entries_ already consistent.
}

template <class Pred>
void ActionManager::removeWhere(Pred pred) {
  for (auto& e : entries_) {
    if (e.dead || !pred(e)) continue;
    retire(e);
    e.action->stop();
  }
  if (!ticking_) compact();
}

void ActionManager::retire(Entry& e) {
  e.dead = true;
  ++retired_;
  --e.raw->runningActions_;
  e.action->managed_ = false;
}

void ActionManager::compact() {
  if (retired_ == 0) return;
  const std::size_t expected = std::exchange(retired_, 0);
  // Released last: dropping a node may come back here through its destructor. Such a call
  // finds the graveyard busy and lets its own few go on the spot.
  if (burying_) {
    const std::vector<Entry> dead =
        takeDead(entries_, expected, [](const Entry& e) { return e.dead; });
    return;
  }
  moveDead(entries_, graveyard_, [](const Entry& e) { return e.dead; });
  burying_ = true;
  graveyard_.clear();
  burying_ = false;
}

}  // namespace eng
