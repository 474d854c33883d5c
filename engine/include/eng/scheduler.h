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
/// Pace (Node::setPace): when a node runs at pace 2, stages 2 to 4 run a second time in the
/// frame for the nodes of pace 2 or more only, as a frame of its own (what the first run made
/// counts from the second), so those nodes go through exactly what two frames would give them.
/// A scene replacement asked for in the first run leaves the second one out. Input, queued
/// callbacks and drawing stay once a frame; engine time and the frame count advance once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "eng/clock.h"
#include "eng/node.h"

namespace eng {

class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// interval 0 = every frame. once = a one-shot timer. Replaces a timer of the same
  /// target and key. A null target makes a timer that belongs to no node and always counts.
  void schedule(Node* target, TimerCallback cb, Micros interval, bool once, const std::string& key);
  void scheduleUpdate(Node* target);
  void unscheduleUpdate(Node* target);
  void unschedule(Node* target, const std::string& key);
  void unscheduleAll(Node* target);
  bool isScheduled(const Node* target, const std::string& key) const;
  /// Marks the start of a frame: what is scheduled from now on counts from the next frame.
  /// The director calls it first thing in a frame; a tick without it starts a frame itself.
  void beginFrame();
  /// Runs stages 3 and 4 of a frame of length dt: run 1 for every timer, run n > 1 only for
  /// timers of nodes whose pace is n or more (a timer of no node runs once a frame).
  void tick(Micros dt, int run = 1);
  /// Timers still scheduled (including those removed during the tick in progress).
  std::size_t timerCount() const { return timers_.size(); }
  /// Drops every timer (engine shutdown).
  void clear();

 private:
  struct Timer {
    std::weak_ptr<Node> target;
    Node* raw = nullptr;
    bool tracked = false;  // target holds the node (false: scheduled before it was shared)
    TimerCallback cb;
    Micros interval = 0;
    Micros accumulated = 0;
    bool once = false;
    bool isUpdate = false;
    bool dead = false;
    std::string key;
    std::uint64_t frame = 0;  // frame in which it was scheduled
  };
  using TimerPtr = std::shared_ptr<Timer>;
  static bool isPerFrame(const Timer& t) { return t.isUpdate || (!t.once && t.interval == 0); }
  TimerPtr newTimer(Node* target);
  bool counts(Timer& t, NodePtr& hold, int run);
  void runStage(std::size_t count, Micros dt, bool perFrame, int run);
  /// Every timer that stops counting goes through here, so the live count per node stays true.
  void retire(Timer& t);
  template <class Pred>
  void removeWhere(Pred pred);
  void compact();

  // Shared so a timer (and its callback) outlives its removal while it runs.
  std::vector<TimerPtr> timers_;
  // Live timers per node: most nodes leaving the scene have none, and need no search.
  std::unordered_map<const Node*, int> liveByTarget_;
  std::vector<TimerPtr> graveyard_;  // see ActionManager::graveyard_
  std::size_t retired_ = 0;          // timers marked dead and not yet compacted away
  std::uint64_t frame_ = 0;
  bool frameOpen_ = false;
  bool ticking_ = false;
  bool burying_ = false;
};

class ActionManager {
 public:
  ActionManager() = default;
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  /// Starts the action on the target now; it advances from the next frame on. The manager
  /// holds the node until the action ends or is removed.
  void addAction(std::shared_ptr<Action> action, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  std::size_t numberOfRunningActionsInTarget(const Node* target) const;
  /// See Scheduler::beginFrame.
  void beginFrame();
  /// Stage 2 of a frame; run n > 1 only for nodes whose pace is n or more.
  void tick(Micros dt, int run = 1);
  /// Drops every action (engine shutdown).
  void clear();

 private:
  struct Entry {
    std::shared_ptr<Node> target;  // empty when added before the node was shared
    Node* raw = nullptr;
    std::shared_ptr<Action> action;
    std::uint64_t frame = 0;  // frame in which it was added
    bool dead = false;
  };
  template <class Pred>
  void removeWhere(Pred pred);
  void compact();
  /// Every entry that stops running goes through here (see Scheduler::retire).
  void retire(Entry& e);

  std::vector<Entry> entries_;
  // Retired entries on their way out; kept so compacting allocates nothing once warmed up.
  std::vector<Entry> graveyard_;
  std::size_t retired_ = 0;
  std::uint64_t frame_ = 0;
  bool frameOpen_ = false;
  bool ticking_ = false;
  bool burying_ = false;  // graveyard_ is being emptied (a released node may come back here)
};

}  // namespace eng
