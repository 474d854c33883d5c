/// @file scene_maps_menu_test.cpp The map menu's sound switch, the first-run tutorial and the
/// ending story.
#include <gtest/gtest.h>

#include "audio/control_audio.h"
#include "battle/scene_play.h"
#include "scenes/shop/scene_update.h"
#include "support/map_fixture.h"

namespace {

// Exercises the sound switch and the guide figure that leads through the first-run tutorial and
// the ending story. The guide is one skeleton, skeleTutorial, whose animation name tells the
// current step, so the tests tap and compare names. Progress through the tutorial is kept in the
// store: "n" says whether it is still due and "j" that the shop has been visited, which lets it
// resume at the right step after a scene change.
class MapMenu : public MapFixture {
 protected:
  std::string guideAnimation() {
    return map().skeleTutorial ? map().skeleTutorial->getAnimationName() : "";
  }
};

}  // namespace

TEST_F(MapMenu, SoundSwitchFlipsThePictureAndIsStored) {
  store().setBoolForKey("n", false);
  SceneMaps& m = openMap();
  runner().step(1);
  const eng::DrawRecord* sound = runner().find("sprite", "set/sa0.png");
  ASSERT_NE(sound, nullptr);
  runner().tap(sound->position);
  EXPECT_FALSE(ControlAudio::isMusic);
  EXPECT_EQ(picture(m.spriteAudio), "set/sa1.png");
  // Here and below the fallback is the opposite of the expected value, so a switch that stored
  // nothing would fail.
  EXPECT_FALSE(store().getBoolForKey("a", true));
  runner().tap(sound->position);
  EXPECT_EQ(picture(m.spriteAudio), "set/sa0.png");
  EXPECT_TRUE(store().getBoolForKey("a", false));
}

TEST_F(MapMenu, IntroductionTakesThreeTouchesAndOnlyTheUpgradeButtonLeadsOn) {
  SceneMaps& m = openMap();
  ASSERT_TRUE(m.isTutorialMaps);
  ASSERT_NE(m.skeleTutorial, nullptr);
  EXPECT_EQ(guideAnimation(), "introduce_01");
  // The upgrade button does nothing before the introduction has pointed at it.
  tapButton(*m.itemUpdate);
  EXPECT_EQ(layer<SceneMaps>(), &m);
  const char* steps[] = {"introduce_02", "introduce_03", "tutorial_01"};
  for (int i = 0; i < 3; ++i) {
    runner().tap(640, 250);
    // The tag counts the touches taken so far: 1, 2, 3.
    EXPECT_EQ(m.skeleTutorial->getTag(), i + 1);
    EXPECT_EQ(guideAnimation(), steps[i]);
  }
  // A fourth touch must not run past the last step; from here only the upgrade button leads on.
  runner().tap(640, 250);
  EXPECT_EQ(m.skeleTutorial->getTag(), 3);
  // Every other button is inert meanwhile.
  tapButton(*m.itemRight);
  EXPECT_EQ(m.inMaps, 0);
  tapButton(*m.itemDownload);
  EXPECT_EQ(host.count("openDownload"), 0);
  runner().platform().backKey();
  runner().step(1);
  EXPECT_EQ(m.layerQuit, nullptr);
  tapButton(*m.itemUpdate);
  EXPECT_EQ(store().getIntegerForKey("j", 0), 1);
  EXPECT_NE(layer<SceneUpdate>(), nullptr);
}

TEST_F(MapMenu, PlayerWithProgressNeverSeesTheTutorial) {
  // "n" is left unset on purpose: a frontier beyond level 1 is enough for the map to skip the
  // tutorial and store that it is over.
  store().setIntegerForKey("x", 3);
  SceneMaps& m = openMap();
  EXPECT_FALSE(m.isTutorialMaps);
  EXPECT_EQ(m.skeleTutorial, nullptr);
  EXPECT_FALSE(store().getBoolForKey("n", true));
  tapButton(*m.itemRight);
  EXPECT_EQ(m.inMaps, 1);
}

TEST_F(MapMenu, BackFromTheShopTheGuidePointsAtLevelOneAndPlayEndsTheTutorial) {
  // Stands in for a player who has just come back from the shop, so the guide starts at the level
  // icon instead of the introduction.
  store().setIntegerForKey("j", 1);
  SceneMaps& m = openMap();
  EXPECT_EQ(SceneMaps::inTutorial, 1);
  EXPECT_EQ(guideAnimation(), "tutorial_04");
  runner().tap(640, 700);  // not level 1: nothing
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  tapNode(*m.arrIconLevel[0]);
  EXPECT_EQ(SceneMaps::inTutorial, 2);
  EXPECT_EQ(guideAnimation(), "tutorial_05");
  ASSERT_EQ(m.statusMaps, SceneMaps::STATUS_LEVEL_CHOOSE);
  EXPECT_EQ(text(m.labelLevelChoose), "LEVEL 01");
  runner().tap(100, 600);  // the panel stays: only play leads on
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_LEVEL_CHOOSE);
  tapButton(*playButton());
  EXPECT_FALSE(store().getBoolForKey("n", true));
  ASSERT_GT(stepUntil<ScenePlay>(200), 0);
}

TEST_F(MapMenu, EndingStoryPlaysInFourTouchesAndCanBeReplayed) {
  // 46 is one past the last level, 45, and means the campaign is finished.
  store().setIntegerForKey("x", 46);
  SceneMaps& m = openMap();
  // The second round would fail if the first left the guide, its step or the map's state behind.
  for (int round = 0; round < 2; ++round) {
    tapNode(*m.spriteEndFinish);
    ASSERT_EQ(m.statusMaps, SceneMaps::STATUS_END_FINISH);
    EXPECT_EQ(guideAnimation(), "ending_01");
    const char* parts[] = {"ending_02", "ending_03", "ending_04"};
    for (const char* part : parts) {
      runner().tap(640, 250);
      EXPECT_EQ(guideAnimation(), part);
    }
    // The fourth touch comes after the last part and removes the guide.
    runner().tap(640, 250);
    EXPECT_EQ(m.skeleTutorial, nullptr);
    EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  }
}
