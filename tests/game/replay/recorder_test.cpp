/*
 * Runs headless battles under an installed recorder and checks the files they leave, then hands
 * the player one damaged file and one endless replay to check how it refuses and when it stops. In
 * the recording tests the recorder is declared first, the ObserverScope that installs it second
 * and the game last, so destruction runs the other way and the recorder outlives the battle it
 * watches. The battles start from one small profile of store values, and the files live in a
 * temporary folder.
 */
#include "replay/recorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "battle/scene_play.h"
#include "harness/headless_battle.h"
#include "harness/replay_player.h"
#include "shell/battle_random.h"
#include "support/temp_dir.h"

namespace {

using replay::StoreValue;
using replay::ValueType;

constexpr eng::Vec2 kPause{40, 730};
constexpr eng::Vec2 kReplay{360, 360};

// GoogleTest builds a fresh fixture for each test, so the random state is set again and no test
// finds another's files.
class RecorderTest : public ::testing::Test {
 protected:
  RecorderTest() { seedBattleRandom(1); }

  // Leaves out "c0" and "k03" on purpose: the first test reads them back to see that the header
  // also holds values the store never had.
  static std::vector<StoreValue> profile() {
    return {{"h", ValueType::Int, 0, 0},  {"b", ValueType::Int, 3, 0},
            {"x", ValueType::Int, 4, 0},  {"z", ValueType::Int, 1234, 0},
            {"c6", ValueType::Int, 3, 0}, {"m6", ValueType::Bool, 0, 0}};
  }

  // ADD_FAILURE does not stop the test, so a missing key is reported here and the caller goes on
  // with -1.
  static int valueOf(const replay::ReplayFile& file, const std::string& key) {
    for (const StoreValue& v : file.store) {
      if (v.key == key) return v.intValue;
    }
    ADD_FAILURE() << "no value of " << key;
    return -1;
  }

  // Uses EXPECT because a fatal assertion needs a void function; a failed load gives an empty
  // replay.
  static replay::ReplayFile load(const std::string& path) {
    std::string error;
    std::optional<replay::ReplayFile> file = replay::loadReplay(path, error);
    EXPECT_TRUE(file) << error;
    return file.value_or(replay::ReplayFile{});
  }

  enginetest::TempDir dir;
};

TEST_F(RecorderTest, EachBattleOfARunGetsItsOwnFileSeedAndHeader) {
  const std::string path = dir.file("run.replay");
  replay::Recorder recorder({path, std::nullopt});
  replay::ObserverScope scope(&recorder);
  {
    // The game lives only in this block, so both files are loaded after its destructor has run.
    replay::HeadlessBattle game(TV_ASSET_DIR, profile());
    std::string error;
    ASSERT_TRUE(game.open(error)) << error;
    game.runner().step(20);
    // The pause panel's replay button rebuilds the battle scene directly.
    game.runner().tap(kPause);
    game.runner().step(10);
    game.runner().tap(kReplay);
    game.runner().step(10);
    ASSERT_NE(game.battle(), nullptr);
    EXPECT_EQ(recorder.battles(), 2);
  }
  const replay::ReplayFile first = load(path);
  const replay::ReplayFile second = load(dir.file("run-2.replay"));
  EXPECT_EQ(valueOf(first, "b"), 3);
  EXPECT_EQ(valueOf(first, "x"), 4);
  EXPECT_EQ(valueOf(first, "z"), 1234);
  EXPECT_EQ(valueOf(first, "c6"), 3);
  EXPECT_EQ(valueOf(first, "c0"), 1);  // never written: the store's default
  EXPECT_EQ(valueOf(first, "k03"), 1);
  ASSERT_EQ(first.inputs.size(), 4u);  // the two taps, each began and ended
  EXPECT_EQ(first.inputs[3].event.design.x, kReplay.x);
  EXPECT_GT(first.endFrame, first.inputs[3].frame);
  EXPECT_EQ(first.outcome, replay::Outcome::Open);
  // Seeds from the clock differ from battle to battle.
  EXPECT_NE(first.seed, second.seed);
  // The tap that started this battle belongs to the first file, and frames count anew: the ten
  // steps after it make the end frame 10.
  EXPECT_TRUE(second.inputs.empty());
  EXPECT_EQ(second.endFrame, 10);
}

TEST_F(RecorderTest, AnUnwritableFileLosesOnlyTheRecording) {
  replay::Recorder recorder({dir.file("no/such/folder/x.replay"), 5u});
  replay::ObserverScope scope(&recorder);
  replay::HeadlessBattle game(TV_ASSET_DIR, profile());
  std::string error;
  ASSERT_TRUE(game.open(error)) << error;
  game.runner().tap(kPause);
  game.runner().step(5);
  EXPECT_EQ(recorder.battles(), 1);
  EXPECT_NE(game.battle(), nullptr);
}

TEST_F(RecorderTest, ThePlayerRefusesADamagedFileByItsLine) {
  const std::string path = dir.file("bad.replay");
  // The temporary stream closes at the end of this statement, so the whole text is on disk before
  // the player opens it.
  std::ofstream(path) << "tarvelmont-replay 1\nseed 1\nstore h int 0\nstore b int 1\ninputs\n"
                         "3 began 10 10\n2 ended 10 10\nend 9 open\n";
  replay::PlayOptions options;
  options.assetDir = TV_ASSET_DIR;
  const replay::PlayResult result = replay::playReplayFile(path, options);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("bad.replay: line 7: frame 2 comes after frame 3"), std::string::npos)
      << result.error;
}

TEST_F(RecorderTest, APlayerStopsAtItsFrameLimit) {
  replay::ReplayFile file;
  file.store = profile();
  // Far more frames than a test could play; the limit of 100 must end it, and being cut short
  // still counts as a good result.
  file.endFrame = 1'000'000'000;
  replay::PlayOptions options;
  options.assetDir = TV_ASSET_DIR;
  options.maxFrames = 100;
  const replay::PlayResult result = replay::playReplay(file, options);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_TRUE(result.cutShort);
  EXPECT_EQ(result.frames, 100);
  EXPECT_EQ(result.outcome, replay::Outcome::Open);
}

}  // namespace
