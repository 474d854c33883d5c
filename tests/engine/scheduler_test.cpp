/*
 * Tests the scheduler, mostly through nodes in a running scene that the fixture advances in 25 ms
 * frames. Callbacks note the frame number and the dt they receive, so the tests can check when a
 * step fires as well as how much time it is told has passed. The later tests change the schedule
 * from inside callbacks: replacing a key, removing another node, or destroying the node being
 * served. The last one runs a scheduler alone, without a director.
 */
#include "eng/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/frame_fixture.h"

namespace {

using enginetest::FrameFixture;

// One call of a step: the frame it came in and the time it was given.
struct Fire {
  int frame;
  float dt;
  bool operator==(const Fire&) const = default;
};

class SchedulerTest : public FrameFixture {
 protected:
  /// Schedules a repeating step on node that notes the frame and dt of every call.
  void note(eng::Node& node, float interval, std::vector<Fire>& out, const std::string& key) {
    // The step keeps a reference to the list, so the list must stay in place for as long as frames
    // run.
    node.schedule([this, &out](float dt) { out.push_back({frameNo(), dt}); }, interval, key);
  }
};

// A step fires in the first frame that reaches its interval and receives the full time since its
// last call. At 0.06 s that is frame 3 with 0.075 s. The extra 15 ms is not carried over: the next
// call comes in frame 6, where a carry would bring it to frame 5.
TEST_F(SchedulerTest, RepeatingStepsGetTheTimeAccumulatedSinceTheirLastCall) {
  struct Case {
    float interval;
    std::vector<Fire> expected;  // over 12 frames of 25 ms
  };
  const std::vector<Case> cases = {
      {0.05f, {{2, 0.05f}, {4, 0.05f}, {6, 0.05f}, {8, 0.05f}, {10, 0.05f}, {12, 0.05f}}},
      {0.06f, {{3, 0.075f}, {6, 0.075f}, {9, 0.075f}, {12, 0.075f}}},
      {0.1f, {{4, 0.1f}, {8, 0.1f}, {12, 0.1f}}},
      {0.0f,
       {{1, 0.025f},
        {2, 0.025f},
        {3, 0.025f},
        {4, 0.025f},
        {5, 0.025f},
        {6, 0.025f},
        {7, 0.025f},
        {8, 0.025f},
        {9, 0.025f},
        {10, 0.025f},
        {11, 0.025f},
        {12, 0.025f}}},
  };
  // Sized up front, because the steps hold references to its elements and growing the vector would
  // move them.
  std::vector<std::vector<Fire>> got(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    note(*addNode(), cases[i].interval, got[i], "step");
  }
  frames(12);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].interval);
    ASSERT_EQ(got[i].size(), cases[i].expected.size());
    for (std::size_t k = 0; k < got[i].size(); ++k) {
      EXPECT_EQ(got[i][k].frame, cases[i].expected[k].frame);
      EXPECT_FLOAT_EQ(got[i][k].dt, cases[i].expected[k].dt);
    }
  }
}

TEST_F(SchedulerTest, OneShotFiresOnceWhenItsDelayIsReached) {
  auto node = addNode();
  std::vector<Fire> fired;
  node->scheduleOnce([&](float dt) { fired.push_back({frameNo(), dt}); }, 0.1f, "initStart");
  EXPECT_TRUE(node->isScheduled("initStart"));
  frames(10);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].frame, 4);
  EXPECT_FLOAT_EQ(fired[0].dt, 0.1f);
  EXPECT_FALSE(node->isScheduled("initStart"));
  // The finished timer must be gone from the scheduler itself, not just hidden from the node.
  EXPECT_EQ(director.getScheduler().timerCount(), 0u);
}

// The second one-shot is added while the first is still being called. Clearing up the first must
// not take the new timer stored under the same key.
TEST_F(SchedulerTest, OneShotMayScheduleItsSuccessorUnderItsOwnKey) {
  auto node = addNode();
  std::vector<int> at;
  node->scheduleOnce(
      [&](float) {
        at.push_back(frameNo());
        node->scheduleOnce([&](float) { at.push_back(frameNo()); }, 0.05f, "k");
      },
      0.05f, "k");
  frames(8);
  EXPECT_EQ(at, (std::vector<int>{2, 4}));
}

TEST_F(SchedulerTest, SchedulingAgainUnderAKeyReplacesTheTimer) {
  auto node = addNode();
  std::vector<Fire> first, second;
  note(*node, 0.05f, first, "k");
  note(*node, 0.1f, second, "k");
  frames(4);
  EXPECT_TRUE(first.empty());
  // The replacement counts from its own start: 4 frames of 25 ms reach its 0.1 s once.
  EXPECT_EQ(second.size(), 1u);
  node->unschedule("k");
  frames(8);
  EXPECT_EQ(second.size(), 1u);
}

TEST_F(SchedulerTest, TimersCreatedInAFrameStartCountingTheNextFrame) {
  auto node = addNode();
  std::vector<Fire> inner;
  // The outer step fires in frame 1. If the inner timer counted that frame too, it would fire in
  // frame 2.
  node->scheduleOnce([&](float) { note(*node, 0.05f, inner, "inner"); }, 0.0f, "outer");
  frames(5);
  // Created in frame 1; counts from frame 2, so 0.05 s is reached in frame 3.
  ASSERT_GE(inner.size(), 1u);
  EXPECT_EQ(inner[0].frame, 3);
}

// An interval of 0 makes a per-frame step. The calls below mix both kinds and both nodes, so the
// expected log separates the kind of step from the order of scheduling: steps b then a, then
// timers a then b.
TEST_F(SchedulerTest, PerFrameStepsRunBeforeTimersThenBothInSchedulingOrder) {
  std::vector<std::string> log;
  auto a = addNode(), b = addNode();
  a->schedule([&](float) { log.push_back("timer a"); }, 0.025f, "t");
  b->schedule([&](float) { log.push_back("step b"); }, 0.0f, "s");
  b->schedule([&](float) { log.push_back("timer b"); }, 0.025f, "t");
  a->schedule([&](float) { log.push_back("step a"); }, 0.0f, "s");
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"step b", "step a", "timer a", "timer b"}));
}

// Keeps each dt passed to update, so both the number of calls and their values can be checked.
class Stepper : public eng::Node {
 public:
  void update(float dt) override { calls.push_back(dt); }
  std::vector<float> calls;
};

TEST_F(SchedulerTest, ScheduleUpdateCallsUpdateEveryFrameOnce) {
  auto node = std::make_shared<Stepper>();
  scene->addChild(node);
  node->scheduleUpdate();
  node->scheduleUpdate();  // no second registration
  frames(3);
  EXPECT_EQ(node->calls, (std::vector<float>{0.025f, 0.025f, 0.025f}));
  node->unscheduleUpdate();
  frames(2);
  EXPECT_EQ(node->calls.size(), 3u);
}

// Time counted before a pause is kept, and the pause adds nothing. One frame counts 25 ms, frames
// 2 to 11 are paused, and frames 12 to 14 add 75 ms, so the step fires in frame 14 with 0.1 s.
TEST_F(SchedulerTest, PausedNodesAndNodesOutsideTheSceneDoNotCount) {
  auto node = addNode();
  std::vector<Fire> fired;
  note(*node, 0.1f, fired, "k");
  frames(1);  // 25 ms counted
  node->pause();
  frames(10);
  EXPECT_TRUE(fired.empty());
  node->resume();
  frames(3);  // 25 + 75 ms
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].frame, 14);
  EXPECT_FLOAT_EQ(fired[0].dt, 0.1f);

  auto loose = eng::Node::create();  // never added to the scene
  std::vector<Fire> looseFired;
  note(*loose, 0.0f, looseFired, "k");
  frames(4);
  EXPECT_TRUE(looseFired.empty());
}

// Both timers come due in frame 2, and the killer's was scheduled first. Its callback removes the
// victim when the victim's own timer is already due but has not run.
TEST_F(SchedulerTest, RemovingANodeFromATimerStopsItsPendingTimers) {
  auto killer = addNode();
  eng::NodePtr victim = addNode();
  std::weak_ptr<eng::Node> watch = victim;
  bool victimFired = false;
  // The killer repeats, so in frame 4 the weak pointer is empty and removeChild is given null.
  killer->schedule([&](float) { scene->removeChild(watch.lock().get()); }, 0.05f, "kill");
  victim->schedule([&](float) { victimFired = true; }, 0.05f, "v");
  victim.reset();
  frames(4);
  EXPECT_FALSE(victimFired);
  EXPECT_TRUE(watch.expired());
}

TEST_F(SchedulerTest, ATimerMayUnscheduleItselfAndItsNodeMayDieInsideIt) {
  auto node = addNode();
  int calls = 0;
  // The callback holds a raw pointer, because a shared one stored in the node's own timer would
  // keep the node alive.
  node->schedule(
      [&, raw = node.get()](float) {
        ++calls;
        raw->unschedule("k");
        scene->removeChild(raw);  // the last owner lets go during the call
      },
      0.0f, "k");
  // Leaves the scene as the owner, so the removal inside the callback really is the end of the
  // node.
  node.reset();
  frames(3);
  EXPECT_EQ(calls, 1);
}

TEST(SchedulerAlone, TickWithoutADirectorStartsItsOwnFrames) {
  eng::Scheduler s;
  std::vector<float> dts;
  // Here the interval and the ticks are whole microseconds, while the callback gets seconds: two
  // ticks of 25'000 reach 50'000 and pass 0.05. There is no target node, so the timer runs without
  // a scene.
  s.schedule(
      nullptr, [&](float dt) { dts.push_back(dt); }, 50'000, false, "global");
  for (int i = 0; i < 4; ++i) s.tick(25'000);
  EXPECT_EQ(dts, (std::vector<float>{0.05f, 0.05f}));
}

}  // namespace
