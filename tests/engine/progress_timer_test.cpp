/*
 * Checks which part of a bar's picture is shown for a given midpoint, change rate and percentage.
 * Each table row draws one 200 x 20 bar and compares both the recorded box and the texture
 * columns, so the picture has to be cropped and not squeezed.
 */
#include "eng/progress_timer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "eng/scene.h"
#include "support/engine_fixture.h"

namespace {

// The rate selects the axis that shrinks: with {1, 0} the width follows the percentage and the
// height stays full. The midpoint is the fraction of the bar that stays fixed. At midpoint 0.5 and
// 50 percent, the columns run from 0.25 to 0.75.
struct BarCase {
  eng::Vec2 midpoint, rate;
  float percentage;
  eng::Rect shown;  // world box of the part shown; the bar covers (400, 90, 200, 20)
  float u0, u1;     // texture columns shown
};

class ProgressBarTest : public enginetest::EngineFixture,
                        public ::testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBarTest, ShowsThePartGivenByMidpointRateAndPercentage) {
  const BarCase& c = GetParam();
  addPicture("bar.png", 200, 20);
  auto bar = eng::ProgressTimer::create(eng::Sprite::create("bar.png"));
  bar->setPosition(500, 100);
  bar->setMidpoint(c.midpoint);
  bar->setBarChangeRate(c.rate);
  bar->setPercentage(c.percentage);
  scene().addChild(bar);
  const auto records = draw();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, "progress");
  EXPECT_EQ(records[0].name, "bar.png");
  EXPECT_EQ(records[0].position, eng::Vec2(500, 100));
  EXPECT_EQ(records[0].bounds, c.shown);
  // An empty bar still leaves a record, with a box of zero width at the midpoint, but issues no
  // draw call, so there are no vertices to look at.
  if (c.shown.size.width > 0 && c.shown.size.height > 0) {
    ASSERT_EQ(renderer().calls.size(), 1u);
    const auto& v = renderer().calls[0].vertices;
    EXPECT_FLOAT_EQ(v[0].u, c.u0);
    EXPECT_FLOAT_EQ(v[1].u, c.u1);
  } else {
    EXPECT_TRUE(renderer().calls.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bars, ProgressBarTest,
    ::testing::Values(BarCase{{1, 0}, {1, 0}, 50, {500, 90, 100, 20}, 0.5f, 1},  // from the right
                      BarCase{{0, 0}, {1, 0}, 25, {400, 90, 50, 20}, 0, 0.25f},  // from the left
                      BarCase{{0.5f, 0}, {1, 0}, 50, {450, 90, 100, 20}, 0.25f, 0.75f},
                      BarCase{{0, 0}, {0, 1}, 50, {400, 90, 200, 10}, 0, 1},  // upwards
                      BarCase{{0.5f, 0}, {1, 0}, 100, {400, 90, 200, 20}, 0, 1},
                      BarCase{{0.5f, 0}, {1, 0}, 0, {500, 90, 0, 20}, 0, 0},
                      BarCase{{0.5f, 0}, {1, 0}, 250, {400, 90, 200, 20}, 0, 1}));  // clamped

TEST(ProgressTimerTest, PercentageIsClamped) {
  auto bar = eng::ProgressTimer::create(eng::Sprite::create());
  bar->setPercentage(-5);
  EXPECT_EQ(bar->getPercentage(), 0);
  bar->setPercentage(101);
  EXPECT_EQ(bar->getPercentage(), 100);
  // Comparisons with NaN are false, so it can slip through a plain range check; here it must end
  // as 0.
  bar->setPercentage(NAN);
  EXPECT_EQ(bar->getPercentage(), 0);
}

}  // namespace
