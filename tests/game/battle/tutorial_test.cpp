// The first battle's tutorial: the frozen field, the hand, the touch on the first purchase
// button that buys the first soldier and ends it for good.
#include <gtest/gtest.h>

#include "shell/control_data.h"
#include "support/battle_ui_fixture.h"

// The battle is read through its snapshot and touched through its buttons. Energy (and the
// General's charge) are set directly where a test needs an amount that the income would take
// a minute or more of battle to reach.
namespace {

class TutorialTest : public BattleUiFixture {};

TEST_F(TutorialTest, TheFirstBattleWaitsFrozenWithTheHandForTheFirstButton) {
  store().setBoolForKey("m6", true);
  store().setIntegerForKey("z", 1000);
  ScenePlay& battle = openBattle(0, 1);  // level 1: its first zombie comes at second 4
  ASSERT_TRUE(now().isTutorial);
  ASSERT_NE(battle.nodeTutorial, nullptr);
  EXPECT_EQ(battle.nodeTutorial->getAnimationName(), "tutorial_06");
  EXPECT_TRUE(battle.nodeTutorial->isLooping());
  EXPECT_EQ(battle.nodeTutorial->getPosition(), (eng::Vec2{640, 384}));
  EXPECT_EQ(battle.nodeTutorial->getLocalZOrder(), 30);

  seconds(8);
  for (const eng::Vec2 p : {buyButton(1), buyButton(4), kAuto, kLeader, kBuyEnergy, kGeneral}) {
    press(p);
  }
  EXPECT_TRUE(now().isTutorial);
  EXPECT_EQ(soldiers(), 0);
  EXPECT_EQ(now().energy, 150);
  EXPECT_EQ(now().generalCharge, 0.0f);
  EXPECT_EQ(now().waveSecond, 0);
  EXPECT_FALSE(now().isAutoPlay);
  EXPECT_FALSE(now().isSkillLeader);
  EXPECT_EQ(ControlData::varMoneyGame, 1000);
  EXPECT_TRUE(store().getBoolForKey("m6", false));

  runner().tap(buyButton(0));
  EXPECT_FALSE(now().isTutorial);
  EXPECT_FALSE(store().getBoolForKey("m6", true));
  EXPECT_EQ(battle.nodeTutorial, nullptr);
  EXPECT_EQ(runner().find("skeleton", "spine/tutorial_hand.json"), nullptr);
  EXPECT_EQ(soldiers(0), 1);
  EXPECT_EQ(now().energy, 50);
  seconds(5);
  EXPECT_GT(now().generalCharge, 4.5f);
  EXPECT_GT(now().waveSecond, 3);
}

TEST_F(TutorialTest, TooLittleEnergyStillEndsTheTutorialButBuysNothing) {
  store().setBoolForKey("m6", true);
  ScenePlay& battle = quietBattle();
  ASSERT_TRUE(now().isTutorial);
  battle.varEnergy = 99;
  runner().tap(buyButton(0));
  EXPECT_FALSE(now().isTutorial);
  EXPECT_FALSE(store().getBoolForKey("m6", true));
  EXPECT_EQ(soldiers(), 0);
  EXPECT_EQ(now().energy, 99);
}

struct ProgressCase {
  int frontier;
  int defenceFrontier;
  bool shown;
};

class TutorialByProgress : public TutorialTest,
                           public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(TutorialByProgress, OnlyAPlayerWhoHasWonNothingSeesTheHand) {
  const ProgressCase c = GetParam();
  store().setBoolForKey("m6", true);
  store().setIntegerForKey("x", c.frontier);
  store().setIntegerForKey("g", c.defenceFrontier);
  ScenePlay& battle = quietBattle();
  EXPECT_EQ(now().isTutorial, c.shown);
  EXPECT_EQ(battle.nodeTutorial != nullptr, c.shown);
  EXPECT_EQ(store().getBoolForKey("m6", false), c.shown);
  if (!c.shown) {
    // Not frozen: the first purchase is an ordinary one.
    press(buyButton(3));
    EXPECT_EQ(soldiers(3), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(FrontierAndStage, TutorialByProgress,
                         ::testing::Values(ProgressCase{1, 1, true}, ProgressCase{2, 1, false},
                                           ProgressCase{1, 2, false}, ProgressCase{46, 9, false}));

TEST_F(TutorialTest, TheHandNeverComesBackInAReplay) {
  store().setBoolForKey("m6", true);
  quietBattle();
  press(buyButton(0));
  press(kPause);
  runner().tap(kReplay);
  for (int frames = 0; frames < 100 && (!layer<ScenePlay>() || layer<ScenePlay>()->isLoadGames);
       ++frames) {
    runner().step(1);
  }
  ASSERT_NE(layer<ScenePlay>(), nullptr);
  EXPECT_FALSE(now().isTutorial);
  EXPECT_EQ(play().nodeTutorial, nullptr);
}

}  // namespace
