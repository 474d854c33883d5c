/// @file game_fixture.cpp The headless game fixture.
#include "support/game_fixture.h"

#include "eng/director.h"
#include "eng/files.h"
#include "scenes/map/scene_maps.h"
#include "shell/game_statics.h"

namespace {

// Runs the real game without a window for tests. The first call that needs the engine makes it,
// and launching, stepping and store access all go through that one runner, so its options are
// fixed from then on. Teardown destroys the engine before it releases the application, and resets
// the shared statics last.
class EveryFile : public eng::FileUtils {
 public:
  std::string fullPathForFilename(const std::string& name) const override {
    return name.empty() ? "" : "/nonexistent-assets/" + name;
  }
};

}  // namespace

void GameFixture::pretendEveryFileExists() {
  runner().engine().setFiles(std::make_unique<EveryFile>());
}

void GameFixture::SetUp() {
  resetGameStatics();
}

void GameFixture::TearDown() {
  runner_.reset();
  AppOwner::release();
  resetGameStatics();
}

eng::headless::HeadlessRunner& GameFixture::runner() {
  if (!runner_) {
    eng::headless::HeadlessRunnerOptions options;
    options.assetDir = TV_ASSET_DIR;
    options.store = std::make_unique<eng::MemoryStore>();
    options.windowSize = windowSize;
    runner_ = std::make_unique<eng::headless::HeadlessRunner>(std::move(options));
  }
  return *runner_;
}

eng::MemoryStore& GameFixture::store() {
  return *runner().memoryStore();
}

void GameFixture::launch() {
  AppDelegate& app = startApplication();
  ASSERT_TRUE(runner().launch(app));
}

void GameFixture::inNextFrame(std::function<void()> fn) {
  // Queued before the step, so that the one frame run next picks it up.
  runner().director().runOnMainThread(std::move(fn));
  runner().step(1);
}

void GameFixture::launchToMaps() {
  launch();
  // stepUntil gives -1 when the map has not shown up within 200 frames, which fails here too.
  ASSERT_GT(stepUntil<SceneMaps>(200), 0);
}

eng::Node* GameFixture::gameLayer() {
  eng::Scene* scene = runner().director().getRunningScene();
  if (!scene) return nullptr;
  for (const eng::NodePtr& child : scene->getChildren()) {
    // The default camera is a child of the scene as well, so it is passed over.
    if (child.get() != scene->getDefaultCamera()) return child.get();
  }
  return nullptr;
}
