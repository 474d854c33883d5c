/*
 * Steps a skeleton node by hand and reads back its pose, track time, slot attachment and
 * completion. Each test takes a node from walking, which starts "walk" on track 0, and then calls
 * update; the steps add up on the node, so their order and number decide the moment being checked.
 * Hip poses are compared with rows of kWalk, which hold only for the shared fixture's skeleton.
 */
#include "eng/skeleton/skeleton_animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "skeleton_fixture.h"

namespace {

using eng::SkeletonAnimation;

/// Where the hip is and which way its x axis points (degrees).
struct HipPose {
  float x, y, angle;
};

HipPose hip(const SkeletonAnimation& node) {
  const eng::Affine w = node.getBoneWorld("hip");
  // (a, b) is where the bone's x axis points, so atan2 gives its direction whatever its positive
  // scale.
  return {w.tx, w.ty, std::atan2(w.b, w.a) * 180.0f / std::numbers::pi_v<float>};
}

void expectHip(const SkeletonAnimation& node, HipPose want) {
  const HipPose got = hip(node);
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  EXPECT_NEAR(got.angle, want.angle, 1e-3);
}

std::shared_ptr<SkeletonAnimation> walking(bool loop) {
  auto node = SkeletonAnimation::createWithData(skeltest::basicData());
  // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
  EXPECT_TRUE(node->setAnimation(0, "walk", loop));
  return node;
}

// Set-up hip: (10, 20) at 90 degrees. "walk" turns it by 0 -> -90 over 1 s and moves it by a
// stepped (0, 0) until 0.5 s, then linearly (10, 0) -> (20, 4).
struct Sample {
  float time;
  HipPose hip;
};
// At 0.75 s, for example, the turn is -67.5, leaving 22.5 degrees, and the move is half-way
// between its last two keys, (15, 2), which added to (10, 20) gives (25, 22).
const Sample kWalk[] = {
    {0.0f, {10, 20, 90}},     {0.25f, {10, 20, 67.5f}}, {0.5f, {20, 20, 45}},
    {0.75f, {25, 22, 22.5f}}, {1.0f, {30, 24, 0}},
};

TEST(SkeletonAnimation, SamplesKeysAndBetweenThem) {
  for (const Sample& s : kWalk) {
    SCOPED_TRACE(s.time);
    const auto node = walking(false);
    node->update(s.time);
    expectHip(*node, s.hip);
  }
}

TEST(SkeletonAnimation, LoopingWrapsTimeAndOnceClampsAtTheEnd) {
  const auto looped = walking(true);
  const auto once = walking(false);
  for (int i = 0; i < 5; ++i) {  // 1.25 s in five steps
    looped->update(0.25f);
    once->update(0.25f);
  }
  // 1.25 s wraps to 0.25 s in a loop of 1 s, while the node that plays once holds the last pose as
  // its track time runs on.
  expectHip(*looped, kWalk[1].hip);
  EXPECT_FALSE(looped->isComplete());
  expectHip(*once, kWalk[4].hip);
  EXPECT_TRUE(once->isComplete());
  EXPECT_FLOAT_EQ(once->getTrackTime(), 1.25f);
}

TEST(SkeletonAnimation, CompletesOnlyAtTheEnd) {
  const auto once = walking(false);
  once->update(0.9f);
  EXPECT_FALSE(once->isComplete());
  once->update(0.1f);
  EXPECT_TRUE(once->isComplete());
}

TEST(SkeletonAnimation, TimeScaleSpeedsUpAndBadStepsAreIgnored) {
  const auto node = walking(false);
  node->setTimeScale(2);
  node->update(0.25f);
  expectHip(*node, kWalk[2].hip);
  node->update(-1.0f);
  // A NaN added to the track time would make every later time NaN too.
  node->update(std::nanf(""));
  EXPECT_FLOAT_EQ(node->getTrackTime(), 0.5f);
}

TEST(SkeletonAnimation, AttachmentKeysHoldUntilTheNextKeyAndWrapWithTheLoop) {
  const auto node = walking(true);
  // The numbers are steps, not moments: they reach 0, 0.375, 0.5, 0.875 and 1.125 s, the last
  // wrapping to 0.125 s.
  const std::pair<float, const char*> steps[] = {
      {0.0f, "hand"}, {0.375f, "hand"}, {0.125f, ""}, {0.375f, ""}, {0.25f, "hand"}};
  for (const auto& [dt, shown] : steps) {
    node->update(dt);
    EXPECT_EQ(node->getSlotAttachment("hand"), shown) << "at " << node->getTrackTime();
  }
}

TEST(SkeletonAnimation, NewAnimationStartsFromTheSetupPose) {
  const auto node = walking(false);
  node->update(0.75f);
  ASSERT_TRUE(node->setAnimation(0, "still", true));
  EXPECT_FLOAT_EQ(node->getTrackTime(), 0);
  node->update(0);
  // "still" keys only the arm's scale: the hip is back in its set-up place, the hand shows again.
  expectHip(*node, kWalk[0].hip);
  EXPECT_EQ(node->getSlotAttachment("hand"), "hand");
  const eng::Affine arm = node->getBoneWorld("arm");
  // The lengths of the arm's two axes are its scales, 2 and 3, whichever way it is turned.
  EXPECT_NEAR(std::hypot(arm.a, arm.b), 2, 1e-4);
  EXPECT_NEAR(std::hypot(arm.c, arm.d), 3, 1e-4);
}

TEST(SkeletonAnimation, UnknownAnimationIsLoggedAndChangesNothing) {
  skeltest::LogCatcher logs;
  const auto node = walking(true);
  node->update(0.3f);
  EXPECT_FALSE(node->setAnimation(0, "fly", false));
  EXPECT_EQ(node->getAnimationName(), "walk");
  // The refused call asked for no loop, so this shows that none of its arguments were taken over.
  EXPECT_TRUE(node->isLooping());
  EXPECT_FLOAT_EQ(node->getTrackTime(), 0.3f);
  EXPECT_EQ(logs.lines.size(), 1u);
}

TEST(SkeletonAnimation, ClearingTracksKeepsTheLastPose) {
  const auto node = walking(false);
  node->update(1.0f);
  node->clearTracks();
  node->update(0.5f);
  EXPECT_EQ(node->getAnimationName(), "");
  EXPECT_FALSE(node->isComplete());
  expectHip(*node, kWalk[4].hip);
}

}  // namespace
