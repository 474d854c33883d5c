/*
 * Checks actions that take time: where they leave the node, in which 25 ms frame they finish, and
 * what they do on the way. A table covers end states and completion frames, while separate tests
 * look at linear progress, when start values are captured, overlapping moves, clones and reuse
 * after a reset. End values are compared exactly, so an action has to set its target on completion
 * and not merely come close through rounding.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eng/actions.h"
#include "support/frame_fixture.h"

namespace {

using enginetest::FrameFixture;

// One row of the table: prepare a node, build the action, count the frames until the node is idle,
// then check the result. The action comes from a function, so it is created only when its row
// runs.
struct Case {
  std::string name;
  std::function<void(eng::Node&)> setUp;  // the node's state before the action
  std::function<eng::ActionPtr()> make;
  int frames;  // frame in which the action completes (25 ms frames)
  std::function<void(const eng::Node&)> check;
};

class IntervalActionTest : public FrameFixture {};

TEST_F(IntervalActionTest, EndStatesAndCompletionFrames) {
  const auto none = [](eng::Node&) {};
  const std::vector<Case> cases = {
      {"MoveTo", [](eng::Node& n) { n.setPosition(3, 4); },
       [] {
         return eng::MoveTo::create(0.1f, {100.3f, -50.7f});
       },
       4, [](const eng::Node& n) { EXPECT_EQ(n.getPosition(), eng::Vec2(100.3f, -50.7f)); }},
      {"MoveBy", [](eng::Node& n) { n.setPosition(5, 5); },
       [] {
         // A relative move adds to the start set above: (5, 5) plus (10, -20) is (15, -15),
         // reached after 0.3 s or 12 frames.
         return eng::MoveBy::create(0.3f, {10, -20});
       },
       12, [](const eng::Node& n) { EXPECT_EQ(n.getPosition(), eng::Vec2(15, -15)); }},
      {"ScaleTo uniform", none, [] { return eng::ScaleTo::create(0.15f, 1.04f); }, 6,
       [](const eng::Node& n) {
         EXPECT_EQ(n.getScaleX(), 1.04f);
         EXPECT_EQ(n.getScaleY(), 1.04f);
       }},
      {"ScaleTo per axis", [](eng::Node& n) { n.setScale(0.1f); },
       [] { return eng::ScaleTo::create(0.2f, 2.0f, 3.0f); }, 8,
       [](const eng::Node& n) {
         EXPECT_EQ(n.getScaleX(), 2.0f);
         EXPECT_EQ(n.getScaleY(), 3.0f);
       }},
      {"FadeTo", none, [] { return eng::FadeTo::create(0.1f, 128); }, 4,
       [](const eng::Node& n) { EXPECT_EQ(n.getOpacity(), 128); }},
      {"FadeIn", [](eng::Node& n) { n.setOpacity(0); }, [] { return eng::FadeIn::create(0.2f); }, 8,
       [](const eng::Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
      {"FadeOut", none, [] { return eng::FadeOut::create(1.0f); }, 40,
       [](const eng::Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
      // Completion is on reaching the duration: 0.06 s needs a third 25 ms frame.
      {"DelayTime not a multiple", none, [] { return eng::DelayTime::create(0.06f); }, 3,
       [](const eng::Node&) {}},
      {"DelayTime shorter than a frame", none, [] { return eng::DelayTime::create(0.001f); }, 1,
       [](const eng::Node&) {}},
      {"zero duration", [](eng::Node& n) { n.setPosition(1, 1); },
       [] {
         // No length still costs one frame, because the target is applied by a step and not by
         // running the action. The negative length below behaves the same way.
         return eng::MoveTo::create(0.0f, {7, 8});
       },
       1, [](const eng::Node& n) { EXPECT_EQ(n.getPosition(), eng::Vec2(7, 8)); }},
      {"negative duration", none, [] { return eng::FadeTo::create(-1.0f, 9); }, 1,
       [](const eng::Node& n) { EXPECT_EQ(n.getOpacity(), 9); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new node for each row keeps one row's position, scale or opacity out of the next.
    auto node = addNode();
    c.setUp(*node);
    node->runAction(c.make());
    EXPECT_EQ(framesUntilIdle(*node), c.frames);
    c.check(*node);
  }
}

TEST_F(IntervalActionTest, ProgressIsLinearInEngineTime) {
  auto node = addNode();
  node->runAction(eng::MoveTo::create(0.1f, {100, 0}));
  std::vector<float> xs;
  for (int i = 0; i < 4; ++i) {
    frames(1);
    xs.push_back(node->getPositionX());
  }
  EXPECT_EQ(xs, (std::vector<float>{25, 50, 75, 100}));
}

TEST_F(IntervalActionTest, StartValuesAreTakenWhenTheActionIsRun) {
  auto node = addNode();
  node->setOpacity(100);
  node->runAction(eng::FadeTo::create(0.05f, 200));
  node->setOpacity(0);  // changed after the start: the fade still goes from 100
  frames(1);
  // Half of the 50 ms has passed, so the value is midway between 100 and 200. A start of 0 would
  // have given 100.
  EXPECT_EQ(node->getOpacity(), 150);
}

TEST_F(IntervalActionTest, TwoMoveBysAtOnceAddUp) {
  auto node = addNode();
  node->runAction(eng::MoveBy::create(0.1f, {40, 0}));
  node->runAction(eng::MoveBy::create(0.05f, {0, -8}));
  frames(4);
  // Each move adds its own change and leaves the other's in place. The shorter one ends after two
  // frames and its -8 must survive the two that follow.
  EXPECT_EQ(node->getPosition(), eng::Vec2(40, -8));
}

TEST_F(IntervalActionTest, ClonesRunTheSameActionOnAnotherNode) {
  auto a = addNode(), b = addNode();
  const auto move = eng::MoveBy::create(0.06f, {6, 0});
  a->runAction(move);
  b->runAction(move->clone());
  // 60 ms is not reached after two frames (50 ms), so a third is needed.
  EXPECT_EQ(framesUntilIdle(*b), 3);
  EXPECT_EQ(a->getPosition(), b->getPosition());
}

}  // namespace

namespace reused {

class MoveToResetTest : public FrameFixture {};

TEST_F(MoveToResetTest, AMoveRunAgainAfterResetGoesAsANewOne) {
  auto reused = addNode();
  auto fresh = addNode();
  auto move = eng::MoveTo::create(0.05f, {10, 0});
  reused->runAction(move);
  // The move needs two frames; the third makes sure it is idle, since a reset is ignored while it
  // runs.
  frames(3);
  ASSERT_FALSE(move->isRunning());
  move->reset(0.1f, {40, 8});
  reused->runAction(move);
  move->reset(9.0f, {0, 0});  // ignored while it runs
  // Puts the comparison node where the first move left the other one, so both start the second leg
  // from (10, 0).
  fresh->setPosition(10, 0);
  fresh->runAction(eng::MoveTo::create(0.1f, {40, 8}));
  // The move takes four frames; the fifth shows that both nodes stay put afterwards. Comparing in
  // every frame also catches a wrong start or length that the end position would hide.
  for (int i = 0; i < 5; ++i) {
    frames(1);
    EXPECT_EQ(reused->getPosition().x, fresh->getPosition().x);
    EXPECT_EQ(reused->getPosition().y, fresh->getPosition().y);
  }
  EXPECT_FALSE(move->isRunning());
  EXPECT_EQ(reused->getPosition().x, 40.0f);
}

}  // namespace reused
