// Whole battles played headless from a fixture level file, with soldiers bought on a script
// through real touches on the purchase buttons: one won at the gate, one lost at the base.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_face.h"
#include "scenes/load/scene_load.h"
#include "scenes/map/scene_maps.h"
#include "shell/battle_random.h"
#include "shell/control_data.h"
#include "support/battle_fixture.h"

namespace {

class ScriptedBattleTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    seedBattleRandom(2024);
  }

  /// Every `period` steps touches the next purchase button of the script, until done() or
  /// the step limit; the number of soldiers the touches bought.
  template <class Done>
  int play(const std::vector<int>& script, int period, int limit, Done done) {
    int bought = 0;
    for (int n = 0, next = 0; n < limit && !done(); ++n) {
      if (n % period == 0) {
        const int energy = now().energy;
        const int kind = script[static_cast<std::size_t>(next++) % script.size()];
        touch(385.0f + 170.0f * static_cast<float>(kind), 190);
        if (now().energy == energy - 100) ++bought;
      }
      steps(1);
    }
    return bought;
  }
  battle::BattleSnapshot now() const { return battle::snapshot(*battle); }
  bool gateDown() const { return now().castleGate < 1; }
  bool baseDown() const { return now().castleBase < 1; }
  /// Steps until the ending has been applied (the finished-battle counter moved).
  bool runEnding() {
    const int finished = ControlData::varNumRate;
    return stepsUntil([&] { return ControlData::varNumRate != finished; }, 200) > 0;
  }
};

TEST_F(ScriptedBattleTest, SoldiersBoughtOnAScriptBringTheGateDown) {
  store().setIntegerForKey("x", 2);
  store().setIntegerForKey("z", 200);
  ControlData::varMoneyGame = 200;
  startBattle(0, 2);
  ASSERT_EQ(battle->arrWaveFirst[3], (WaveRecord{30, 0, 4}));
  const int bought = play({1, 1, 2, 1, 0, 1, 3, 1}, 40, 20 * 300, [&] { return gateDown(); });
  ASSERT_TRUE(gateDown());
  EXPECT_FALSE(baseDown());
  EXPECT_GE(bought, 5);
  EXPECT_GT(now().waveSecond + now().indexWaveFirst, 0);

  const int rate = ControlData::varNumRate;
  ASSERT_TRUE(runEnding());
  EXPECT_EQ(ControlData::varNumRate, rate + 1);
  EXPECT_TRUE(now().isRewardShown);
  EXPECT_GE(ControlData::varMoneyGame, 200);
  EXPECT_EQ(store().getIntegerForKey("z", -1), ControlData::varMoneyGame);
  EXPECT_EQ(store().getIntegerForKey("x", -1), 3);
  EXPECT_TRUE(SceneMaps::isNextMaps);
}

TEST_F(ScriptedBattleTest, WhenTheBaseFallsOnlyTheCoinsAreStored) {
  store().setIntegerForKey("x", 5);
  startBattle(0, 902);
  ControlData::varMoneyGame = 321;
  const int bought = play({0, 0, 4}, 60, 20 * 300, [&] { return baseDown(); });
  ASSERT_TRUE(baseDown());
  EXPECT_GE(bought, 2);
  const std::map<std::string, eng::MemoryStore::Value> before = store().values();
  ASSERT_TRUE(runEnding());
  steps(1);
  EXPECT_NE(ScenePlay::running(), battle);
  EXPECT_FALSE(SceneLoad::isClearMaps);
  EXPECT_FALSE(SceneMaps::isNextMaps);

  std::map<std::string, eng::MemoryStore::Value> after = store().values();
  ASSERT_EQ(after.count("z"), 1u);
  EXPECT_EQ(std::get<std::int32_t>(after["z"]), ControlData::varMoneyGame);
  after.erase("z");
  std::map<std::string, eng::MemoryStore::Value> expected = before;
  expected.erase("z");
  EXPECT_EQ(after, expected);
}

}  // namespace
