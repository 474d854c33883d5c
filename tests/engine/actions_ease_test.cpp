/*
 * Checks the back-out and bounce-out easings in two ways: by driving real moves and scalings frame
 * by frame, and by asking the curves directly for values between 0 and 1. Easing may bend the
 * path, but the length and the exact end value must stay those of the inner action.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "eng/actions.h"
#include "support/frame_fixture.h"

namespace {

using enginetest::FrameFixture;

class EaseTest : public FrameFixture {};

TEST_F(EaseTest, BackOutOvershootsAndSettlesExactlyOnTime) {
  auto node = addNode();
  node->runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.3f, {100, 0})));
  float highest = 0;
  int n = 0;
  // The limit of 100 frames lets the test fail instead of hanging if the action does not finish.
  while (node->getNumberOfRunningActions() > 0 && n < 100) {
    frames(1);
    ++n;
    highest = std::max(highest, node->getPositionX());
  }
  EXPECT_EQ(n, 12);
  EXPECT_GT(highest, 105.0f);  // the standard 1.70158 overshoot peaks near +10 %
  EXPECT_LT(highest, 111.0f);
  EXPECT_EQ(node->getPosition(), eng::Vec2(100, 0));
}

TEST_F(EaseTest, BounceOutNeverOvershootsAndEndsExactly) {
  auto node = addNode();
  node->setScale(0.1f);
  node->runAction(eng::EaseBounceOut::create(eng::ScaleTo::create(0.3f, 1.0f)));
  int n = 0;
  while (node->getNumberOfRunningActions() > 0 && n < 100) {
    frames(1);
    ++n;
    EXPECT_LE(node->getScale(), 1.0f);
  }
  EXPECT_EQ(n, 12);
  EXPECT_EQ(node->getScale(), 1.0f);
}

TEST(EaseCurveTest, StandardCurvesAtKeyPoints) {
  const auto back = eng::EaseBackOut::create(eng::DelayTime::create(1));
  const auto bounce = eng::EaseBounceOut::create(eng::DelayTime::create(1));
  EXPECT_NEAR(back->ease(0), 0, 1e-6);
  // With s = 1.70158 and t = 0.5 - 1 the curve gives 1 + 2.70158 x (-0.125) + 1.70158 x 0.25 =
  // 1.0876975.
  EXPECT_NEAR(back->ease(0.5f), 1.0876975f, 1e-5);
  EXPECT_NEAR(back->ease(1), 1, 1e-6);
  EXPECT_NEAR(bounce->ease(0), 0, 1e-6);
  EXPECT_NEAR(bounce->ease(1 / 2.75f), 1, 1e-5);  // the first landing
  EXPECT_NEAR(bounce->ease(0.5f), 0.765625f, 1e-5);
  EXPECT_NEAR(bounce->ease(1), 1, 1e-5);
}

TEST(EaseCurveTest, EaseTakesItsInnerActionsLengthAndClonesIt) {
  const auto ease = eng::EaseBounceOut::create(eng::ScaleTo::create(0.15f, 2));
  // Durations are whole microseconds, so 0.15 s reads as 150,000.
  EXPECT_EQ(ease->getDuration(), 150'000);
  const auto copy = std::dynamic_pointer_cast<eng::EaseBounceOut>(ease->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getDuration(), 150'000);
  EXPECT_EQ(eng::EaseBackOut::create(nullptr)->getDuration(), 0);
}

}  // namespace
