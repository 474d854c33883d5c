/*
 * Checks how sequences, spawns and repeats pass time on to the actions inside them. Marker
 * call-backs note the frame they run in, and the tests compare those frames and the node's final
 * state with sums worked out from 25 ms steps. Time left over when one part ends counts towards
 * the next, so rounding up happens once for a whole chain and not once per part.
 */
#include <gtest/gtest.h>

#include <vector>

#include "eng/actions.h"
#include "support/frame_fixture.h"

namespace {

using enginetest::FrameFixture;

class ComposeTest : public FrameFixture {
 protected:
  /// A call-back noting the frame it runs in.
  eng::ActionPtr mark(std::vector<int>& at) {
    // The vector is captured by reference, so it must outlive the action returned here.
    return eng::CallFunc::create([this, &at] { at.push_back(frameNo()); });
  }
};

TEST_F(ComposeTest, SequenceHandsLeftOverTimeToTheNextAction) {
  auto node = addNode();
  std::vector<int> at;
  node->runAction(eng::Sequence::create(
      {eng::DelayTime::create(0.06f), mark(at), eng::DelayTime::create(0.06f), mark(at)}));
  frames(8);
  // 60 ms is reached in frame 3 (75 ms); the 15 ms over counts for the second delay, whose
  // 120 ms total is reached in frame 5 (125 ms), not frame 6.
  EXPECT_EQ(at, (std::vector<int>{3, 5}));
}

TEST_F(ComposeTest, SequenceTotalLengthIsTheSumOfItsParts) {
  auto node = addNode();
  node->setScale(0.1f);
  node->runAction(
      eng::Sequence::create({eng::ScaleTo::create(0.3f, 1.0f), eng::DelayTime::create(0.5f),
                             eng::MoveBy::create(1.0f, {0, 100})}));
  // 0.3 + 0.5 + 1.0 s is 1.8 s, which is 72 frames of 25 ms.
  EXPECT_EQ(framesUntilIdle(*node), 72);
  EXPECT_EQ(node->getScale(), 1.0f);
  EXPECT_EQ(node->getPosition(), eng::Vec2(0, 100));
}

TEST_F(ComposeTest, LaterActionsOfASequenceTakeTheirStartValuesWhenReached) {
  auto node = addNode();
  node->runAction(
      eng::Sequence::create({eng::MoveBy::create(0.1f, {-3, 0}), eng::MoveBy::create(0.1f, {6, 0}),
                             eng::MoveBy::create(0.1f, {-3, 0})}));
  EXPECT_EQ(framesUntilIdle(*node), 12);
  // The node goes from 0 to -3, to 3 and back to 0. Had the moves all taken their start at x = 0,
  // the last would have ended at -3.
  EXPECT_EQ(node->getPosition(), eng::Vec2(0, 0));
}

TEST_F(ComposeTest, SpawnRunsSideBySideUntilTheLongestEnds) {
  auto node = addNode();
  node->setScale(0.1f);
  std::vector<int> at;
  node->runAction(eng::Sequence::create(
      {eng::Spawn::create(
           {eng::Sequence::create({eng::ScaleTo::create(0.3f, 1.0f), eng::DelayTime::create(0.5f),
                                   eng::MoveBy::create(1.0f, {0, 100})}),
            eng::Sequence::create({eng::DelayTime::create(0.8f), eng::FadeOut::create(1.0f)})}),
       mark(at)}));
  EXPECT_EQ(framesUntilIdle(*node), 72);
  // Both branches last 1.8 s, and the marker after them takes no time, so it runs in the very
  // frame the spawn ends.
  EXPECT_EQ(at, (std::vector<int>{72}));
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_EQ(node->getPosition(), eng::Vec2(0, 100));
}

TEST_F(ComposeTest, RepeatForeverCarriesTimeOverBetweenRounds) {
  auto node = addNode();
  std::vector<int> at;
  node->runAction(
      eng::RepeatForever::create(eng::Sequence::create({eng::DelayTime::create(0.06f), mark(at)})));
  frames(10);
  // Every 60 ms of engine time: 60, 120, 180, 240 ms fall in frames 3, 5, 8 and 10.
  EXPECT_EQ(at, (std::vector<int>{3, 5, 8, 10}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ComposeTest, RepeatForeverBlinkKeepsItsPeriod) {
  auto node = addNode();
  node->runAction(eng::RepeatForever::create(
      eng::Sequence::create({eng::FadeOut::create(0.2f), eng::FadeIn::create(0.2f)})));
  frames(8);
  EXPECT_EQ(node->getOpacity(), 0);
  frames(8);
  EXPECT_EQ(node->getOpacity(), 255);
  // One period is 0.4 s, or 16 frames. Five more periods must land on full opacity again, which a
  // small error per round would spoil.
  frames(16 * 5);
  EXPECT_EQ(node->getOpacity(), 255);
}

// An instant round uses up no time, so carrying time over could repeat it without end inside one
// frame; the limit is one round per frame.
TEST_F(ComposeTest, RepeatForeverOfAnInstantActionRunsOnceAFrame) {
  auto node = addNode();
  std::vector<int> at;
  node->runAction(eng::RepeatForever::create(mark(at)));
  frames(3);
  EXPECT_EQ(at, (std::vector<int>{1, 2, 3}));
}

TEST_F(ComposeTest, RepeatRunsItsInnerActionNTimes) {
  auto node = addNode();
  const auto bounce = [] {
    return eng::Sequence::create({eng::EaseBounceOut::create(eng::ScaleTo::create(0.15f, 1.04f)),
                                  eng::EaseBounceOut::create(eng::ScaleTo::create(0.15f, 1.0f))});
  };
  std::vector<int> at;
  node->runAction(eng::Sequence::create({eng::Repeat::create(bounce(), 3), mark(at)}));
  // Three rounds of 2 x 0.15 s make 0.9 s, or 36 frames.
  EXPECT_EQ(framesUntilIdle(*node), 36);
  EXPECT_EQ(at, (std::vector<int>{36}));
  EXPECT_EQ(node->getScale(), 1.0f);

  std::vector<int> instant;
  node->runAction(eng::Repeat::create(mark(instant), 3));
  node->runAction(eng::Repeat::create(mark(instant), 0));
  frames(2);
  // The earlier part used 36 frames. Unlike the endless repeat, a counted one does its three
  // instant rounds together in frame 37, and a count of 0 adds no call.
  EXPECT_EQ(instant, (std::vector<int>{37, 37, 37}));
}

TEST_F(ComposeTest, ACallBackThatStopsItsNodesActionsEndsTheSequence) {
  auto node = addNode();
  std::vector<int> at;
  node->runAction(
      eng::Sequence::create({mark(at), eng::CallFunc::create([&] { node->stopAllActions(); }),
                             mark(at), eng::MoveBy::create(0.1f, {5, 5})}));
  frames(5);
  // The stop comes from inside the running sequence, so neither the second marker nor the move is
  // reached.
  EXPECT_EQ(at, (std::vector<int>{1}));
  EXPECT_EQ(node->getPosition(), eng::Vec2(0, 0));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
