// The leader skill: price and factor by Commander level and mode, coins stored at once, and
// the refusals.
#include <gtest/gtest.h>

#include "shell/control_data.h"
#include "support/battle_ui_fixture.h"

namespace {

// Buys the leader skill through its button and checks what a purchase changes: the coins in memory
// and in the store, the damage factor, the button's colour and the leader's skeleton. Level and
// coins go into the store before the battle is opened, because the battle takes its price and
// purse from there. The refusals check that the same values stay as they were.
class LeaderSkillTest : public BattleUiFixture {};

struct LeaderCase {
  int commanderLevel;
  int mode;
  int price;
  float factor;
};

class LeaderPrices : public LeaderSkillTest, public ::testing::WithParamInterface<LeaderCase> {};

TEST_P(LeaderPrices, ExactlyThePriceBuysTheSkillAndStoresTheCoinsAtOnce) {
  const LeaderCase c = GetParam();
  store().setIntegerForKey("c10", c.commanderLevel);
  // Storing exactly the price makes the purse end at 0, so a wrong price fails either way: too
  // high is refused, too low leaves coins.
  store().setIntegerForKey("z", c.price);
  // Stage 1 of defence mode is not quiet, but the purchase comes before its first zombie.
  ScenePlay& battle = openBattle(c.mode, c.mode == 1 ? 1 : kQuietLevel);
  EXPECT_EQ(battle.labelSkillLeader->getString(), std::to_string(c.price));
  EXPECT_EQ(battle.varDamagePercent, 1.0f);

  press(kLeader);
  EXPECT_TRUE(now().isSkillLeader);
  EXPECT_FLOAT_EQ(battle.varDamagePercent, c.factor);
  EXPECT_EQ(ControlData::varMoneyGame, 0);
  EXPECT_EQ(store().getIntegerForKey("z", -1), 0);
  EXPECT_EQ(battle.labelMoney->getString(), "0");
  EXPECT_EQ(battle.spriteSkillLeader->getColor(), (eng::Color3B{166, 166, 166}));
  // The skeleton does not exist until the skill is bought, so it is checked before its animation
  // is read.
  ASSERT_NE(battle.skeletonLeader, nullptr);
  EXPECT_EQ(battle.skeletonLeader->getAnimationName(), "appear");
  seconds(2.1);
  EXPECT_EQ(battle.skeletonLeader->getAnimationName(), "idle");
  EXPECT_EQ(battle.labelSkillLeader->getString(), std::to_string(c.price));
}

// In these rows the price is 500 + 100 x level: 600 at level 1, 1500 at level 10. In mode 0 the
// factor is 1.10 + 0.02 x level, giving 1.12 and 1.30, while mode 1 stays at 1.1 for both levels.
INSTANTIATE_TEST_SUITE_P(ByLevelAndMode, LeaderPrices,
                         ::testing::Values(LeaderCase{1, 0, 600, 1.12f},
                                           LeaderCase{10, 0, 1500, 1.30f},
                                           LeaderCase{1, 1, 600, 1.1f},
                                           LeaderCase{10, 1, 1500, 1.1f}));

TEST_F(LeaderSkillTest, OneCoinShortShowsNotEnoughMoneyAndKeepsTheSkillOnSale) {
  store().setIntegerForKey("z", 599);
  ScenePlay& battle = quietBattle();
  press(kLeader);
  EXPECT_FALSE(now().isSkillLeader);
  EXPECT_EQ(battle.varDamagePercent, 1.0f);
  EXPECT_EQ(ControlData::varMoneyGame, 599);
  EXPECT_NE(runner().findText("Not enough money"), nullptr);
  EXPECT_EQ(battle.skeletonLeader, nullptr);
}

TEST_F(LeaderSkillTest, BoughtOnlyOnce) {
  store().setIntegerForKey("z", 5000);
  quietBattle();
  press(kLeader);
  // A second sale would leave 3800 coins instead of 4400.
  press(kLeader);
  EXPECT_EQ(ControlData::varMoneyGame, 4400);
  EXPECT_EQ(store().getIntegerForKey("z", -1), 4400);
  EXPECT_TRUE(now().isSkillLeader);
}

class LeaderAfterAFall : public LeaderSkillTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LeaderAfterAFall, IsRefusedOnceEitherCastleHasFallen) {
  store().setIntegerForKey("z", 5000);
  ScenePlay& battle = quietBattle();
  // True fells the gate and false the base; 5000 coins rule out the price as the reason for the
  // refusal.
  GetParam() ? fellGate() : fellBase();
  press(kLeader);
  EXPECT_FALSE(now().isSkillLeader);
  EXPECT_EQ(battle.varDamagePercent, 1.0f);
  EXPECT_EQ(ControlData::varMoneyGame, 5000);
  EXPECT_EQ(store().getIntegerForKey("z", -1), 5000);
}

INSTANTIATE_TEST_SUITE_P(GateOrBase, LeaderAfterAFall, ::testing::Bool());

TEST_F(LeaderSkillTest, WorksTheSameInAutoMode) {
  store().setIntegerForKey("z", 600);
  quietBattle();
  press(kAuto);
  ASSERT_TRUE(now().isAutoPlay);
  press(kLeader);
  EXPECT_TRUE(now().isSkillLeader);
  EXPECT_EQ(ControlData::varMoneyGame, 0);
}

}  // namespace
