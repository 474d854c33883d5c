/*
 * Checks how the view fits a 1280 by 768 design area into a window and converts points both ways.
 * The frame size and design size are set first, and the scale, viewport and conversions follow
 * from them. Window y grows downwards and design y upwards, so a conversion flips y besides
 * scaling and accounting for the bands.
 */
#include "eng/view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ShowAllCase {
  eng::Size frame;
  float scale;
  eng::Rect viewport;  // pixels, origin top-left
};

class ShowAllTest : public ::testing::TestWithParam<ShowAllCase> {};

TEST_P(ShowAllTest, ScalesUniformlyAndCentresWithEqualBands) {
  const ShowAllCase& c = GetParam();
  eng::View view;
  view.setFrameSize(c.frame);
  view.setDesignResolutionSize(1280, 768, eng::ResolutionPolicy::ShowAll);
  EXPECT_FLOAT_EQ(view.getScaleX(), c.scale);
  EXPECT_FLOAT_EQ(view.getScaleY(), c.scale);
  const eng::Rect r = view.getViewportRect();
  EXPECT_FLOAT_EQ(r.minX(), c.viewport.minX());
  EXPECT_FLOAT_EQ(r.minY(), c.viewport.minY());
  EXPECT_FLOAT_EQ(r.size.width, c.viewport.size.width);
  EXPECT_FLOAT_EQ(r.size.height, c.viewport.size.height);
  // Design corners land on the viewport corners (y flipped).
  const eng::Vec2 bottomLeft = view.designToWindow({0, 0});
  EXPECT_FLOAT_EQ(bottomLeft.x, r.minX());
  EXPECT_FLOAT_EQ(bottomLeft.y, r.maxY());
  const eng::Vec2 topRight = view.designToWindow({1280, 768});
  EXPECT_FLOAT_EQ(topRight.x, r.maxX());
  EXPECT_FLOAT_EQ(topRight.y, r.minY());
}

// The smaller ratio wins: 1920 / 1280 is 1.5 but 1080 / 768 is 1.40625, so the width becomes 1280
// * 1.40625 = 1800 and the 120 pixels left over split into two bands of 60.
INSTANTIATE_TEST_SUITE_P(
    Windows, ShowAllTest,
    ::testing::Values(ShowAllCase{{1920, 1080}, 1.40625f, {60, 0, 1800, 1080}},  // side bands
                      ShowAllCase{{1280, 768}, 1.0f, {0, 0, 1280, 768}},
                      ShowAllCase{{640, 1000}, 0.5f, {0, 308, 640, 384}},  // top and bottom
                      ShowAllCase{{2560, 1536}, 2.0f, {0, 0, 2560, 1536}}));

TEST(ViewTest, WindowToDesignFlipsYAndRemovesTheBand) {
  eng::View view;
  view.setFrameSize({1920, 1080});
  view.setDesignResolutionSize(1280, 768, eng::ResolutionPolicy::ShowAll);
  const eng::Vec2 topLeft = view.windowToDesign({60, 0});
  EXPECT_FLOAT_EQ(topLeft.x, 0);
  EXPECT_FLOAT_EQ(topLeft.y, 768);
  const eng::Vec2 centre = view.windowToDesign({960, 540});
  EXPECT_FLOAT_EQ(centre.x, 640);
  EXPECT_FLOAT_EQ(centre.y, 384);
  // A touch in the left band is left of the design area.
  EXPECT_LT(view.windowToDesign({10, 540}).x, 0);
  // Round trip through the affine form.
  const eng::Vec2 p = view.designToWindowTransform().apply({100, 200});
  // Here p is about (200.625, 798.75): 60 + 100 * 1.40625 across and 1080 - 200 * 1.40625 down.
  const eng::Vec2 back = view.windowToDesign(p);
  EXPECT_NEAR(back.x, 100, 1e-3);
  EXPECT_NEAR(back.y, 200, 1e-3);
}

TEST(ViewTest, MinimisedWindowKeepsConversionsFinite) {
  eng::View view;
  view.setFrameSize({0, 0});
  view.setDesignResolutionSize(1280, 768, eng::ResolutionPolicy::ShowAll);
  // A zero frame makes both ratios to the design size zero, and dividing by such a scale would
  // give infinity or NaN.
  const eng::Vec2 p = view.windowToDesign({10, 10});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
