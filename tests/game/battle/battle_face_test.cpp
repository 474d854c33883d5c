/// @file battle_face_test.cpp The battle seen from outside: its snapshot follows what a player
/// sees, and each command is a touch on the battle's own button that its rules take or refuse.
#include "battle/battle_face.h"

#include <gtest/gtest.h>

#include "support/battle_ui_fixture.h"

namespace {

using battle::Command;

// Plays a quiet battle through its public face: give touches the button that commandPoint locates,
// and now takes a fresh snapshot to compare. The result of give tells whether there was a button
// to touch, not whether the rules accepted the command, so acceptance is read from energy, coins
// or units afterwards. Tests that spend coins store them under "z" before starting the battle.
class BattleFaceTest : public BattleUiFixture {};

TEST_F(BattleFaceTest, CommandsTouchTheButtonsThePlayerSees) {
  quietBattle();
  const struct {
    Command command;
    int button;
    eng::Vec2 at;
  } cases[] = {
      {Command::Buy, 0, buyButton(0)}, {Command::Buy, 4, buyButton(4)},
      {Command::General, 0, kGeneral}, {Command::Leader, 0, kLeader},
      {Command::Auto, 0, kAuto},       {Command::BuyEnergy, 0, kBuyEnergy},
      {Command::Pause, 0, kPause},
  };
  for (const auto& c : cases) {
    const std::optional<eng::Vec2> at = battle::commandPoint(play(), c.command, c.button);
    ASSERT_TRUE(at) << static_cast<int>(c.command);
    // A tolerance of 20 on both axes accepts a point on the button that is not its exact centre.
    EXPECT_NEAR(at->x, c.at.x, 20) << static_cast<int>(c.command);
    EXPECT_NEAR(at->y, c.at.y, 20) << static_cast<int>(c.command);
  }
  // No sixth purchase button; the close button only while the pause panel shows.
  EXPECT_FALSE(battle::commandPoint(play(), Command::Buy, 5));
  // An index outside 0 to 4 gives an empty result rather than the point of a neighbouring button.
  EXPECT_FALSE(battle::commandPoint(play(), Command::Buy, -1));
  EXPECT_FALSE(battle::commandPoint(play(), Command::Continue));
}

TEST_F(BattleFaceTest, ThePurchaseButtonsSellWhatTheEnergyPays) {
  quietBattle();
  ASSERT_TRUE(now().isSetUp);
  ASSERT_EQ(now().energy, 150);
  EXPECT_TRUE(give(Command::Buy, 0));  // a Gunner for 100
  EXPECT_EQ(now().energy, 50);
  EXPECT_EQ(now().soldierCount(), 1);
  // True although nothing is sold: the button was there and was touched, but 50 energy does not
  // pay the price of 100.
  EXPECT_TRUE(give(Command::Buy, 0));  // refused: 50 energy
  EXPECT_EQ(now().soldierCount(), 1);
  const battle::UnitView gunner = now().units.front();
  EXPECT_EQ(gunner.side, 'R');
  EXPECT_EQ(gunner.kind, 0);
  EXPECT_GT(gunner.hitPoints, 0);
}

TEST_F(BattleFaceTest, PauseStopsThePurchasesUntilContinue) {
  quietBattle();
  give(Command::Pause);
  ASSERT_TRUE(now().isPaused);
  // The close button has a point now that the panel is visible; without one, the Continue below
  // could not be given.
  ASSERT_TRUE(battle::commandPoint(play(), Command::Continue));
  give(Command::Buy, 0);
  EXPECT_EQ(now().soldierCount(), 0);
  give(Command::Continue);
  EXPECT_FALSE(now().isPaused);
  give(Command::Buy, 0);
  EXPECT_EQ(now().soldierCount(), 1);
}

TEST_F(BattleFaceTest, EnergyIsBoughtOnceWithCoins) {
  store().setIntegerForKey("z", 5000);
  quietBattle();
  // Kept as a copy, because each later call of now describes the battle after the purchase.
  const battle::BattleSnapshot before = now();
  EXPECT_TRUE(give(Command::BuyEnergy));
  EXPECT_LT(now().coins, before.coins);
  EXPECT_GT(now().energy, before.energy);
  // The button has left the screen: there is nothing more to touch.
  EXPECT_FALSE(give(Command::BuyEnergy));
}

TEST_F(BattleFaceTest, TheGeneralWaitsForItsChargeAndAutoModeSwitches) {
  store().setIntegerForKey("z", 5000);
  quietBattle();
  give(Command::General);
  EXPECT_EQ(now().soldierCount(), 0);  // not charged yet
  ASSERT_TRUE(chargeGeneral());
  EXPECT_GE(now().generalCharge, 60);
  const battle::BattleSnapshot charged = now();
  give(Command::General);
  // Cost and coins both come from the snapshot taken before the touch, so the difference is
  // exactly one purchase.
  EXPECT_EQ(now().coins, charged.coins - charged.generalCost);
  bool general = false;
  for (const battle::UnitView& u : now().units) general = general || (u.side == 'R' && u.kind == 5);
  EXPECT_TRUE(general);
  EXPECT_FALSE(now().isAutoPlay);
  give(Command::Auto);
  EXPECT_TRUE(now().isAutoPlay);
}

TEST_F(BattleFaceTest, TheLeaderSkillIsSoldOnce) {
  store().setIntegerForKey("z", 5000);
  quietBattle();
  EXPECT_FALSE(now().isSkillLeader);
  give(Command::Leader);
  EXPECT_TRUE(now().isSkillLeader);
  const int coins = now().coins;
  // The second touch may still find the button; unchanged coins are what show that nothing was
  // sold again.
  give(Command::Leader);
  EXPECT_EQ(now().coins, coins);
}

TEST_F(BattleFaceTest, ADecidedBattleSaysSo) {
  quietBattle();
  EXPECT_FALSE(now().isDecided());
  fellGate();
  steps(1);
  EXPECT_TRUE(now().isDecided());
  EXPECT_LT(now().castleGate, 1);
}

}  // namespace
