/// @file actions.h The concrete timed actions and easings.
#pragma once

#include <functional>
#include <vector>

#include "eng/action.h"
#include "eng/types.h"

namespace eng {

class MoveTo : public ActionInterval {
 public:
  static std::shared_ptr<MoveTo> create(float seconds, Vec2 to);
  /// Another length and end point for the next run (as create would make them); ignored while
  /// it runs.
  void reset(float seconds, Vec2 to);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ActionPtr clone() const override;

 protected:
  MoveTo(float s, Vec2 to) : ActionInterval(s), to_(to) {}
  Vec2 from_, to_;
};

class MoveBy : public ActionInterval {
 public:
  static std::shared_ptr<MoveBy> create(float seconds, Vec2 delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ActionPtr clone() const override;

 protected:
  MoveBy(float s, Vec2 d) : ActionInterval(s), delta_(d) {}
  Vec2 from_, delta_;
  Vec2 last_;  // where this action last put the target; moves made by others are kept
};

class ScaleTo : public ActionInterval {
 public:
  static std::shared_ptr<ScaleTo> create(float seconds, float scale);
  static std::shared_ptr<ScaleTo> create(float seconds, float sx, float sy);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ActionPtr clone() const override;

 protected:
  ScaleTo(float s, float sx, float sy) : ActionInterval(s), toX_(sx), toY_(sy) {}
  float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

/// Opacity to a value over time; FadeIn goes to 255, FadeOut to 0.
class FadeTo : public ActionInterval {
 public:
  static std::shared_ptr<FadeTo> create(float seconds, std::uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ActionPtr clone() const override;

 protected:
  FadeTo(float s, std::uint8_t o) : ActionInterval(s), to_(o) {}
  std::uint8_t from_ = 255, to_;
};

class FadeIn : public FadeTo {
 public:
  static std::shared_ptr<FadeIn> create(float seconds);
  ActionPtr clone() const override;

 protected:
  explicit FadeIn(float s) : FadeTo(s, 255) {}
};

class FadeOut : public FadeTo {
 public:
  static std::shared_ptr<FadeOut> create(float seconds);
  ActionPtr clone() const override;

 protected:
  explicit FadeOut(float s) : FadeTo(s, 0) {}
};

class DelayTime : public ActionInterval {
 public:
  static std::shared_ptr<DelayTime> create(float seconds);
  void update(float) override {}
  ActionPtr clone() const override;

 protected:
  explicit DelayTime(float s) : ActionInterval(s) {}
};

/// Waits, then calls a function once, in the frame the wait is over: the same as a sequence
/// of a DelayTime and a CallFunc, in one action that can be run again (with another delay)
/// once it has ended, so a call made again and again needs no new action each time.
class DelayedCall : public ActionInterval {
 public:
  static std::shared_ptr<DelayedCall> create(float seconds, std::function<void()> fn);
  void startWithTarget(Node* target) override;
  Micros step(Micros dt) override;
  bool isDone() const override { return called_; }
  void update(float) override {}
  ActionPtr clone() const override;
  /// The delay of the next run; ignored while it runs.
  void setDelay(float seconds);

 protected:
  DelayedCall(float s, std::function<void()> f) : ActionInterval(s), fn_(std::move(f)) {}
  std::function<void()> fn_;
  bool called_ = false;
};

/// Runs actions one after the other.
class Sequence : public Action {
 public:
  static std::shared_ptr<Sequence> create(std::vector<ActionPtr> actions);
  void startWithTarget(Node* target) override;
  Micros step(Micros dt) override;
  bool isDone() const override { return index_ >= actions_.size(); }
  void stop() override;
  ActionPtr clone() const override;

 protected:
  explicit Sequence(std::vector<ActionPtr> a) : actions_(std::move(a)) {}
  std::vector<ActionPtr> actions_;
  std::size_t index_ = 0;
  bool currentStarted_ = false;  // actions_[index_] has been started on the target
};

/// Runs actions at the same time; done when all are.
class Spawn : public Action {
 public:
  static std::shared_ptr<Spawn> create(std::vector<ActionPtr> actions);
  void startWithTarget(Node* target) override;
  Micros step(Micros dt) override;
  bool isDone() const override;
  void stop() override;
  ActionPtr clone() const override;

 protected:
  explicit Spawn(std::vector<ActionPtr> a) : actions_(std::move(a)) {}
  std::vector<ActionPtr> actions_;
};

/// Restarts its inner action whenever it completes; never done.
class RepeatForever : public Action {
 public:
  static std::shared_ptr<RepeatForever> create(ActionPtr inner);
  void startWithTarget(Node* target) override;
  Micros step(Micros dt) override;
  bool isDone() const override { return false; }
  void stop() override;
  ActionPtr clone() const override;

 protected:
  explicit RepeatForever(ActionPtr a) : inner_(std::move(a)) {}
  ActionPtr inner_;
};

/// Repeats its inner action n times.
class Repeat : public Action {
 public:
  static std::shared_ptr<Repeat> create(ActionPtr inner, unsigned times);
  void startWithTarget(Node* target) override;
  Micros step(Micros dt) override;
  bool isDone() const override { return done_ >= times_; }
  void stop() override;
  ActionPtr clone() const override;

 protected:
  Repeat(ActionPtr a, unsigned n) : inner_(std::move(a)), times_(n) {}
  ActionPtr inner_;
  unsigned times_;
  unsigned done_ = 0;
};

/// Instant: calls a function once.
class CallFunc : public Action {
 public:
  static std::shared_ptr<CallFunc> create(std::function<void()> fn);
  Micros step(Micros dt) override;
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;
  ActionPtr clone() const override;

 protected:
  explicit CallFunc(std::function<void()> f) : fn_(std::move(f)) {}
  std::function<void()> fn_;
  bool done_ = false;
};

/// Instant: removes the target from its parent (with cleanup).
class RemoveSelf : public Action {
 public:
  static std::shared_ptr<RemoveSelf> create();
  Micros step(Micros dt) override;
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;
  ActionPtr clone() const override;

 protected:
  RemoveSelf() = default;
  bool done_ = false;
};

/// Instant: shows or hides the target.
class Show : public Action {
 public:
  static std::shared_ptr<Show> create(bool visible = true);
  Micros step(Micros dt) override;
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;
  ActionPtr clone() const override;

 protected:
  explicit Show(bool v) : visible_(v) {}
  bool visible_;
  bool done_ = false;
};

/// Wraps an interval action and reshapes its progress curve.
class ActionEase : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  virtual float ease(float t) const = 0;

 protected:
  explicit ActionEase(std::shared_ptr<ActionInterval> inner);
  std::shared_ptr<ActionInterval> inner_;
};

/// Overshoots the end and settles back (overshoot 1.70158).
class EaseBackOut : public ActionEase {
 public:
  static std::shared_ptr<EaseBackOut> create(std::shared_ptr<ActionInterval> inner);
  float ease(float t) const override;
  ActionPtr clone() const override;

 protected:
  using ActionEase::ActionEase;
};

/// Bounces at the end, like a dropped ball.
class EaseBounceOut : public ActionEase {
 public:
  static std::shared_ptr<EaseBounceOut> create(std::shared_ptr<ActionInterval> inner);
  float ease(float t) const override;
  ActionPtr clone() const override;

 protected:
  using ActionEase::ActionEase;
};

}  // namespace eng
