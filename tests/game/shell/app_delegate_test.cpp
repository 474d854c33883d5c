// Start-up, the single application object, and the background / foreground steps.
#include "shell/app_delegate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/log.h"
#include "eng/view.h"
#include "scenes/load/scene_load.h"
#include "shell/control_data.h"
#include "support/game_fixture.h"

namespace {

using Lifecycle = GameFixture;

TEST_F(Lifecycle, LaunchSetsTheSurfaceTheDesignAndTheFirstScene) {
  // Must come before launch(), which creates the view from it.
  windowSize = {1920, 1080};
  launch();
  const eng::GLContextAttrs a = eng::View::getGLContextAttrs();
  EXPECT_EQ((std::vector<int>{a.redBits, a.greenBits, a.blueBits, a.alphaBits, a.depthBits,
                              a.stencilBits}),
            (std::vector<int>{8, 8, 8, 8, 24, 8}));
  const eng::View& view = runner().director().getView();
  EXPECT_EQ(view.getTitle(), "Tarvelmont");
  EXPECT_EQ(view.getDesignResolutionSize(), eng::Size(1280, 768));
  // The height decides the scale: 1080 / 768 = 1.40625. The width then takes 1280 * 1.40625 = 1800
  // of the 1920 pixels, which leaves a bar of 60 on each side.
  EXPECT_FLOAT_EQ(view.getScaleX(), 1.40625f);
  EXPECT_EQ(view.getViewportRect(), eng::Rect(60, 0, 1800, 1080));
  // In microseconds: 0.025 s a frame, or 40 frames a second.
  EXPECT_EQ(runner().director().getAnimationInterval(), 25000);
  EXPECT_NE(layer<SceneLoad>(), nullptr);
}

TEST_F(Lifecycle, EntryPointLogsUnderMainAndReplacesTheEarlierApplication) {
  std::vector<std::string> tags;
  eng::setLogSink([&tags](std::string_view tag, std::string_view) { tags.emplace_back(tag); });
  AppDelegate* first = &startApplication();
  AppDelegate* second = &startApplication();
  // The sink holds a reference to the local tags, so it has to be removed before the test returns.
  eng::setLogSink(nullptr);
  EXPECT_EQ(std::count(tags.begin(), tags.end(), "main"), 2);
  EXPECT_NE(first, second);
  EXPECT_EQ(AppOwner::get(), second);

  // Counts its own destruction, which shows who owns the application: storing a second object
  // deletes the first, and release() deletes the one that is left.
  struct Counted : AppDelegate {
    explicit Counted(int& n) : deleted(n) {}
    ~Counted() override { ++deleted; }
    int& deleted;
  };
  int deleted = 0;
  AppOwner::store(std::make_unique<Counted>(deleted));
  AppOwner::store(std::make_unique<Counted>(deleted));
  EXPECT_EQ(deleted, 1);
  AppOwner::release();
  EXPECT_EQ(deleted, 2);
}

TEST_F(Lifecycle, BackgroundStoresTheValuesInMemoryEachTime) {
  // Storing "z" up front means that saving adds a single new key, "d", which the size check at the
  // end relies on.
  store().setIntegerForKey("z", 300);
  launchToMaps();
  auto& platform = runner().platform();
  ControlData::varMoneyGame = 450;
  ControlData::timeShowAdd = 7.5f;
  const auto keysBefore = store().values().size();
  platform.background();
  runner().step(1);
  EXPECT_EQ(store().getIntegerForKey("z", 0), 450);
  EXPECT_EQ(store().getFloatForKey("d", 0), 7.5f);
  EXPECT_FALSE(runner().director().isAnimating());
  EXPECT_EQ(runner().audio().count("pauseMusic"), 1);

  ControlData::varMoneyGame = 460;
  // There is no foreground in between: a repeated background step must save the newer coins again.
  platform.background();
  runner().step(1);
  EXPECT_EQ(store().getIntegerForKey("z", 0), 460);
  EXPECT_EQ(runner().audio().count("pauseMusic"), 2);
  EXPECT_EQ(store().values().size(), keysBefore + 1);  // only "d" was new
}

TEST_F(Lifecycle, ForegroundRestoresTheAdTimerButKeepsCoinsInMemory) {
  launchToMaps();
  ControlData::varMoneyGame = 1234;
  runner().platform().background();
  runner().step(1);
  const auto framesWhileAway = runner().director().getTotalFrames();
  runner().step(10);
  EXPECT_EQ(runner().director().getTotalFrames(), framesWhileAway);  // the loop is stopped
  // The store is changed while the game is away to tell the two values apart: the timer is read
  // again on return, while the coins in memory win over the stored 5.
  store().setIntegerForKey("z", 5);
  store().setFloatForKey("d", 99.0f);
  runner().platform().foreground();
  runner().step(1);
  EXPECT_EQ(ControlData::timeShowAdd, 99.0f);
  EXPECT_EQ(ControlData::varMoneyGame, 1234);
  EXPECT_TRUE(runner().director().isAnimating());
  EXPECT_EQ(runner().audio().count("resumeMusic"), 1);
}

TEST_F(Lifecycle, ForegroundWithoutASavedTimerReadsZero) {
  launchToMaps();
  ControlData::timeShowAdd = 3;
  // No "d" has been stored, so the return replaces the 3 in memory with 0.
  runner().platform().foreground();
  runner().step(1);
  EXPECT_EQ(ControlData::timeShowAdd, 0.0f);
}

TEST_F(Lifecycle, LeavingBeforeTheSavedValuesAreReadKeepsThem) {
  store().setIntegerForKey("z", 5000);
  store().setFloatForKey("d", 40.0f);
  launch();
  // Five frames are 0.125 s, too early for the saved values to have been read. Writing the coins
  // and timer from memory now would overwrite the player's 5000 and 40.
  runner().step(5);
  runner().platform().background();
  runner().step(1);
  EXPECT_EQ(store().getIntegerForKey("z", 0), 5000);
  EXPECT_EQ(store().getFloatForKey("d", 0), 40.0f);
  // Quitting now (the window closed) runs the same steps and still keeps them.
  runner().platform().quit();
  runner().step(1);
  runner().shutdown();
  EXPECT_EQ(store().getIntegerForKey("z", 0), 5000);
}

TEST_F(Lifecycle, QuittingAfterLoadingStoresTheCoinsAndFlushes) {
  store().setIntegerForKey("z", 5000);
  launchToMaps();
  ControlData::varMoneyGame = 5100;
  // Taken after loading, so that the final comparison counts just the flushes made while quitting.
  const int flushes = store().flushCount();
  // Ends the game from inside a running frame, as a scene would; shutdown() then completes the
  // exit, and 5100 must have replaced the stored 5000.
  inNextFrame([] { eng::Director::getInstance()->end(); });
  runner().shutdown();
  EXPECT_TRUE(runner().ended());
  EXPECT_EQ(store().getIntegerForKey("z", 0), 5100);
  EXPECT_GT(store().flushCount(), flushes);
}

}  // namespace
