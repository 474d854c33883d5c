/*
 * Checks how the engine turns platform events into calls on the application, the store and the
 * director. The fixture launches an application whose callbacks share a log with the store, so the
 * order between the two can be compared. Tests push events into a fake platform, and the next
 * frame handles them. The last case builds its own engine to check which one counts as current.
 */
#include "eng/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/input.h"
#include "eng/scene.h"
#include "support/fake_platform.h"

namespace {

using enginetest::FakeEventPlatform;
using Event = eng::PlatformEvent::Type;
using Log = std::vector<std::string>;

class NotingStore : public eng::MemoryStore {
 public:
  explicit NotingStore(Log& log) : log_(&log) {}
  // Logged after the real flush, so an entry means that the flush has returned.
  void flush() override {
    eng::MemoryStore::flush();
    log_->push_back("flush");
  }

 private:
  Log* log_;
};

class NotingApp : public eng::Application {
 public:
  explicit NotingApp(Log& log) : log_(&log) {}
  void initGLContextAttrs() override { log_->push_back("attrs"); }
  bool applicationDidFinishLaunching() override {
    log_->push_back("launched");
    // Gives the director a running scene, which the touch test later adds its node to.
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    return true;
  }
  void applicationDidEnterBackground() override { log_->push_back("background"); }
  void applicationWillEnterForeground() override { log_->push_back("foreground"); }

 private:
  Log* log_;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine(platform, {}), app(log) {
    engine.setStore(std::make_unique<NotingStore>(log));
    engine.launch(app);
  }
  FakeEventPlatform platform;
  eng::Engine engine;
  Log log;
  NotingApp app;
};

TEST_F(EngineTest, LaunchAsksForSurfaceAttributesFirst) {
  EXPECT_EQ(log, (Log{"attrs", "launched"}));
  EXPECT_EQ(&eng::Engine::get(), &engine);
  EXPECT_EQ(eng::Director::getInstance(), &engine.director());
}

TEST_F(EngineTest, BackgroundRunsTheAppsStepsThenFlushesForegroundOnlyTheApp) {
  log.clear();
  platform.push(Event::Background);
  engine.frame();
  platform.push(Event::Foreground);
  engine.frame();
  // The application's background step comes before the flush, so what it stores there is flushed
  // as well.
  EXPECT_EQ(log, (Log{"background", "flush", "foreground"}));
}

TEST_F(EngineTest, ShutdownRunsOnce) {
  log.clear();
  engine.shutdown();
  engine.shutdown();
  // Shutdown goes through the same steps as going to the background, and the second call adds
  // nothing.
  EXPECT_EQ(log, (Log{"background", "flush"}));
}

TEST_F(EngineTest, TouchesArriveInDesignUnitsAfterAResize) {
  platform.push(Event::Resized, {}, {1920, 1080});
  // The resize is handled in this frame, so the view knows the new window size before the touch
  // arrives.
  engine.frame();
  engine.director().getView().setDesignResolutionSize(1280, 768, eng::ResolutionPolicy::ShowAll);
  std::vector<eng::Vec2> seen;
  auto listener = eng::TouchListener::create();
  listener->onTouchBegan = [&](eng::Touch& t) {
    seen.push_back(t.getLocation());
    return false;
  };
  auto node = eng::Node::create();
  engine.director().getRunningScene()->addChild(node);
  engine.director().getEventDispatcher().addTouchListener(listener, node.get());
  // Left band of 60 px at scale 1.40625: the top-left corner of the design area.
  platform.push(Event::TouchBegan, {60, 0});
  engine.frame();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0].x, 0, 1e-3);
  // Window y runs down and design y runs up, so window row 0 is the top of the design area, 768.
  EXPECT_NEAR(seen[0].y, 768, 1e-3);
  // The resize reaches drawing too: the renderer is given the window's width, not the design's.
  EXPECT_EQ(platform.renderer().lastWidth, 1920);
}

TEST_F(EngineTest, FramesPresentWhatTheyDrawAndRecordWhenAsked) {
  engine.frame();
  EXPECT_EQ(platform.presents, 1);
  engine.director().stopAnimation();
  engine.frame();
  EXPECT_EQ(platform.presents, 1);  // nothing drawn, nothing shown
  // The frame run while stopped is not counted.
  EXPECT_EQ(engine.director().getTotalFrames(), 1u);
}

TEST_F(EngineTest, QuitEndsTheProgram) {
  EXPECT_FALSE(engine.ended());
  platform.push(Event::Quit);
  engine.frame();
  EXPECT_TRUE(engine.ended());
}

// Uses no fixture, since the fixture's engine would already be current when the test starts.
TEST(EngineRegistryTest, TheNewestEngineIsCurrentUntilItIsDestroyed) {
  FakeEventPlatform platform;
  EXPECT_EQ(eng::Engine::current(), nullptr);
  {
    eng::Engine engine(platform, {});
    EXPECT_EQ(eng::Engine::current(), &engine);
    eng::ManualWallClock* clock = new eng::ManualWallClock(5000);
    // The engine takes ownership of the clock, and wallTime() then reads it through the current
    // engine.
    engine.setWallClock(std::unique_ptr<eng::WallClock>(clock));
    EXPECT_EQ(eng::wallTime(), 5000);
  }
  EXPECT_EQ(eng::Engine::current(), nullptr);
  // With the engine gone its director is no longer handed out either.
  EXPECT_EQ(eng::Director::getInstance(), nullptr);
}

}  // namespace
