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
