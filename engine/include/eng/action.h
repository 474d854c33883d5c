/// @file action.h Timed actions. An action runs on one node and advances once a frame by the
/// frame interval (whole microseconds). An interval action of duration D completes on the first
/// frame at which its accumulated time reaches D; its last update is always with t = 1.
/// A sequence hands the time left over by a finished action to the next one in the same frame,
/// so instant actions right after a timed one run in the frame the timed one completes.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "eng/clock.h"
#include "eng/types.h"

namespace eng {

class Node;
using ActionPtr = std::shared_ptr<class Action>;

class Action {
 public:
  virtual ~Action() = default;
  /// Binds to the target and resets elapsed time.
  virtual void startWithTarget(Node* target);
  /// Advances by dt; returns the part of dt not used because the action finished during it
  /// (0 while still running).
  virtual Micros step(Micros dt) = 0;
  virtual bool isDone() const = 0;
  /// Called when the action is removed before or after completion.
  virtual void stop() { target_ = nullptr; }
  /// A fresh copy that can run on another node.
  virtual ActionPtr clone() const = 0;
  Node* getTarget() const { return target_; }
  void setTag(int t) { tag_ = t; }
  int getTag() const { return tag_; }
  /// True from being run on a node until it ends or is stopped.
  bool isRunning() const { return managed_; }

 protected:
  Node* target_ = nullptr;
  int tag_ = -1;

 private:
  friend class ActionManager;
  bool managed_ = false;  // running in the action manager
};

/// An action with a duration; update(t) receives the progress 0..1.
class ActionInterval : public Action {
 public:
  void startWithTarget(Node* target) override;
  Micros step(Micros dt) override;
  /// Done once stepped up to its duration (a zero-length action still needs its one step).
  bool isDone() const override { return !first_ && elapsed_ >= duration_; }
  Micros getDuration() const { return duration_; }
  virtual void update(float t) = 0;

 protected:
  explicit ActionInterval(float seconds);
  /// Gives a clone exactly this action's length (no round trip through float seconds).
  template <class T>
  std::shared_ptr<T> sameLength(std::shared_ptr<T> copy) const {
    static_cast<ActionInterval&>(*copy).duration_ = duration_;
    return copy;
  }
  /// A length in seconds as the action keeps it.
  static Micros lengthOf(float seconds);
  Micros duration_;
  Micros elapsed_ = 0;
  bool first_ = true;  // not stepped since it started
};

/// Makes a shared action of a class with a public constructor (the engine's own use create()).
template <class T, class... A>
std::shared_ptr<T> makeAction(A&&... a) {
  return std::shared_ptr<T>(new T(std::forward<A>(a)...));
}

}  // namespace eng
