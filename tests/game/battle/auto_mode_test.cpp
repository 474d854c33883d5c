// Auto mode: the switch, the purchases every 0.3 s while energy lasts, the purchase buttons
// that neither react nor change colour, and the General that then needs energy as well.
#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/units/object_buy.h"
#include "shell/battle_random.h"
#include "shell/control_data.h"
#include "support/battle_ui_fixture.h"

// The battle is read through its snapshot and touched through its buttons. Energy (and the
// General's charge) are set directly where a test needs an amount that the income would take
// a minute or more of battle to reach.
namespace {

class AutoModeTest : public BattleUiFixture {
 protected:
  void SetUp() override {
    BattleUiFixture::SetUp();
    seedBattleRandom(7);
  }

  /// Runs steps until the auto-buy tick has just fired, so the next tick is at least four
  /// steps away.
  void justAfterTick() {
    for (int n = 0; n < 8 && !(play().timeBornRobot < 0.1f); ++n) steps(1);
    ASSERT_LT(play().timeBornRobot, 0.1f);
  }
};

TEST_F(AutoModeTest, TheSwitchShowsItsStateAndTogglesAtEachTouch) {
  ScenePlay& battle = quietBattle();
  EXPECT_FALSE(now().isAutoPlay);
  EXPECT_EQ(battle.buttonAuto->getFileName(), "play/auto_off.png");
  EXPECT_EQ(battle.buttonAuto->getPosition(), (eng::Vec2{840, 720}));
  press(kAuto);
  EXPECT_TRUE(now().isAutoPlay);
  EXPECT_EQ(battle.buttonAuto->getFileName(), "play/auto_on.png");
  press(kAuto);
  EXPECT_FALSE(now().isAutoPlay);
  EXPECT_EQ(battle.buttonAuto->getFileName(), "play/auto_off.png");
}

TEST_F(AutoModeTest, BuysOneSoldierEveryThirdOfASecondWhileEnergyLasts) {
  ScenePlay& battle = quietBattle();
  battle.varEnergy = 250;
  justAfterTick();
  press(kAuto);  // three steps
  steps(2);      // still before the next tick
  EXPECT_EQ(soldiers(), 0);
  steps(1);  // six steps after the last tick: 6 x 0.05 exceeds 0.3
  EXPECT_EQ(soldiers(), 1);
  EXPECT_EQ(now().energy, 150);
  steps(5);
  EXPECT_EQ(soldiers(), 1);
  steps(1);
  EXPECT_EQ(soldiers(), 2);
  EXPECT_EQ(now().energy, 50);
  steps(30);
  EXPECT_EQ(soldiers(), 2);
  EXPECT_EQ(now().energy, 50);
}

TEST_F(AutoModeTest, TheIncomeStartsThePurchasesAgain) {
  ScenePlay& battle = quietBattle();
  battle.varEnergy = 0;
  press(kAuto);
  ASSERT_TRUE(now().isAutoPlay);
  seconds(3.5);
  EXPECT_EQ(soldiers(), 0);
  seconds(2.0);  // the income of 150 came at 4 s
  EXPECT_EQ(soldiers(), 1);
  EXPECT_EQ(now().energy, 50);
}

TEST_F(AutoModeTest, EveryKindIsDrawn) {
  ScenePlay& battle = quietBattle();
  battle.varEnergy = 2500;
  press(kAuto);
  seconds(7.6);
  EXPECT_GE(soldiers(), 25);
  for (int kind = 0; kind < 5; ++kind) EXPECT_GT(soldiers(kind), 0) << "kind " << kind;
  EXPECT_EQ(soldiers(5), 0);
}

TEST_F(AutoModeTest, PurchaseButtonsIgnoreTouchesAndKeepTheirColourUntilSwitchedOff) {
  ScenePlay& battle = quietBattle();
  battle.varEnergy = 100;
  steps(1);
  press(kAuto);
  seconds(0.5);
  ASSERT_EQ(soldiers(), 1);
  ASSERT_EQ(now().energy, 0);
  for (const ObjectBuy* button : battle.arrObjectBuy) {
    EXPECT_TRUE(button->isEnable);
    EXPECT_EQ(button->getColor(), eng::Color3B::white());
  }

  justAfterTick();
  battle.varEnergy = 1000;
  press(buyButton(2));  // three steps: the next tick is further away
  EXPECT_EQ(now().energy, 1000);
  EXPECT_EQ(soldiers(), 1);

  press(kAuto);  // off: touches buy again at once, the colours follow the energy
  const int kindTwo = soldiers(2);
  battle.varEnergy = 100;
  runner().tap(buyButton(2));
  EXPECT_EQ(soldiers(2), kindTwo + 1);
  EXPECT_EQ(now().energy, 0);
  steps(1);
  for (const ObjectBuy* button : battle.arrObjectBuy) {
    EXPECT_FALSE(button->isEnable);
    EXPECT_EQ(button->getColor(), (eng::Color3B{166, 166, 166}));
  }
}

TEST_F(AutoModeTest, TheGeneralNeedsAHundredEnergyInAutoMode) {
  store().setIntegerForKey("z", 1000);
  ScenePlay& battle = quietBattle();
  press(kAuto);
  battle.timeGeneral = 60;
  justAfterTick();
  battle.varEnergy = 99;
  runner().tap(kGeneral);
  EXPECT_EQ(soldiers(5), 0);
  EXPECT_EQ(ControlData::varMoneyGame, 1000);

  steps(3);
  justAfterTick();
  battle.varEnergy = 100;
  runner().tap(kGeneral);
  EXPECT_EQ(soldiers(5), 1);
  EXPECT_EQ(ControlData::varMoneyGame, 700);
  EXPECT_EQ(now().energy, 100);  // the General costs coins only
}

}  // namespace
