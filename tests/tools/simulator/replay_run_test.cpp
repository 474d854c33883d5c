/// @file replay_run_test.cpp A simulated battle recorded as the game records one, then played
/// again with --replay: the same step trace and the same result.
#include "simulator/replay_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "replay/recorder.h"
#include "simulator/simulate.h"
#include "support/temp_dir.h"

namespace {

TEST(ReplayRun, ARecordedSimulatedBattleReplaysToTheSameTraceAndResult) {
  enginetest::TempDir dir;
  const std::string path = dir.file("sim.replay");
  sim::SimOptions o;
  o.setup.assetDir = TV_ASSET_DIR;
  o.setup.number = 2;
  o.setup.seed = 31;
  o.setup.profile.upgrades = {4, 4, 4, 4, 4, 1, 3, 3, 1, 1};
  o.maxSeconds = 400;
  o.frames = true;  // touches through the director, where the recorder sees them
  std::string error;
  const std::string scripted = "0.5 buy 0\n4 buy 1\n9 buy 2\n14 buy 3\n18 buy 4\n25 auto\n";
  o.player.script = sim::parseScript(scripted, error);
  ASSERT_TRUE(o.player.script) << error;

  std::ostringstream simulated;
  sim::BattleResult first;
  {
    // The simulator's own seed for the battle, so recording changes nothing of it.
    replay::Recorder recorder({path, o.setup.seed});
    replay::ObserverScope scope(&recorder);
    ASSERT_TRUE(sim::simulate(o, &simulated, first, error)) << error;
  }
  ASSERT_NE(first.outcome, "unfinished");

  std::ostringstream replayed;
  sim::BattleSetup setup;
  sim::BattleResult second;
  ASSERT_TRUE(
      sim::simulateReplay(path, TV_ASSET_DIR, o.sampleEvery, &replayed, setup, second, error))
      << error;
  EXPECT_EQ(replayed.str(), simulated.str());
  EXPECT_EQ(second.outcome, first.outcome);
  EXPECT_EQ(second.battleSeconds, first.battleSeconds);
  EXPECT_EQ(second.soldiersBought, first.soldiersBought);
  EXPECT_EQ(second.zombiesKilled, first.zombiesKilled);
  EXPECT_EQ(setup.number, 2);
  EXPECT_EQ(setup.seed, 31u);
  EXPECT_EQ(setup.profile.upgrades, o.setup.profile.upgrades);
}

TEST(ReplayRun, TheExampleReplayPlaysItsPurchasesToItsRecordedEnd) {
  // tests/data/replays/level3.replay, written by hand after the format document: two soldiers
  // bought from the purchase bar, a drag over the field, the pause panel opened and closed.
  sim::BattleSetup setup;
  sim::BattleResult result;
  std::string error;
  ASSERT_TRUE(sim::simulateReplay(TV_TEST_DATA_DIR "/replays/level3.replay", TV_ASSET_DIR, 10,
                                  nullptr, setup, result, error))
      << error;
  EXPECT_EQ(setup.number, 3);
  EXPECT_FALSE(setup.defence);
  EXPECT_EQ(setup.seed, 2024u);
  EXPECT_EQ(result.outcome, "unfinished");
  EXPECT_EQ(result.soldiersBought[0], 1);
  EXPECT_EQ(result.soldiersBought[1], 1);
  EXPECT_EQ(result.coinsStart, 900);
}

TEST(ReplayRun, ADamagedFileIsRefusedWithItsLine) {
  enginetest::TempDir dir;
  const std::string path = dir.file("bad.replay");
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("tarvelmont-replay 1\nseed 1\nstore q int 0\n", f);
  std::fclose(f);
  sim::BattleSetup setup;
  sim::BattleResult result;
  std::string error;
  EXPECT_FALSE(sim::simulateReplay(path, TV_ASSET_DIR, 10, nullptr, setup, result, error));
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

}  // namespace
