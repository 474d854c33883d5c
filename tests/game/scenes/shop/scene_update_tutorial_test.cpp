// The shop's part of the first-run tutorial: buy the Gunner, wait, go back to the map.
#include <gtest/gtest.h>

#include <utility>

#include "audio/control_audio.h"
#include "scenes/map/scene_maps.h"
#include "shell/control_data.h"
#include "support/shop_fixture.h"

namespace {

class SceneUpdateTutorialTest : public ShopFixture {
 protected:
  /// A first-run player ("n" true, "x" 1, "g" 1) with the given coins.
  SceneUpdate& openFirstRun(std::int32_t coins) {
    store().setIntegerForKey("z", coins);
    SceneUpdate& s = openShop();
    EXPECT_TRUE(s.isTutorialUpdate);
    return s;
  }
  /// The hand's animation; a hand whose skeleton files are missing plays nothing and is only
  /// checked for where it is shown.
  static void expectHandPlays(const SceneUpdate& s, const char* animation) {
    if (s.nodeTutorial->isValid()) {
      EXPECT_EQ(s.nodeTutorial->getAnimationName(), animation);
    }
  }
};

TEST_F(SceneUpdateTutorialTest, TheHandLeadsFromTheGunnerToTheBackButton) {
  SceneUpdate& s = openFirstRun(200);
  ASSERT_NE(s.nodeTutorial, nullptr);
  EXPECT_EQ(s.stepTutorial, 0);
  EXPECT_TRUE(s.nodeTutorial->isVisible());
  expectHandPlays(s, "tutorial_02");
  const int mapStep = SceneMaps::inTutorial;

  tapBuy(0);
  EXPECT_EQ(s.stepTutorial, 1);
  EXPECT_FALSE(s.nodeTutorial->isVisible());
  EXPECT_EQ(ControlData::varMoneyGame, 50);
  EXPECT_EQ(storedInt("c0", -1), 2);
  EXPECT_EQ(ControlData::arrRobotDamage[0], 6);
  EXPECT_EQ(text(s.labelMoney), "50");
  EXPECT_EQ(text(s.arrLabelLv[0]), "LV 2/35");
  // The tutorial's purchase leaves the coins to the next write of "z" elsewhere.
  EXPECT_EQ(storedInt("z", -1), 200);

  // Back is refused during the pause, and nothing can be bought a second time.
  runner().tap(34, 728);
  ASSERT_EQ(layer<SceneUpdate>(), &s);
  tapBuy(0);
  EXPECT_EQ(ControlData::varMoneyGame, 50);
  runner().stepSeconds(1.9);
  EXPECT_EQ(s.stepTutorial, 1);
  EXPECT_FALSE(s.nodeTutorial->isVisible());
  runner().stepSeconds(0.2);
  EXPECT_EQ(s.stepTutorial, 2);
  EXPECT_TRUE(s.nodeTutorial->isVisible());
  expectHandPlays(s, "tutorial_03");

  pressBackKey();  // the back key never ends the tutorial
  ASSERT_EQ(layer<SceneUpdate>(), &s);
  EXPECT_TRUE(s.isReadyUpdate);
  runner().tap(34, 728);
  EXPECT_EQ(SceneMaps::inTutorial, mapStep + 1);
  runner().step(1);
  EXPECT_NE(layer<SceneMaps>(), nullptr);
  // The map writes "n" when its tutorial ends; the shop leaves it.
  EXPECT_TRUE(storedBool("n", true));
}

TEST_F(SceneUpdateTutorialTest, TheTutorialPurchaseNeedsNoCoins) {
  SceneUpdate& s = openFirstRun(100);
  tapBuy(0);
  EXPECT_EQ(s.stepTutorial, 1);
  EXPECT_FALSE(s.panelBuyCard.isShown());
  EXPECT_EQ(ControlData::varMoneyGame, -50);
}

TEST_F(SceneUpdateTutorialTest, AHostileStoredLevelPaysTheFirstPrice) {
  store().setIntegerForKey("c0", -3);
  SceneUpdate& s = openFirstRun(200);
  EXPECT_EQ(text(s.arrLabelCost[0]), "150");
  tapBuy(0);
  EXPECT_EQ(ControlData::varMoneyGame, 50);
  EXPECT_EQ(storedInt("c0", 0), -2);
}

TEST_F(SceneUpdateTutorialTest, EveryOtherButtonIsRefusedWhileItRuns) {
  SceneUpdate& s = openFirstRun(100000);
  tapBuy(1);
  runner().tap(370, 710);   // add coins
  runner().tap(1057, 712);  // sound
  runner().tap(932, 712);   // rate
  runner().tap(1180, 712);  // download
  tapButton(*s.itemRight);
  pressBackKey();
  runner().tap(34, 728);
  ASSERT_EQ(layer<SceneUpdate>(), &s);  // still the shop
  EXPECT_EQ(ControlData::varMoneyGame, 100000);
  EXPECT_EQ(storedInt("c1", -1), -1);
  EXPECT_FALSE(s.panelBuyCard.isShown());
  EXPECT_TRUE(ControlAudio::isMusic);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(s.inPage, 0);
  EXPECT_EQ(s.stepTutorial, 0);
}

/// A player who has won a level in either mode: key and value.
class SceneUpdatePastFirstLevelTest
    : public ShopFixture,
      public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(SceneUpdatePastFirstLevelTest, GetsNoTutorialAndTheFlagIsCleared) {
  store().setIntegerForKey(GetParam().first, GetParam().second);
  SceneUpdate& s = openShop();
  EXPECT_FALSE(s.isTutorialUpdate);
  EXPECT_EQ(s.nodeTutorial, nullptr);
  EXPECT_FALSE(storedBool("n", true));
}

INSTANTIATE_TEST_SUITE_P(WonLevels, SceneUpdatePastFirstLevelTest,
                         ::testing::Values(std::make_pair("x", 2), std::make_pair("g", 2)));

}  // namespace
