// A battle recorded with real touches and played again from its file: the same state at every
// simulation step and the same outcome.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "harness/replay_player.h"
#include "support/replay_fixture.h"
#include "support/temp_dir.h"

namespace {

using replay::StoreValue;
using replay::ValueType;
using replaytest::StepState;

class ReplayRoundTripTest : public replaytest::ReplayTest {
 protected:
  // Plays the file and returns the state after each simulation step, in the form the recording
  // used, so that the two lists can be compared directly.
  static std::vector<StepState> replayed(const replay::ReplayFile& file,
                                         replay::PlayResult& result) {
    std::vector<StepState> steps;
    replay::PlayOptions options;
    options.assetDir = TV_ASSET_DIR;
    // The capture by reference holds because the callback runs while playReplay does, and the list
    // outlives that call.
    options.onStep = [&steps](const ScenePlay& p) { steps.push_back(replaytest::stateOf(p)); };
    result = replay::playReplay(file, options);
    EXPECT_TRUE(result.ok) << result.error;
    return steps;
  }
};

TEST_F(ReplayRoundTripTest, AReplayGoesStepForStepAsTheRecordedBattle) {
  enginetest::TempDir dir;
  const std::string path = dir.file("battle.replay");
  std::vector<StepState> recorded;
  record(replaytest::strongProfile(), path, recorded);
  std::string error;
  std::optional<replay::ReplayFile> file = replay::loadReplay(path, error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->seed, 2024u);
  EXPECT_EQ(file->outcome, replay::Outcome::Won);
  EXPECT_LT(file->endFrame, replaytest::kMaxFrames) << "the reward was never claimed";
  // These lower bounds keep the comparison below from passing on a battle in which hardly anything
  // happened.
  EXPECT_GT(file->inputs.size(), 20u);
  ASSERT_GT(recorded.size(), 100u);

  replay::PlayResult result;
  expectSameSteps(replayed(*file, result), recorded);
  EXPECT_TRUE(result.sameOutcome);
  EXPECT_EQ(result.outcome, replay::Outcome::Won);
  EXPECT_EQ(result.frames, file->endFrame);
  // One state is taken per step, so equal counts show that the player neither skipped nor added
  // one.
  EXPECT_EQ(result.steps, static_cast<std::int64_t>(recorded.size()));

  // The seed is what makes it the same battle: another one sends other zombies down other rows.
  file->seed += 1;
  // Profile and touches stay the same and only the seed goes from 2024 to 2025. One differing step
  // is enough to make the lists unequal.
  EXPECT_NE(replayed(*file, result), recorded);
}

TEST_F(ReplayRoundTripTest, TheFirstBattleWithItsTutorialAndADefenceStageReplayToo) {
  // Only the two values a replay header must have; the rest is left to the store's defaults, as on
  // a fresh profile.
  const std::vector<StoreValue> firstBattle{{"h", ValueType::Int, 0, 0},
                                            {"b", ValueType::Int, 1, 0}};
  const std::vector<StoreValue> defence{{"h", ValueType::Int, 1, 0},
                                        {"b", ValueType::Int, 2, 0},
                                        {"g", ValueType::Int, 2, 0},
                                        {"x", ValueType::Int, 5, 0}};
  // Goes over pointers, so that the address tells which profile is running and can name it in a
  // failure.
  for (const auto* profile : {&firstBattle, &defence}) {
    SCOPED_TRACE(profile == &firstBattle ? "first battle" : "defence stage");
    // A new folder for each profile, so the second never reads the first one's file.
    enginetest::TempDir dir;
    std::vector<StepState> recorded;
    record(*profile, dir.file("battle.replay"), recorded);
    std::string error;
    const std::optional<replay::ReplayFile> file =
        replay::loadReplay(dir.file("battle.replay"), error);
    ASSERT_TRUE(file) << error;
    replay::PlayResult result;
    expectSameSteps(replayed(*file, result), recorded);
    // How these battles end is not fixed here; the replay must only end as its recording did.
    EXPECT_TRUE(result.sameOutcome) << replay::outcomeName(result.outcome);
  }
}

}  // namespace
