#include <gtest/gtest.h>

#include <vector>

#include "eng/actions.h"
#include "support/frame_fixture.h"

namespace {

using enginetest::FrameFixture;

class InstantActionTest : public FrameFixture {};

TEST_F(InstantActionTest, EachRunsOnceInTheNextFrame) {
  auto node = addNode();
  int calls = 0;
  node->runAction(eng::CallFunc::create([&] { ++calls; }));
  node->runAction(eng::Show::create(false));
  EXPECT_EQ(calls, 0);  // nothing happens in the frame an action is run
  EXPECT_EQ(framesUntilIdle(*node), 1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(node->isVisible());
  node->runAction(eng::Show::create());
  frames(3);
  EXPECT_TRUE(node->isVisible());
}

TEST_F(InstantActionTest, RemoveSelfInsideASequenceStopsTheRestAndFreesTheNode) {
  auto node = addNode();
  std::weak_ptr<eng::Node> watch = node;
  bool after = false;
  node->runAction(eng::Sequence::create({eng::DelayTime::create(0.05f), eng::RemoveSelf::create(),
                                         eng::CallFunc::create([&] { after = true; })}));
  node.reset();  // the scene is the only owner now
  frames(1);
  EXPECT_FALSE(watch.expired());
  frames(1);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(scene->getChildrenCount(), 1u);  // just the camera
  frames(2);
  EXPECT_FALSE(after);
}

TEST_F(InstantActionTest, RemoveSelfOnANodeWithoutParentDoesNothingHarmful) {
  auto parent = addNode();
  auto child = eng::Node::create();
  parent->addChild(child);
  child->runAction(eng::RemoveSelf::create());
  frames(1);
  EXPECT_EQ(child->getParent(), nullptr);
  EXPECT_EQ(parent->getChildrenCount(), 0u);
}

}  // namespace

namespace delayed {

class DelayedCallTest : public FrameFixture {
 protected:
  /// The frames in which a DelayedCall and a DelayTime + CallFunc sequence, run side by side on
  /// one node with the same delay, make their calls.
  std::pair<int, int> callFrames(eng::Node& node, const std::shared_ptr<eng::DelayedCall>& call,
                                 float seconds, int& calledAt) {
    int sequenceAt = 0;
    calledAt = 0;
    call->setDelay(seconds);
    node.runAction(call);
    node.runAction(eng::Sequence::create(
        {eng::DelayTime::create(seconds), eng::CallFunc::create([&] { sequenceAt = frameNo(); })}));
    framesUntilIdle(node);
    return {calledAt, sequenceAt};
  }
};

TEST_F(DelayedCallTest, CallsInTheFrameADelayAndCallSequenceDoesAndRunsAgain) {
  auto node = addNode();
  int calledAt = 0;
  int calls = 0;
  auto call = eng::DelayedCall::create(0, [&] {
    calledAt = frameNo();
    ++calls;
  });
  // One action run again and again, with delays on, between and off the frame ticks.
  const float delays[] = {0.0f, 0.01f, 0.025f, 0.05f, 0.6f, 1.0f, 1.5f, 2.7f, 3.03f};
  for (float seconds : delays) {
    SCOPED_TRACE(seconds);
    const auto [delayed, sequence] = callFrames(*node, call, seconds, calledAt);
    EXPECT_GT(delayed, 0);
    EXPECT_EQ(delayed, sequence);
  }
  EXPECT_EQ(calls, static_cast<int>(std::size(delays)));
}

TEST_F(DelayedCallTest, WaitsWhileItsNodeIsPausedAndIsLeftUncalledWhenStopped) {
  auto node = addNode();
  int calls = 0;
  auto call = eng::DelayedCall::create(0.05f, [&] { ++calls; });
  node->runAction(call);
  node->pause();
  frames(10);
  EXPECT_EQ(calls, 0);
  node->resume();
  frames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(call->isRunning());
  node->runAction(call);
  node->stopAllActions();
  frames(5);
  EXPECT_EQ(calls, 1);
}

}  // namespace delayed
