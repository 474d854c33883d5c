/// @file scene_maps_battle_test.cpp Leaving the map: a campaign battle from the level-choice
/// panel, a defence stage, the update question beyond stage 270, and the upgrade shop.
#include <gtest/gtest.h>

#include "battle/scene_play.h"
#include "scenes/load/scene_load.h"
#include "scenes/shop/scene_update.h"
#include "support/map_fixture.h"

namespace {

// Follows the ways out of the map by seeding the store, opening the map, tapping, and then
// checking both the scene on top and the keys left for the battle. Those keys carry the choice
// across the scene change: "b" holds the level or stage number and "h" tells a defence stage (1)
// from a campaign level (0). The defence tests differ only in the stage stored under "g", which
// decides whether the button plays, asks for an update or is not there.
class MapBattle : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    // Past the first-run tutorial, so every button of the map acts.
    store().setBoolForKey("n", false);
    store().setBoolForKey("m6", false);
  }
};

}  // namespace

TEST_F(MapBattle, PlayStartsTheChosenLevelThroughTheLoadingScene) {
  // With the frontier at 3, level 2 is already played, so its icon opens the choice panel. Icon 1
  // on the first page is level 2, the number expected under "b" below.
  store().setIntegerForKey("x", 3);
  SceneMaps& m = openMap();
  tapNode(*m.arrIconLevel[1]);
  ASSERT_EQ(m.statusMaps, SceneMaps::STATUS_LEVEL_CHOOSE);
  const eng::MenuItem* play = playButton();
  ASSERT_NE(play, nullptr);
  tapButton(*play);
  EXPECT_TRUE(layer<SceneLoad>() != nullptr || layer<ScenePlay>() != nullptr);
  EXPECT_TRUE(SceneLoad::isClearMaps);
  ASSERT_GT(stepUntil<ScenePlay>(200), 0);
  ScenePlay* battle = layer<ScenePlay>();
  EXPECT_EQ(battle->isModeDefense, 0);
  EXPECT_EQ(store().getIntegerForKey("b", 0), 2);
  // The fallback 9 differs from the expected 0, so a key that was never written fails the check.
  EXPECT_EQ(store().getIntegerForKey("h", 9), 0);
}

TEST_F(MapBattle, DefenceButtonStartsTheStoredStage) {
  store().setIntegerForKey("g", 7);
  SceneMaps& m = openMap();
  ASSERT_NE(m.itemModeDefense, nullptr);
  EXPECT_EQ(text(m.labelModeDefense), "07");
  tapButton(*m.itemModeDefense);
  EXPECT_EQ(store().getIntegerForKey("h", 0), 1);
  EXPECT_EQ(store().getIntegerForKey("b", 0), 7);
  ASSERT_GT(stepUntil<ScenePlay>(200), 0);
  runner().stepSeconds(0.5);  // the battle's set-up reads the mode
  EXPECT_EQ(layer<ScenePlay>()->isModeDefense, 1);
}

TEST_F(MapBattle, StageAbove270AsksForAnUpdateInstead) {
  // 271 is the first stage past the limit of 270.
  store().setIntegerForKey("g", 271);
  SceneMaps& m = openMap();
  tapButton(*m.itemModeDefense);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_QUESTION);
  EXPECT_TRUE(m.layerQuestion->isVisible());
  EXPECT_EQ(text(m.labelQuestion), "Update new version Apk!");
  // The question must come before any defence start is recorded; otherwise a later battle could
  // read the wrong mode.
  EXPECT_EQ(store().getIntegerForKey("h", 0), 0);
  // "No" only closes it; "Yes" opens the rating page.
  tapNode(*m.labelQuestionNo);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  EXPECT_EQ(host.count("openRate"), 0);
  tapButton(*m.itemModeDefense);
  tapNode(*m.labelQuestionYes);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  EXPECT_FALSE(m.layerQuestion->isVisible());
  EXPECT_EQ(host.count("openRate"), 1);
  EXPECT_EQ(layer<SceneMaps>(), &m);
}

TEST_F(MapBattle, StageAbove300HasNoDefenceButton) {
  store().setIntegerForKey("g", 301);
  SceneMaps& m = openMap();
  EXPECT_EQ(m.itemModeDefense, nullptr);
  EXPECT_EQ(m.labelModeDefense, nullptr);
}

TEST_F(MapBattle, UpgradeButtonOpensTheShopDirectly) {
  SceneMaps& m = openMap();
  tapButton(*m.itemUpdate);
  EXPECT_NE(layer<SceneUpdate>(), nullptr);
}
