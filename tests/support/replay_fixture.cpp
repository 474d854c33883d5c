/// @file replay_fixture.cpp Step states and a recorded battle for the replay tests.
#include "support/replay_fixture.h"

#include <cstdlib>

#include "harness/headless_battle.h"
#include "replay/recorder.h"
#include "shell/battle_random.h"
#include "shell/control_data.h"

namespace replaytest {
namespace {

using replay::StoreValue;
using replay::ValueType;

// Places the battle script below taps. They must match where the battle puts its controls, or the
// taps miss and the play changes.
constexpr eng::Vec2 kPause{40, 730};
constexpr eng::Vec2 kClose{980, 460};
constexpr eng::Vec2 kClaim{820, 210};
constexpr eng::Vec2 kSpeed{840, 666};

// Kinds stand 170 apart: kind 0 is at x = 385 and kind 4 at x = 1065.
eng::Vec2 buyButton(int kind) {
  return {385.0f + 170.0f * static_cast<float>(kind), 190.0f};
}

}  // namespace

std::vector<StoreValue> strongProfile() {
  std::vector<StoreValue> v{{"h", ValueType::Int, 0, 0},
                            {"b", ValueType::Int, 1, 0},
                            {"z", ValueType::Int, 900, 0},
                            {"m6", ValueType::Bool, 0, 0}};
  for (const char* item : {"c0", "c1", "c2", "c3", "c8"}) v.push_back({item, ValueType::Int, 6, 0});
  return v;
}

ReplayTest::ReplayTest() {
  // gtest makes a new fixture for each test, so every test starts from the same battle seed.
  seedBattleRandom(1);
}

void ReplayTest::record(const std::vector<StoreValue>& profile, const std::string& path,
                        std::vector<StepState>& steps) {
  replay::Recorder recorder({path, 2024u});
  // Declared after the recorder, so it ends first and the recorder outlives its time as observer.
  replay::ObserverScope scope(&recorder);
  recordBattle(profile, steps);
  EXPECT_EQ(recorder.battles(), 1);
}

void ReplayTest::recordBattle(const std::vector<StoreValue>& profile,
                              std::vector<StepState>& steps) {
  replay::HeadlessBattle game(TV_ASSET_DIR, profile);
  std::string error;
  ASSERT_TRUE(game.open(error)) << error;
  replay::StepWatch watch([&steps](const ScenePlay& p) { steps.push_back(stateOf(p)); });
  eng::headless::HeadlessPlatform& touch = game.runner().platform();
  int bought = 0;
  // Ends when the battle is gone, or at kMaxFrames if it never finishes.
  for (int frame = 0; frame < kMaxFrames && game.battle(); ++frame) {
    // Taken before the step, so each choice rests on the state the previous frame left.
    const battle::BattleSnapshot now = battle::snapshot(*game.battle());
    // The fixed frames take precedence: 200 is also a multiple of 20, but it gets the speed tap
    // and no purchase.
    if (frame == 200 || frame == 520 || frame == 700) {
      touch.tap(kSpeed);  // x2 on, off, and on until the gate falls
    } else if (frame == 300) {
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
    } else if (now.isRewardShown && frame % 20 == 0) {
      touch.tap(kClaim);
    } else if (frame % 20 == 0 && now.energy >= 100 && now.isSetUp) {
      // Goes through kinds 0 to 4 and round again. The counter rises with each tap, whether or not
      // the purchase succeeds.
      touch.tap(buyButton(bought++ % 5));
    }
    game.runner().step(1);
    watch.afterFrame();
  }
}

void ReplayTest::expectSameSteps(const std::vector<StepState>& got,
                                 const std::vector<StepState>& want) {
  // Must stop the comparison on unequal lengths, as the loop indexes got by the size of want.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    ASSERT_EQ(got[i], want[i]) << "first difference at step " << i;
  }
}

}  // namespace replaytest
