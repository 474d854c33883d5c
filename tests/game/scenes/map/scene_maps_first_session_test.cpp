/// @file scene_maps_first_session_test.cpp A new player's first session from end to end on the
/// headless back end: the first start, the map tutorial, the upgrade bought in the shop, level 1
/// won and claimed, and back on the map with level 2 unlocked by the unlock sequence.
#include <gtest/gtest.h>

#include "battle/battle_face.h"
#include "battle/scene_play.h"
#include "battle/units/object_castle.h"
#include "scenes/shop/scene_update.h"
#include "shell/control_data.h"
#include "support/map_fixture.h"

namespace {

class FirstSession : public MapFixture {
 protected:
  void tapPicture(const char* file) {
    runner().step(1);
    const eng::DrawRecord* r = runner().find("sprite", file);
    ASSERT_NE(r, nullptr) << file;
    runner().tap(r->position);
  }

  void shopTutorial() {
    for (int i = 0; i < 20 && !(layer<SceneUpdate>() && layer<SceneUpdate>()->isReadyUpdate); ++i) {
      runner().step(1);
    }
    SceneUpdate* shop = layer<SceneUpdate>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->isTutorialUpdate);
    eng::Menu* buy = shop->arrMenuBuy[0];
    ASSERT_TRUE(buy && !buy->getChildren().empty());
    tapButton(*dynamic_cast<eng::MenuItem*>(buy->getChildren().front().get()));
    runner().stepSeconds(SceneUpdate::TUTORIAL_PAUSE + 0.2);
    ASSERT_EQ(shop->stepTutorial, 2);
    tapPicture("maps/button_back.png");
  }

  void winTheBattle() {
    ASSERT_GT(stepUntil<ScenePlay>(200), 0);
    for (int i = 0; i < 100 && !battle::snapshot(*layer<ScenePlay>()).isSetUp; ++i) {
      runner().step(1);
    }
    ScenePlay& battle = *layer<ScenePlay>();
    // The battle tutorial's hand points at the first soldier's button.
    ASSERT_TRUE(battle::snapshot(battle).isTutorial);
    runner().tap(385, 190);
    ASSERT_FALSE(battle::snapshot(battle).isTutorial);
    // The gate is brought down directly: the session is about the map around the battle.
    ObjectCastle* gate = battle.castleZombie;
    gate->setBloodCastle(gate->varBlood);
    runner().stepSeconds(6.5);
    ASSERT_TRUE(battle::snapshot(battle).isRewardShown);
    runner().stepSeconds(0.5);  // the panel has dropped in
    runner().tap(820, 210);     // claim
  }
};

}  // namespace

TEST_F(FirstSession, TutorialShopLevelOneAndBackWithLevelTwoUnlocked) {
  SceneMaps& first = openMap();
  ASSERT_TRUE(first.isTutorialMaps);
  for (int i = 0; i < 3; ++i) runner().tap(640, 250);
  tapButton(*first.itemUpdate);
  ASSERT_NE(layer<SceneUpdate>(), nullptr);
  shopTutorial();

  finishLoading();
  SceneMaps& back = map();
  EXPECT_EQ(SceneMaps::inTutorial, 1);
  tapNode(*back.arrIconLevel[0]);
  ASSERT_EQ(back.statusMaps, SceneMaps::STATUS_LEVEL_CHOOSE);
  tapButton(*playButton());
  EXPECT_FALSE(store().getBoolForKey("n", true));
  winTheBattle();

  finishLoading();
  SceneMaps& after = map();
  EXPECT_EQ(after.statusMaps, SceneMaps::STATUS_LEAVING);  // the unlock sequence runs
  EXPECT_EQ(after.levelCurrent, 1);
  runner().stepSeconds(1.1);
  EXPECT_EQ(after.statusMaps, SceneMaps::STATUS_IDLE);
  EXPECT_EQ(after.levelCurrent, 2);
  EXPECT_EQ(picture(after.arrIconLevel[0]), "maps/ic0.png");
  EXPECT_EQ(picture(after.arrIconLevel[1]), "maps/ic1.png");
  EXPECT_FALSE(after.isTutorialMaps);
  EXPECT_EQ(after.skeleTutorial, nullptr);

  EXPECT_EQ(store().getIntegerForKey("x", 0), 2);
  EXPECT_EQ(store().getIntegerForKey("b", 0), 1);
  EXPECT_EQ(store().getIntegerForKey("h", 9), 0);
  EXPECT_EQ(store().getIntegerForKey("j", 0), 1);
  EXPECT_FALSE(store().getBoolForKey("n", true));
  EXPECT_EQ(store().getIntegerForKey("c0", 0), 2);
  EXPECT_EQ(store().getIntegerForKey("z", -1), ControlData::varMoneyGame);
  EXPECT_EQ(text(after.labelMoney), std::to_string(ControlData::varMoneyGame));
}
