/// @file node_timers.cpp A node's actions and timers live in the director's managers; the node
/// only forwards. Without a director (a node made before the engine) nothing is scheduled.
#include <algorithm>
#include <array>
#include <cmath>

#include "eng/action.h"
#include "eng/director.h"
#include "eng/node.h"

namespace eng {
namespace {

// Looked up afresh on each call, so a node made before the director starts forwarding as soon as
// one exists; callers must test for null.
ActionManager* actions() {
  Director* d = Director::getInstance();
  return d ? &d->getActionManager() : nullptr;
}

Scheduler* scheduler() {
  Director* d = Director::getInstance();
  return d ? &d->getScheduler() : nullptr;
}

/// Nodes that exist with each pace of their own above 1 (index = pace).
std::array<int, Node::kMaxPace + 1>& pacedNodes() {
  // Starts at zero on first use; slots 0 and 1 stay unused because setPace counts only paces above
  // 1.
  static std::array<int, Node::kMaxPace + 1> counts{};
  return counts;
}

/// Seconds from game code to whole microseconds; negative or NaN intervals mean "every frame".
Micros interval(float seconds) {
  return std::isfinite(seconds) && seconds > 0 ? toMicros(seconds) : 0;
}

}  // namespace

Action* Node::runAction(std::shared_ptr<Action> action) {
  ActionManager* m = actions();
  if (!action || !m) return nullptr;
  // Taken before the move, which leaves action empty; the pointer handed back owns nothing.
  Action* raw = action.get();
  m->addAction(std::move(action), this);
  return raw;
}

void Node::stopAllActions() {
  if (ActionManager* m = actions()) m->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  if (ActionManager* m = actions(); m && action) m->removeAction(action);
}

void Node::stopActionByTag(int tag) {
  if (ActionManager* m = actions()) m->removeActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
  const ActionManager* m = actions();
  return m ? m->numberOfRunningActionsInTarget(this) : 0;
}

void Node::scheduleUpdate() {
  if (Scheduler* s = scheduler()) s->scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
  if (Scheduler* s = scheduler()) s->unscheduleUpdate(this);
}

// The scheduler first drops this node's timer with the same key, so scheduling again replaces it
// and restarts its count.
void Node::schedule(TimerCallback cb, float seconds, const std::string& key) {
  if (Scheduler* s = scheduler()) s->schedule(this, std::move(cb), interval(seconds), false, key);
}

void Node::scheduleOnce(TimerCallback cb, float delay, const std::string& key) {
  if (Scheduler* s = scheduler()) s->schedule(this, std::move(cb), interval(delay), true, key);
}

void Node::unschedule(const std::string& key) {
  if (Scheduler* s = scheduler()) s->unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
  const Scheduler* s = scheduler();
  return s && s->isScheduled(this, key);
}

// Matches on the node alone, so the per-frame update step goes too, not just the keyed timers.
void Node::unscheduleAllCallbacks() {
  if (Scheduler* s = scheduler()) s->unscheduleAll(this);
}

void Node::bindShortcut(Shortcut s) {
  if (Director* d = Director::getInstance()) d->getEventDispatcher().bindShortcut(s, this);
}

// The old pace is counted out before the new one is counted in, so the tallies match the nodes'
// settings. Going from 2 to 0 lowers slot 2 and raises none. The clamp also keeps the index inside
// the array.
void Node::setPace(int framesPerFrame) {
  const int pace = std::clamp(framesPerFrame, 0, kMaxPace);
  if (pace_ > 1) --pacedNodes()[static_cast<std::size_t>(pace_)];
  pace_ = pace;
  if (pace_ > 1) ++pacedNodes()[static_cast<std::size_t>(pace_)];
}

// A pace of 0 means "inherit": the nearest ancestor with a pace above 0 decides, and 1 applies if
// none has one. A child set to 1 under a parent set to 2 therefore runs at 1.
int Node::getPace() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n->pace_ > 0) return n->pace_;
  }
  return 1;
}

int Node::highestPace() {
  const auto& counts = pacedNodes();
  for (int pace = kMaxPace; pace > 1; --pace) {
    if (counts[static_cast<std::size_t>(pace)] > 0) return pace;
  }
  return 1;
}

// Timers stay registered; the scheduler passes over a paused node before adding the frame's time,
// so a timer 0.4 s into a 1 s interval still needs 0.6 s after resume.
void Node::pause() {
  paused_ = true;
}
void Node::resume() {
  paused_ = false;
}

}  // namespace eng
