// Energy, the purchase bar, the General and the energy purchase, through touches on the
// buttons' design positions.
#include <gtest/gtest.h>

#include "battle/units/object_buy.h"
#include "battle/units/object_castle.h"
#include "eng/director.h"
#include "shell/control_data.h"
#include "support/battle_ui_fixture.h"

// The battle is read through its snapshot and touched through its buttons. Energy (and the
// General's charge) are set directly where a test needs an amount that the income would take
// a minute or more of battle to reach.
namespace {

class EconomyTest : public BattleUiFixture {};

class BuyEachKind : public EconomyTest, public ::testing::WithParamInterface<int> {};

TEST_P(BuyEachKind, ExactlyThePriceBuysTheSoldierAndGreysTheBarNextStep) {
  const int kind = GetParam();
  ScenePlay& battle = quietBattle();
  battle.varEnergy = 100;
  steps(1);
  ObjectBuy* button = battle.arrObjectBuy[static_cast<std::size_t>(kind)];
  EXPECT_TRUE(button->isEnable);

  runner().tap(buyButton(kind));
  EXPECT_EQ(now().energy, 0);
  EXPECT_EQ(soldiers(kind), 1);
  EXPECT_EQ(soldiers(), 1);
  EXPECT_GT(button->spriteEffect->getNumberOfRunningActions(), 0u);
  steps(1);
  EXPECT_EQ(battle.labelEnergy->getString(), "0");
  EXPECT_FALSE(button->isEnable);
  EXPECT_EQ(button->getColor(), (eng::Color3B{166, 166, 166}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BuyEachKind, ::testing::Range(0, 5));

TEST_F(EconomyTest, OneEnergyShortBuysNothingAndTheButtonTurnsWhiteWhenAffordable) {
  ScenePlay& battle = quietBattle();
  battle.varEnergy = 99;
  steps(1);
  press(buyButton(2));
  EXPECT_EQ(now().energy, 99);
  EXPECT_EQ(soldiers(), 0);
  EXPECT_FALSE(battle.arrObjectBuy[2]->isEnable);
  battle.varEnergy = 100;
  steps(1);
  EXPECT_TRUE(battle.arrObjectBuy[2]->isEnable);
  EXPECT_EQ(battle.arrObjectBuy[2]->getColor(), eng::Color3B::white());
}

TEST_F(EconomyTest, ASecondTouchWithinATenthOfASecondIsNotTaken) {
  ScenePlay& battle = quietBattle();
  battle.varEnergy = 1000;
  // Frames are 0.025 s and a battle step 0.05 s: the touches of the next two frames fall
  // within 0.1 s of the first one, whichever frame of a step it came in.
  runner().tap(buyButton(0));
  runner().tap(buyButton(0));
  runner().tap(buyButton(0));
  EXPECT_EQ(soldiers(), 1);
  EXPECT_EQ(now().energy, 900);
  runner().step(1);
  runner().tap(buyButton(0));  // 0.1 s after the first: two steps have run
  EXPECT_EQ(soldiers(), 2);
  EXPECT_EQ(now().energy, 800);
}

TEST_F(EconomyTest, TheGeneralNeedsSixtySecondsOfChargeAndCostsMoreEachTime) {
  store().setIntegerForKey("z", 300 + 500 + 700);
  ScenePlay& battle = quietBattle();
  hardenGate();  // three Generals would otherwise win the battle, which stops the charge
  EXPECT_EQ(battle.labelCostGeneral->getString(), "300");
  steps(1190);  // 59.5 s
  press(kGeneral);
  EXPECT_EQ(soldiers(5), 0);
  EXPECT_EQ(ControlData::varMoneyGame, 1500);

  const std::pair<int, const char*> purchases[] = {{1200, "500"}, {700, "700"}, {0, "900"}};
  for (const auto& [coinsLeft, nextPrice] : purchases) {
    ASSERT_TRUE(chargeGeneral());
    press(kGeneral);
    EXPECT_EQ(ControlData::varMoneyGame, coinsLeft);
    EXPECT_EQ(battle.labelCostGeneral->getString(), std::string(nextPrice));
    EXPECT_LT(now().generalCharge, 1.0f);
  }
  EXPECT_EQ(soldiers(5), 3);
  // Coins spent on Generals are stored only when the battle ends or is left.
  EXPECT_EQ(store().getIntegerForKey("z", -1), 1500);
}

TEST_F(EconomyTest, TheGeneralIsRefusedWithoutEnoughCoins) {
  store().setIntegerForKey("z", 299);
  ScenePlay& battle = quietBattle();
  battle.timeGeneral = 60;
  press(kGeneral);
  EXPECT_EQ(soldiers(5), 0);
  EXPECT_EQ(ControlData::varMoneyGame, 299);
  EXPECT_EQ(now().generalCost, 300);
}

TEST_F(EconomyTest, TheChargeBarShowsWholePercentsAndBlinksWhenFull) {
  ScenePlay& battle = quietBattle();
  EXPECT_EQ(battle.progressGeneral->getPercentage(), 100);
  steps(600);                                              // 30 s
  EXPECT_EQ(battle.progressGeneral->getPercentage(), 49);  // a float sum just under 30 s
  ASSERT_TRUE(chargeGeneral());
  EXPECT_EQ(battle.progressGeneral->getPercentage(), 99);
  EXPECT_GT(battle.progressGeneral->getNumberOfRunningActions(), 0u);
}

TEST_F(EconomyTest, EnergyBoughtOncePerBattleForAHundredCoins) {
  store().setIntegerForKey("z", 250);
  ScenePlay& battle = quietBattle();
  runner().tap(kBuyEnergy);
  EXPECT_EQ(now().energy, 1150);
  EXPECT_EQ(ControlData::varMoneyGame, 150);
  EXPECT_EQ(battle.labelMoney->getString(), "150");
  EXPECT_EQ(battle.itemBuyEnergy->getPosition(), (eng::Vec2{-300, 200}));
  steps(3);
  runner().tap(kBuyEnergy);
  EXPECT_EQ(ControlData::varMoneyGame, 150);
  EXPECT_EQ(now().energy, 1150);
  EXPECT_EQ(store().getIntegerForKey("z", -1), 250);  // stored when the battle ends
}

TEST_F(EconomyTest, EnergyPurchaseWithoutCoinsShowsNotEnoughMoney) {
  store().setIntegerForKey("z", 99);
  ScenePlay& battle = quietBattle();
  runner().tap(kBuyEnergy);
  EXPECT_EQ(now().energy, 150);
  EXPECT_EQ(ControlData::varMoneyGame, 99);
  EXPECT_EQ(battle.itemBuyEnergy->getPosition(), (eng::Vec2{215, 190}));
  runner().step(1);
  EXPECT_NE(runner().findText("Not enough money"), nullptr);
  seconds(1.5);
  EXPECT_EQ(runner().findText("Not enough money"), nullptr);
}

TEST_F(EconomyTest, EnergyPurchaseRefusedWhilePausedOrOnceACastleFell) {
  store().setIntegerForKey("z", 1000);
  quietBattle();
  press(kPause);
  ASSERT_TRUE(now().isPaused);
  runner().tap(kBuyEnergy);  // the battle menu lies under the panel, within reach
  EXPECT_EQ(now().energy, 150);
  press(kClose);
  fellBase();
  runner().tap(kBuyEnergy);
  EXPECT_EQ(now().energy, 150);
  EXPECT_EQ(ControlData::varMoneyGame, 1000);
}

TEST_F(EconomyTest, NothingIsSoldOnceADefenceStageIsWonNotEvenUnderTheRewardPanel) {
  store().setIntegerForKey("z", 5000);
  ScenePlay& battle = openBattle(1, kQuietLevel);
  battle.varEnergy = 1000;
  battle.isDefenseWin = true;  // the stage's last zombie has just died; both castles stand
  press(kBuyEnergy);
  press(kLeader);
  press(buyButton(0));
  EXPECT_EQ(ControlData::varMoneyGame, 5000);
  EXPECT_EQ(now().energy, 1000);
  EXPECT_FALSE(now().isSkillLeader);
  EXPECT_EQ(soldiers(), 0);
  seconds(6.5);
  ASSERT_TRUE(now().isRewardShown);
  press(kBuyEnergy);  // beside the panel, still within reach
  EXPECT_EQ(ControlData::varMoneyGame, 5000);
  EXPECT_EQ(battle.itemBuyEnergy->getPosition(), (eng::Vec2{215, 190}));
  const int reward = now().rewardCoins;
  press(kClaim);
  EXPECT_EQ(ControlData::varMoneyGame, 5000 + reward);
}

TEST_F(EconomyTest, IncomeIsPaidOnlyOnceFourSecondsAreExceeded) {
  ScenePlay& battle = quietBattle();
  ASSERT_EQ(battle.timeEnergy, 0.0f);
  ASSERT_EQ(battle.varEnergyAdd, 150);
  auto& director = runner().director();
  const eng::Micros frame = director.getAnimationInterval();
  director.setAnimationInterval(4.0);  // one battle step of exactly 4 s
  runner().step(1);
  director.setAnimationInterval(static_cast<double>(frame) / 1e6);
  EXPECT_EQ(battle.timeEnergy, 4.0f);
  EXPECT_EQ(now().energy, 150);
  steps(1);
  EXPECT_EQ(now().energy, 300);
  EXPECT_EQ(battle.labelEnergy->getString(), "300");
  EXPECT_NEAR(battle.timeEnergy, 0.05f, 1e-5);
  EXPECT_EQ(battle.labelEnergyAdd->getString(), "+150");
  EXPECT_EQ(battle.labelEnergyAdd->getOpacity(), 255);
}

TEST_F(EconomyTest, ALongStepPaysOneIncomeAndKeepsTheRest) {
  ScenePlay& battle = quietBattle();
  auto& director = runner().director();
  const eng::Micros frame = director.getAnimationInterval();
  director.setAnimationInterval(9.0);
  runner().step(1);
  director.setAnimationInterval(static_cast<double>(frame) / 1e6);
  EXPECT_EQ(now().energy, 300);
  EXPECT_FLOAT_EQ(battle.timeEnergy, 5.0f);
}

TEST_F(EconomyTest, ADefenceStageStartsWithTheStageEnergyAndEarnsNoIncome) {
  openBattle(1, 1);  // stage 1 starts with 1000 energy
  EXPECT_EQ(now().energy, 1000);
  seconds(10);
  ASSERT_FALSE(now().isDefenceWon);
  EXPECT_EQ(now().energy, 1000);
}

}  // namespace
