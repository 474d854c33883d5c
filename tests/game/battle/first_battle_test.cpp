// A fresh profile plays level 1 from the tutorial touch to the claim of the reward, buying its
// soldiers through touches on the purchase bar.
#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/units/object_castle.h"
#include "scenes/map/scene_maps.h"
#include "shell/battle_random.h"
#include "shell/control_data.h"
#include "support/battle_ui_fixture.h"

namespace {

class FirstBattleTest : public BattleUiFixture {};

TEST_F(FirstBattleTest, LevelOneFromTheTutorialTouchToTheClaim) {
  seedBattleRandom(11);
  store().setBoolForKey("m6", true);  // as a fresh profile has it
  openBattle(0, 1);
  ASSERT_TRUE(now().isTutorial);
  EXPECT_EQ(ControlData::varMoneyGame, 200);

  press(buyButton(0));
  ASSERT_FALSE(now().isTutorial);
  EXPECT_FALSE(store().getBoolForKey("m6", true));

  // Ten minutes at most: a soldier of the next kind whenever the energy allows.
  int kind = 1;
  for (int step = 0; step < 12000 && now().castleGate >= 1; ++step) {
    ASSERT_GE(now().castleBase, 1) << "the base fell at step " << step;
    if (now().energy >= 100 && now().isTouchReady) {
      runner().tap(buyButton(kind));
      kind = (kind + 1) % 5;
      runner().step(1);
    } else {
      steps(1);
    }
  }
  ASSERT_LT(now().castleGate, 1) << "the gate still stands";
  // Nothing is stored until the ending is over.
  EXPECT_EQ(store().getIntegerForKey("x", 1), 1);

  seconds(6.1);
  ASSERT_TRUE(now().isRewardShown);
  const int earned = ControlData::varMoneyGame;
  EXPECT_GT(earned, 200);  // kills pay a coin now and then
  EXPECT_EQ(store().getIntegerForKey("z", -1), earned);
  EXPECT_EQ(store().getIntegerForKey("x", -1), 2);
  EXPECT_TRUE(SceneMaps::isNextMaps);
  EXPECT_EQ(ControlData::varNumRate, 1);
  EXPECT_FALSE(store().getBoolForKey("k01", true));
  EXPECT_EQ(now().rewardCoins, 132);

  seconds(0.5);
  runner().tap(kClaim);
  EXPECT_EQ(ControlData::varMoneyGame, earned + 132);
  EXPECT_EQ(store().getIntegerForKey("z", -1), earned + 132);
  ASSERT_GT(stepUntil<SceneMaps>(400), 0);
  EXPECT_EQ(store().getIntegerForKey("x", -1), 2);
  EXPECT_FALSE(store().getBoolForKey("m6", true));
}

}  // namespace
