/*
 * Runs the headless entry point on a TestApp and checks the exit code, the printed frame count and
 * the lifecycle calls the app counted.
 */
#include "headless/headless_main.h"

#include <gtest/gtest.h>

#include "platform/headless/test_app.h"

namespace {

using eng::platform::Options;
using eng::platform::runHeadless;

TEST(RunHeadless, RunsTheFramesThenShutsDown) {
  platform_test::TestApp app;
  Options o;
  o.headless = true;
  o.frames = 12;
  o.windowWidth = 1920;
  o.windowHeight = 1080;
  testing::internal::CaptureStdout();
  EXPECT_EQ(runHeadless(app, o), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("12 frames"), std::string::npos) << out;
  EXPECT_EQ(app.launches, 1);
  EXPECT_EQ(app.backgrounds, 1);  // the shutdown's background steps
}

TEST(RunHeadless, AFailedLaunchIsExitCodeOne) {
  platform_test::TestApp app;
  app.launchResult = false;
  Options o;
  o.frames = 5;
  EXPECT_EQ(runHeadless(app, o), 1);
  // TestApp counts its launch and builds its scene before it returns false, yet no background step
  // follows.
  EXPECT_EQ(app.backgrounds, 0);
}

}  // namespace
