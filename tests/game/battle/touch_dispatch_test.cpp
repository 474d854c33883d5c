// Where a touch on the battle goes, by the match state: real touches at the buttons' design
// positions on a quiet battle.
#include <gtest/gtest.h>

#include "support/battle_fixture.h"

namespace {

// Sends touches at the purchase buttons of a started battle and reads the outcome from the
// battle's own fields: the soldiers present, the energy left, the debounce flag and the tutorial
// node. Tests set the state they need after startBattle, except the stored tutorial flag, which
// must be there before it. Touches close together need steps between them, or the debounce
// swallows the second.
class TouchDispatchTest : public BattleFixture {
 protected:
  void touchBuy(int kind) { touch(385.0f + 170.0f * static_cast<float>(kind), 190); }
  int soldiers() const {
    int n = 0;
    for (const ObjectRobot* r : battle->arrRobot) n += r->isExits();
    return n;
  }
};

enum class State { Running, Paused, AutoMode, Loading };

struct DispatchCase {
  const char* name;
  State state;
  bool bought;
};

class DispatchTest : public TouchDispatchTest,
                     public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTest, APurchaseButtonBuysOnlyInALiveBattleWithoutAutoMode) {
  const DispatchCase& c = GetParam();
  startBattle();
  // Enough for one purchase at 100, so a sale shows as 150 - 100 = 50 and a refusal leaves 150.
  battle->varEnergy = 150;
  battle->timeBornRobot = -1000;  // no auto-buy tick during the test
  if (c.state == State::Paused) battle->layerPause->setVisible(true);
  if (c.state == State::AutoMode) battle->isAutoPlay = true;
  if (c.state == State::Loading) battle->isLoadGames = true;
  touchBuy(2);
  EXPECT_EQ(soldiers(), c.bought ? 1 : 0);
  EXPECT_EQ(battle->varEnergy, c.bought ? 50 : 150);
  // A touch that was taken starts the debounce; one ignored while loading does not.
  EXPECT_EQ(battle->isTouchReady, c.state == State::Loading);
}

INSTANTIATE_TEST_SUITE_P(States, DispatchTest,
                         ::testing::Values(DispatchCase{"Running", State::Running, true},
                                           DispatchCase{"Paused", State::Paused, false},
                                           DispatchCase{"AutoMode", State::AutoMode, false},
                                           DispatchCase{"Loading", State::Loading, false}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(TouchDispatchTest, TheTutorialWaitsForTheFirstButtonOnly) {
  store().setBoolForKey("m6", true);
  startBattle();
  ASSERT_TRUE(battle->isTutorialPlay);
  touchBuy(1);
  EXPECT_TRUE(battle->isTutorialPlay);
  EXPECT_EQ(soldiers(), 0);
  // Three steps of 0.05 s outlast the 0.1 s debounce, so the next touch cannot be dropped because
  // of the one before.
  steps(3);
  touchBuy(0);
  EXPECT_FALSE(battle->isTutorialPlay);
  // The default is true, so false can only come from a value stored when the tutorial ended.
  EXPECT_FALSE(store().getBoolForKey("m6", true));
  EXPECT_EQ(battle->nodeTutorial, nullptr);
  ASSERT_EQ(soldiers(), 1);
  EXPECT_EQ(battle->arrRobot[0]->kindRobot, 0);
}

TEST_F(TouchDispatchTest, ATouchOutsideEveryButtonDoesNothingButIsStillDebounced) {
  startBattle();
  // Energy for five purchases, so a missing soldier cannot be blamed on the price.
  battle->varEnergy = 500;
  touch(640, 600);
  EXPECT_EQ(soldiers(), 0);
  EXPECT_FALSE(battle->isTouchReady);
  touchBuy(0);  // within 0.1 s of the first
  EXPECT_EQ(soldiers(), 0);
  steps(3);
  touchBuy(0);
  EXPECT_EQ(soldiers(), 1);
}

}  // namespace
