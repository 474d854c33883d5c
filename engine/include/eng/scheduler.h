/// @file scheduler.h Timers and the order of work inside one frame.
///
/// Every frame advances the engine clock by exactly the frame interval (25 000 us at 40 frames a
/// second) on every back end. In a frame, in this order:
///   1. input events are delivered (touches, the back key, queued main-thread callbacks);
///   2. timed actions advance (action.h);
///   3. per-frame steps run (Node::scheduleUpdate and timers of interval 0), in the order they
///      were scheduled;
///   4. repeating steps and one-shot timers run, in the order they were scheduled;
///   5. a scene replacement asked for during the frame takes effect;
///   6. the running scene is drawn.
/// A timer or action starts counting in the frame after the one in which it was created.
/// A repeating step of interval T fires on the first frame at which the time accumulated since
/// its previous call reaches T, receives that accumulated time as dt (seconds, float) and starts
/// again from zero; it fires at most once a frame. So a 0.05 s step gets 0.05 every second
/// frame, a 0.1 s step 0.1 every fourth, and a 0.06 s step 0.075 every third.
/// A one-shot timer fires on the first frame at which its delay is reached, then is removed.
/// Timers of a paused node, or of a node outside the running scene, do not count.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "eng/clock.h"
#include "eng/node.h"

namespace eng {

class Scheduler {
 public:
  /// interval 0 = every frame. once = a one-shot timer. Replaces a timer of the same
  /// target and key.
  void schedule(Node* target, TimerCallback cb, Micros interval, bool once, const std::string& key);
  void scheduleUpdate(Node* target);
  void unscheduleUpdate(Node* target);
  void unschedule(Node* target, const std::string& key);
  void unscheduleAll(Node* target);
  bool isScheduled(const Node* target, const std::string& key) const;
  /// Runs stages 3 and 4 of a frame of length dt.
  void tick(Micros dt);
  std::size_t timerCount() const { return timers_.size(); }

 private:
  struct Timer {
    std::weak_ptr<Node> target;
    Node* raw = nullptr;
    TimerCallback cb;
    Micros interval = 0;
    Micros accumulated = 0;
    bool once = false;
    bool isUpdate = false;
    bool fresh = true;  // created this frame
    bool dead = false;
    std::string key;
    std::uint64_t order = 0;
  };
  std::vector<Timer> timers_;
  std::uint64_t nextOrder_ = 0;
  bool ticking_ = false;
};

class ActionManager {
 public:
  void addAction(std::shared_ptr<Action> action, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  std::size_t numberOfRunningActionsInTarget(const Node* target) const;
  /// Stage 2 of a frame.
  void tick(Micros dt);

 private:
  struct Entry {
    std::weak_ptr<Node> target;
    Node* raw = nullptr;
    std::shared_ptr<Action> action;
    bool fresh = true;
    bool dead = false;
  };
  std::vector<Entry> entries_;
  bool ticking_ = false;
};

}  // namespace eng
