/*
 * Drives a whole application through HeadlessRunner without a window and checks its frame timing,
 * lifecycle, drawn output and storage. Launch comes first where an app is used; then step delivers
 * the queued platform events and advances engine time by the app's animation interval. TestApp
 * writes "saved" and stops the loop on background, and starts it again on foreground, so the tests
 * see both through the store and the director's clock.
 */
#include "headless/headless_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "eng/label.h"
#include "eng/sprite.h"
#include "platform/headless/test_app.h"

namespace {

using eng::headless::HeadlessRunner;
using eng::headless::HeadlessRunnerOptions;
using platform_test::TestApp;

// The runner's options own the store; the pointer handed back through the reference only watches
// it and must not be used after the runner is gone.
HeadlessRunnerOptions withMemoryStore(eng::MemoryStore*& store) {
  HeadlessRunnerOptions o;
  auto s = std::make_unique<eng::MemoryStore>();
  store = s.get();
  o.store = std::move(s);
  return o;
}

TEST(HeadlessRunner, EveryFrameIsExactlyOneInterval) {
  TestApp app;
  HeadlessRunner runner;
  // TestApp hands the interval to the director during launch, so it has to be set before.
  app.interval = 0.05;
  ASSERT_TRUE(runner.launch(app));
  const double wall = runner.manualClock()->now();
  EXPECT_EQ(runner.step(3), 3);
  // Total time is in microseconds: 3 frames of 0.05 s are 150'000.
  EXPECT_EQ(runner.director().getTotalTime(), 150'000);
  EXPECT_EQ(runner.director().getTotalFrames(), 3u);
  // 0.06 s takes two whole 0.05 s frames, 0.05 s exactly one.
  EXPECT_EQ(runner.stepSeconds(0.06), 2);
  EXPECT_EQ(runner.stepSeconds(0.05), 1);
  EXPECT_EQ(runner.stepSeconds(0), 0);
  // 3 + 2 + 1 frames have run, 6 * 50'000 microseconds; stepSeconds(0) added none.
  EXPECT_EQ(runner.director().getTotalTime(), 300'000);
  // Wall-clock time followed the frames.
  EXPECT_NEAR(runner.manualClock()->now() - wall, 0.3, 1e-9);
}

TEST(HeadlessRunner, BackgroundAndForegroundReachTheApplication) {
  eng::MemoryStore* store = nullptr;
  TestApp app;
  HeadlessRunner runner(withMemoryStore(store));
  ASSERT_TRUE(runner.launch(app));
  runner.step(2);
  // Only growth from this count matters, so flushes made earlier do not disturb the check.
  const int flushes = store->flushCount();

  runner.platform().background();
  runner.step();
  EXPECT_EQ(app.backgrounds, 1);
  EXPECT_EQ(app.foregrounds, 0);
  EXPECT_TRUE(store->has("saved"));
  EXPECT_GT(store->flushCount(), flushes);
  // The app stopped the loop: frames still take events but engine time stands still.
  const auto stoppedAt = runner.director().getTotalTime();
  runner.step(4);
  EXPECT_EQ(runner.director().getTotalTime(), stoppedAt);

  runner.platform().foreground();
  runner.step(2);
  EXPECT_EQ(app.foregrounds, 1);
  EXPECT_GT(runner.director().getTotalTime(), stoppedAt);
}

TEST(HeadlessRunner, QuitEndsThenShutdownSavesAndFlushes) {
  eng::MemoryStore* store = nullptr;
  TestApp app;
  HeadlessRunner runner(withMemoryStore(store));
  ASSERT_TRUE(runner.launch(app));
  runner.step();
  runner.platform().quit();
  runner.step();
  EXPECT_TRUE(runner.ended());
  // Once ended, step runs no frames and returns 0, whatever number is asked for.
  EXPECT_EQ(runner.step(5), 0);

  const int flushes = store->flushCount();
  runner.shutdown();
  EXPECT_EQ(app.backgrounds, 1);
  // TestApp stores its count of background calls, so 1 means shutdown went through the background
  // step once.
  EXPECT_EQ(store->getIntegerForKey("saved", 0), 1);
  EXPECT_GT(store->flushCount(), flushes);
  runner.shutdown();  // once only
  EXPECT_EQ(app.backgrounds, 1);
}

TEST(HeadlessRunner, FindsWhatTheLastFrameDrew) {
  TestApp app;
  HeadlessRunner runner;
  ASSERT_TRUE(runner.launch(app));
  runner.step();
  // TestApp's scene holds only a layer with listeners, so nothing is drawn yet.
  EXPECT_EQ(runner.find("sprite"), nullptr);
  EXPECT_TRUE(runner.visibleTexts().empty());

  // A picture file with only a PNG header: the sprite still gets the picture's real size.
  const std::string picture = ::testing::TempDir() + "headless_runner_test.png";
  std::ofstream(picture, std::ios::binary)
      << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x02\x80\0\0\x01\x80", 24);
  eng::Scene* scene = runner.director().getRunningScene();
  ASSERT_NE(scene, nullptr);
  auto sprite = eng::Sprite::create(picture);
  sprite->setPosition(640, 384);
  sprite->setAnchorPoint({0.5f, 0.5f});
  scene->addChild(sprite);
  // At zero opacity the label counts as not drawn, which is why visibleTexts below lists "Play"
  // alone.
  auto hidden = eng::Label::createWithTTF("Hidden", "no-font.ttf", 20);
  hidden->setOpacity(0);
  scene->addChild(hidden);
  scene->addChild(eng::Label::createWithTTF("Play", "no-font.ttf", 20));
  runner.step();
  std::remove(picture.c_str());

  const auto* drawn = runner.find("sprite", picture);
  ASSERT_NE(drawn, nullptr);
  // The header says 640 x 384 and the anchor is the middle, so the lower left corner is (640 -
  // 320, 384 - 192) = (320, 192).
  EXPECT_EQ(drawn->bounds, (eng::Rect{320, 192, 640, 384}));
  EXPECT_EQ(runner.visibleTexts(), std::vector<std::string>{"Play"});
  EXPECT_NE(runner.findText("Play"), nullptr);
  // The whole text has to match; a prefix finds nothing.
  EXPECT_EQ(runner.findText("Pla"), nullptr);
}

TEST(HeadlessRunner, AStoreFileIsUsedWhenGiven) {
  const std::string path = ::testing::TempDir() + "headless_runner_test.db";
  // A file left by an earlier run would already hold a value for the key.
  std::remove(path.c_str());
  {
    // The inner block destroys the first runner before the second opens the same file, so the 77
    // read back must come from disk.
    HeadlessRunnerOptions o;
    o.storePath = path;
    HeadlessRunner runner(std::move(o));
    EXPECT_EQ(runner.memoryStore(), nullptr);
    runner.store().setIntegerForKey("z", 77);
    runner.shutdown();
  }
  HeadlessRunnerOptions o;
  o.storePath = path;
  HeadlessRunner again(std::move(o));
  EXPECT_EQ(again.store().getIntegerForKey("z", 0), 77);
}

}  // namespace
