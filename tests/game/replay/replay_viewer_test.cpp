// Watching a recording in the game itself: the battle goes step for step as recorded whatever
// the player touches meanwhile, and the program ends with it.
#include "replay/replay_viewer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eng/store.h"
#include "harness/headless_battle.h"
#include "headless/headless_runner.h"
#include "shell/app_delegate.h"
#include "shell/game_statics.h"
#include "support/replay_fixture.h"
#include "support/temp_dir.h"

namespace {

using replaytest::StepState;

/// The game as the program runs it with --replay, on the headless back end.
class ViewedGame {
 public:
  ViewedGame(const std::string& assetDir, const replay::ReplayFile& file) {
    resetGameStatics();
    eng::headless::HeadlessRunnerOptions options;
    options.assetDir = assetDir;
    options.store = std::make_unique<eng::MemoryStore>();
    runner_ = std::make_unique<eng::headless::HeadlessRunner>(std::move(options));
    viewer_.emplace(file, startApplication());
  }
  ~ViewedGame() {
    viewer_.reset();
    runner_.reset();
    AppOwner::release();
    resetGameStatics();
  }
  ViewedGame(const ViewedGame&) = delete;
  ViewedGame& operator=(const ViewedGame&) = delete;

  eng::headless::HeadlessRunner& runner() { return *runner_; }
  replay::ReplayViewer& viewer() { return *viewer_; }

 private:
  std::unique_ptr<eng::headless::HeadlessRunner> runner_;
  std::optional<replay::ReplayViewer> viewer_;
};

class ReplayViewerTest : public replaytest::ReplayTest {};

TEST_F(ReplayViewerTest, TheRecordedBattlePlaysAsRecordedAndThePlayersTouchesAreDropped) {
  enginetest::TempDir dir;
  const std::string path = dir.file("battle.replay");
  std::vector<StepState> recorded;
  record(replaytest::strongProfile(), path, recorded);
  std::string error;
  const std::optional<replay::ReplayFile> file = replay::loadReplay(path, error);
  ASSERT_TRUE(file) << error;
  ASSERT_EQ(file->outcome, replay::Outcome::Won);

  ViewedGame game(TV_ASSET_DIR, *file);
  ASSERT_TRUE(game.runner().launch(game.viewer()));
  std::vector<StepState> viewed;
  replay::StepWatch watch(
      [&viewed](const ScenePlay& p) { viewed.push_back(replaytest::stateOf(p)); });
  eng::headless::HeadlessPlatform& touch = game.runner().platform();
  for (int frame = 0; frame < 3 * replaytest::kMaxFrames && !game.runner().ended(); ++frame) {
    // The player pokes at the purchase bar, the pause button and the back key all along.
    if (frame % 37 == 0) touch.tap({385, 190});
    if (frame % 101 == 0) touch.tap({40, 730});
    if (frame % 211 == 0) touch.backKey();
    game.runner().step(1);
    watch.afterFrame();
  }
  EXPECT_TRUE(game.runner().ended()) << "the program goes on after the replay";
  ASSERT_TRUE(game.viewer().finished());
  EXPECT_FALSE(game.viewer().couldNotPlay());
  EXPECT_EQ(game.viewer().outcome(), replay::Outcome::Won);
  EXPECT_NE(game.viewer().summary().find("stood won"), std::string::npos)
      << game.viewer().summary();
  expectSameSteps(viewed, recorded);
  // The recorded values stayed in the game's own memory store.
  EXPECT_EQ(game.runner().store().getIntegerForKey("c0", 0), 6);
}

}  // namespace
