/*
 * Injects touches, resizes and keys in design units and follows them two ways: polled straight
 * from the platform as window pixels, or stepped through the runner until TestApp records them in
 * design units again. Each test launches the app first, because TestApp sets the 1280 x 768 design
 * size there and the mapping depends on it. Design y grows upwards and pixel y downwards, so the
 * mapping flips it.
 */
#include "headless/headless_platform.h"

#include <gtest/gtest.h>

#include "headless/headless_runner.h"
#include "platform/headless/test_app.h"

namespace {

using eng::PlatformEvent;
using eng::Vec2;
using eng::headless::HeadlessRunner;
using eng::headless::HeadlessRunnerOptions;
using Type = PlatformEvent::Type;

HeadlessRunnerOptions window(float w, float h) {
  HeadlessRunnerOptions o;
  o.windowSize = {w, h};
  return o;
}

// 1920 x 1080: scale min(1.5, 1.40625) = 1.40625, bands of 60 px at the left and the right.
TEST(HeadlessPlatform, InjectedPointsBecomeWindowPixelsOfTheView) {
  platform_test::TestApp app;
  HeadlessRunner runner(window(1920, 1080));
  ASSERT_TRUE(runner.launch(app));
  auto& p = runner.platform();
  p.touchDown({0, 0});
  p.touchMove({1280, 768});
  p.touchUp({640, 384});
  std::vector<PlatformEvent> events;
  p.pollEvents(events);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, Type::TouchBegan);
  // x is 60 + 1.40625 * design x and y is 1080 - 1.40625 * design y: {0, 0} gives (60, 1080),
  // {1280, 768} gives (1860, 0) and the centre {640, 384} gives (960, 540).
  EXPECT_NEAR(events[0].pixel.x, 60, 1e-3);
  EXPECT_NEAR(events[0].pixel.y, 1080, 1e-3);
  EXPECT_NEAR(events[1].pixel.x, 1860, 1e-3);
  EXPECT_NEAR(events[1].pixel.y, 0, 1e-3);
  EXPECT_NEAR(events[2].pixel.x, 960, 1e-3);
  EXPECT_NEAR(events[2].pixel.y, 540, 1e-3);
  EXPECT_EQ(p.pendingEvents(), 0u);
}

TEST(HeadlessPlatform, TouchesReachTheGameInDesignUnits) {
  platform_test::TestApp app;
  HeadlessRunner runner(window(1920, 1080));
  ASSERT_TRUE(runner.launch(app));
  // A touch waits in the queue until the next step. The began gets a frame of its own; the move
  // and the end then share one and must keep their order.
  runner.platform().touchDown({100, 700});
  runner.step();
  runner.platform().touchMove({200, 650});
  runner.platform().touchUp({300, 20});
  runner.step();
  ASSERT_EQ(app.touches.size(), 3u);
  const Vec2 want[] = {{100, 700}, {200, 650}, {300, 20}};
  const char phases[] = {'b', 'm', 'e'};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(app.touches[i].phase, phases[i]);
    // The points went to pixels and back in floats, hence the wider tolerance than for the pixels
    // alone.
    EXPECT_NEAR(app.touches[i].at.x, want[i].x, 1e-2) << i;
    EXPECT_NEAR(app.touches[i].at.y, want[i].y, 1e-2) << i;
  }
}

TEST(HeadlessPlatform, AResizeChangesHowLaterTouchesMap) {
  platform_test::TestApp app;
  HeadlessRunner runner(window(1920, 1080));
  ASSERT_TRUE(runner.launch(app));
  auto& p = runner.platform();
  p.touchDown({0, 0});  // still mapped at 1920 x 1080
  p.setWindowSize({640, 384});
  p.touchUp({0, 0});  // at half the design size, no bands
  std::vector<PlatformEvent> events;
  p.pollEvents(events);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_NEAR(events[0].pixel.x, 60, 1e-3);
  EXPECT_EQ(events[1].type, Type::Resized);
  EXPECT_EQ(events[1].size, (eng::Size{640, 384}));
  // The scale is now 640 / 1280 = 0.5 with no band, so design {0, 0} is the bottom left pixel (0,
  // 384). The first touch keeps x = 60 because it was mapped when injected, not when polled.
  EXPECT_NEAR(events[2].pixel.x, 0, 1e-3);
  EXPECT_NEAR(events[2].pixel.y, 384, 1e-3);
  EXPECT_EQ(p.windowSize(), (eng::Size{640, 384}));
}

TEST(HeadlessPlatform, TapIsABeganAndAnEndedAtOnePoint) {
  platform_test::TestApp app;
  HeadlessRunner runner;
  ASSERT_TRUE(runner.launch(app));
  // No step is needed here: tap runs the frames that deliver both events, unlike backKey below,
  // which is followed by a step.
  runner.tap(640, 100);
  ASSERT_EQ(app.touches.size(), 2u);
  EXPECT_EQ(app.touches[0].phase, 'b');
  EXPECT_EQ(app.touches[1].phase, 'e');
  EXPECT_NEAR(app.touches[1].at.y, 100, 1e-3);
  runner.platform().backKey();
  runner.step();
  EXPECT_EQ(app.backKeys, 1);
}

}  // namespace
