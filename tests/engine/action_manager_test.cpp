/*
 * Exercises how actions attached to a node are stepped, held back and stopped as the scene
 * advances. The tests start actions on nodes, advance a fixed number of 25 ms frames, then read
 * back positions, running-action counts or weak pointers. An action begins to take effect in the
 * frame after it is run, so the expected frame numbers start at 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "eng/actions.h"
#include "support/frame_fixture.h"

namespace {

using enginetest::FrameFixture;

class ActionManagerTest : public FrameFixture {};

TEST_F(ActionManagerTest, RemovingANodeWhoseActionRunsStopsItAndFreesTheNode) {
  auto node = addNode();
  std::weak_ptr<eng::Node> watch = node;
  node->runAction(eng::MoveBy::create(1.0f, {100, 0}));
  frames(2);
  scene->removeChild(node.get());
  node.reset();
  // Scene and local pointer have both let go, so expiry shows the unfinished move does not keep
  // its node alive.
  EXPECT_TRUE(watch.expired());
  frames(3);  // nothing left to step on
}

TEST_F(ActionManagerTest, ANodeRemovedByAnotherNodesActionInTheSameFrameIsNotStepped) {
  auto killer = addNode();
  auto victim = addNode();
  std::weak_ptr<eng::Node> watch = victim;
  killer->runAction(eng::CallFunc::create([&] { scene->removeChild(watch.lock().get()); }));
  bool stepped = false;
  victim->runAction(eng::CallFunc::create([&] { stepped = true; }));
  // Drops the local owner first, so that removal from the scene inside the call-back can free the
  // node.
  victim.reset();
  frames(1);
  EXPECT_FALSE(stepped);
  EXPECT_TRUE(watch.expired());
}

TEST_F(ActionManagerTest, ActionsRunFromAnActionStartNextFrame) {
  auto node = addNode();
  std::vector<int> at;
  node->runAction(eng::CallFunc::create(
      [&] { node->runAction(eng::CallFunc::create([&] { at.push_back(frameNo()); })); }));
  frames(3);
  // The outer call runs in frame 1; the action it adds waits for frame 2.
  EXPECT_EQ(at, (std::vector<int>{2}));
}

TEST_F(ActionManagerTest, PausedNodesAndNodesOutsideTheSceneDoNotAdvance) {
  auto node = addNode();
  node->runAction(eng::MoveTo::create(0.1f, {100, 0}));
  frames(1);
  node->pause();
  frames(5);
  // One frame of four moves 25 of 100 units; the paused frames add nothing, leaving three.
  EXPECT_EQ(node->getPositionX(), 25);
  node->resume();
  EXPECT_EQ(framesUntilIdle(*node), 3);

  auto loose = eng::Node::create();
  loose->runAction(eng::MoveTo::create(0.05f, {9, 9}));
  frames(4);
  EXPECT_EQ(loose->getPosition(), eng::Vec2(0, 0));
  EXPECT_EQ(loose->getNumberOfRunningActions(), 1u);
  scene->addChild(loose);  // once in the running scene it starts moving
  frames(2);
  EXPECT_EQ(loose->getPosition(), eng::Vec2(9, 9));
}

TEST_F(ActionManagerTest, StopByTagAndByActionRemoveOnlyThatAction) {
  auto node = addNode();
  auto fade = eng::FadeOut::create(1.0f);
  fade->setTag(7);
  node->runAction(fade);
  eng::Action* move = node->runAction(eng::MoveBy::create(1.0f, {10, 0}));
  node->runAction(eng::ScaleTo::create(1.0f, 2.0f));
  node->runAction(fade);  // already running: not added twice
  EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
  node->stopActionByTag(7);
  node->stopAction(move);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  frames(4);
  EXPECT_EQ(node->getOpacity(), 255);
  EXPECT_EQ(node->getPositionX(), 0);
  EXPECT_GT(node->getScale(), 1.0f);
}

TEST_F(ActionManagerTest, AStoppedActionCanBeRunAgainFromTheStart) {
  auto node = addNode();
  auto move = eng::MoveBy::create(0.1f, {10, 0});
  node->runAction(move);
  frames(2);
  node->stopAllActions();
  node->runAction(move);
  EXPECT_EQ(framesUntilIdle(*node), 4);
  // Two frames moved the node to 5; the full 10 is then added from there.
  EXPECT_EQ(node->getPositionX(), 15);
}

}  // namespace
