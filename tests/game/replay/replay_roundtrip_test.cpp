#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/scene_play.h"
#include "battle/units/object_castle.h"
#include "battle/units/object_robot.h"
#include "battle/units/object_zombie.h"
#include "replay/headless_battle.h"
#include "replay/recorder.h"
#include "replay/replay_player.h"
#include "shell/control_data.h"
#include "support/temp_dir.h"

namespace {

using replay::StoreValue;
using replay::ValueType;

/// side, slot, kind, status, column, row, hit points
using UnitState = std::tuple<int, int, int, int, float, float, int>;

struct StepState {
  int energy, coins, base, gate;
  std::vector<UnitState> units;
  bool operator==(const StepState&) const = default;
};

StepState stateOf(const ScenePlay& play) {
  StepState s{play.varEnergy,
              ControlData::varMoneyGame,
              play.castleRobot->varBlood,
              play.castleZombie->varBlood,
              {}};
  for (int slot = 0; slot < ScenePlay::POOL; ++slot) {
    const ObjectRobot* r = play.arrRobot[static_cast<std::size_t>(slot)];
    if (r->isExits()) {
      s.units.emplace_back(0, slot, r->kindRobot, r->varStatus, r->posMatrix.x, r->posMatrix.y,
                           r->varBlood);
    }
    const ObjectZombie* z = play.arrZombie[static_cast<std::size_t>(slot)];
    if (z->isExits()) {
      s.units.emplace_back(1, slot, z->kindZombie, z->varStatus, z->posMatrix.x, z->posMatrix.y,
                           z->varBlood);
    }
  }
  return s;
}

constexpr eng::Vec2 kPause{40, 730};
constexpr eng::Vec2 kClose{980, 460};
constexpr eng::Vec2 kClaim{820, 210};
constexpr int kMaxFrames = 8000;

eng::Vec2 buyButton(int kind) {
  return {385.0f + 170.0f * static_cast<float>(kind), 190.0f};
}

class ReplayRoundTripTest : public ::testing::Test {
 protected:
  ReplayRoundTripTest() { std::srand(1); }

  /// Level 1 with stronger soldiers, so that the scripted player wins it in a few minutes.
  static std::vector<StoreValue> strongProfile() {
    std::vector<StoreValue> v{{"h", ValueType::Int, 0, 0},
                              {"b", ValueType::Int, 1, 0},
                              {"z", ValueType::Int, 900, 0},
                              {"m6", ValueType::Bool, 0, 0}};
    for (const char* item : {"c0", "c1", "c2", "c3", "c8"}) {
      v.push_back({item, ValueType::Int, 6, 0});
    }
    return v;
  }

  /// Records a battle into path; its per-step states go to steps.
  void record(const std::vector<StoreValue>& profile, const std::string& path,
              std::vector<StepState>& steps) {
    replay::Recorder recorder({path, 2024u});
    replay::ObserverScope scope(&recorder);
    recordBattle(profile, steps);
    EXPECT_EQ(recorder.battles(), 1);
  }

  static std::vector<StepState> replayed(const replay::ReplayFile& file,
                                         replay::PlayResult& result) {
    std::vector<StepState> steps;
    replay::PlayOptions options;
    options.assetDir = TV_ASSET_DIR;
    options.onStep = [&steps](const ScenePlay& p) { steps.push_back(stateOf(p)); };
    result = replay::playReplay(file, options);
    EXPECT_TRUE(result.ok) << result.error;
    return steps;
  }

  static void expectSameSteps(const std::vector<StepState>& got,
                              const std::vector<StepState>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      ASSERT_EQ(got[i], want[i]) << "first difference at step " << i;
    }
  }

  /// Plays a battle on the headless back end with real touches: a soldier bought every half
  /// second while energy lasts (the kinds in turn), a pause and its close, a drag and the back
  /// key; once won, the reward is claimed, which leaves the battle.
  void recordBattle(const std::vector<StoreValue>& profile, std::vector<StepState>& steps) {
    replay::HeadlessBattle game(TV_ASSET_DIR, profile);
    std::string error;
    ASSERT_TRUE(game.open(error)) << error;
    replay::StepWatch watch([&steps](const ScenePlay& p) { steps.push_back(stateOf(p)); });
    eng::headless::HeadlessPlatform& touch = game.runner().platform();
    int bought = 0;
    for (int frame = 0; frame < kMaxFrames && game.battle(); ++frame) {
      const ScenePlay& play = *game.battle();
      if (frame == 300) {
        touch.touchDown({600, 500});
        touch.touchMove({640, 520});
        touch.touchUp({660, 530});
      } else if (frame == 400) {
        touch.tap(kPause);
      } else if (frame == 440) {
        touch.tap(kClose);
      } else if (frame == 600) {
        touch.backKey();
      } else if (frame == 650) {
        touch.tap(kClose);
      } else if (play.isShowReward && frame % 20 == 0) {
        touch.tap(kClaim);
      } else if (frame % 20 == 0 && play.varEnergy >= 100 && !play.isLoadGames) {
        touch.tap(buyButton(bought++ % 5));
      }
      game.runner().step(1);
      watch.afterFrame();
    }
  }
};

TEST_F(ReplayRoundTripTest, AReplayGoesStepForStepAsTheRecordedBattle) {
  enginetest::TempDir dir;
  const std::string path = dir.file("battle.replay");
  std::vector<StepState> recorded;
  record(strongProfile(), path, recorded);
  std::string error;
  std::optional<replay::ReplayFile> file = replay::loadReplay(path, error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->seed, 2024u);
  EXPECT_EQ(file->outcome, replay::Outcome::Won);
  EXPECT_LT(file->endFrame, kMaxFrames) << "the reward was never claimed";
  EXPECT_GT(file->inputs.size(), 20u);
  ASSERT_GT(recorded.size(), 100u);

  replay::PlayResult result;
  expectSameSteps(replayed(*file, result), recorded);
  EXPECT_TRUE(result.sameOutcome);
  EXPECT_EQ(result.outcome, replay::Outcome::Won);
  EXPECT_EQ(result.frames, file->endFrame);
  EXPECT_EQ(result.steps, static_cast<std::int64_t>(recorded.size()));

  // The seed is what makes it the same battle: another one sends other zombies down other rows.
  file->seed += 1;
  EXPECT_NE(replayed(*file, result), recorded);
}

TEST_F(ReplayRoundTripTest, TheFirstBattleWithItsTutorialAndADefenceStageReplayToo) {
  const std::vector<StoreValue> firstBattle{{"h", ValueType::Int, 0, 0},
                                            {"b", ValueType::Int, 1, 0}};
  const std::vector<StoreValue> defence{{"h", ValueType::Int, 1, 0},
                                        {"b", ValueType::Int, 2, 0},
                                        {"g", ValueType::Int, 2, 0},
                                        {"x", ValueType::Int, 5, 0}};
  for (const auto* profile : {&firstBattle, &defence}) {
    SCOPED_TRACE(profile == &firstBattle ? "first battle" : "defence stage");
    enginetest::TempDir dir;
    std::vector<StepState> recorded;
    record(*profile, dir.file("battle.replay"), recorded);
    std::string error;
    const std::optional<replay::ReplayFile> file =
        replay::loadReplay(dir.file("battle.replay"), error);
    ASSERT_TRUE(file) << error;
    replay::PlayResult result;
    expectSameSteps(replayed(*file, result), recorded);
    EXPECT_TRUE(result.sameOutcome) << replay::outcomeName(result.outcome);
  }
}

}  // namespace
