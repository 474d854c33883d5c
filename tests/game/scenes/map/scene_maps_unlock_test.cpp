/// @file scene_maps_unlock_test.cpp The unlock sequence after a won frontier level.
#include <gtest/gtest.h>

#include "support/map_fixture.h"

namespace {

// Opens the map as a player sees it right after winning the frontier level, and follows the unlock
// sequence from start to rest. The stored "x" is the new frontier, "b" the level just played, and
// the static isNextMaps asks for the sequence, so all three have to be set before openMap builds
// the scene. Most tests look twice: straight after opening, then after finishUnlock has run the
// clock past the wait.
class MapUnlock : public MapFixture {
 protected:
  SceneMaps& openAfterWin(int x, int b) {
    store().setIntegerForKey("x", x);
    store().setIntegerForKey("b", b);
    SceneMaps::isNextMaps = true;
    return openMap();
  }
  /// Runs the rest of the 1 s glide or pause.
  void finishUnlock() { runner().stepSeconds(1.1); }
};

}  // namespace

TEST_F(MapUnlock, BossLevelWonOpensTheNewPageAndUnlocksItsFirstLevel) {
  SceneMaps& m = openAfterWin(6, 5);
  // Pages and icons count from zero, five levels to a page: level 6 is page (6 - 1) / 5 = 1, icon
  // (6 - 1) % 5 = 0.
  EXPECT_EQ(m.inMaps, 1);
  EXPECT_EQ(m.levelCurrent, 6);
  EXPECT_EQ(picture(m.arrIconLevel[0]), "maps/ic1.png");
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_LEAVING);  // input is ignored meanwhile
  EXPECT_FALSE(SceneMaps::isNextMaps);
  finishUnlock();
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  EXPECT_EQ(m.levelCurrent, 6);
  ASSERT_NE(m.skeletonUnlock, nullptr);
  EXPECT_EQ(m.skeletonUnlock->getAnimationName(), "unlock_normal_level");
  EXPECT_FALSE(m.skeletonUnlock->isLooping());
  EXPECT_EQ(m.skeletonUnlock->getPosition(), m.arrIconLevel[0]->getPosition());
}

TEST_F(MapUnlock, NormalLevelWonGlidesTheCursorToTheNextLevel) {
  SceneMaps& m = openAfterWin(7, 6);
  // The cursor still stands on the played level here; levelCurrent moves to 7 when the glide ends.
  // Compare the boss win above, which starts on the new level at once.
  EXPECT_EQ(m.levelCurrent, 6);
  EXPECT_EQ(picture(m.arrIconLevel[0]), "maps/ic1.png");
  EXPECT_EQ(picture(m.arrIconLevel[1]), "maps/ic2.png");
  // Touches during the glide do nothing.
  tapNode(*m.arrIconLevel[0]);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_LEAVING);
  finishUnlock();
  const eng::Vec2 seven = m.arrIconLevel[1]->getPosition();
  EXPECT_EQ(m.spriteCursor->getPosition(), (eng::Vec2{seven.x, seven.y + 60}));
  EXPECT_EQ(m.levelCurrent, 7);
  EXPECT_EQ(picture(m.arrIconLevel[0]), "maps/ic0.png");
  EXPECT_EQ(picture(m.arrIconLevel[1]), "maps/ic1.png");
  ASSERT_NE(m.skeletonUnlock, nullptr);
  EXPECT_EQ(m.skeletonUnlock->getPosition(), seven);
  EXPECT_EQ(m.spriteLevelGlow->getPosition(), seven);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
}

TEST_F(MapUnlock, BossSlotTurnsCurrentWhenItIsTheNewFrontier) {
  SceneMaps& m = openAfterWin(10, 9);
  finishUnlock();
  EXPECT_EQ(picture(m.arrIconLevel[3]), "maps/ic0.png");
  EXPECT_EQ(picture(m.arrIconLevel[4]), "maps/ibc1.png");
  EXPECT_EQ(m.levelCurrent, 10);
}

TEST_F(MapUnlock, LastLevelWonUnlocksTheEndMarker) {
  SceneMaps& m = openAfterWin(46, 45);
  // There is no tenth page: (46 - 1) / 5 would give 9, but the map stays on page 8, which holds
  // levels 41 to 45.
  EXPECT_EQ(m.inMaps, 8);
  EXPECT_EQ(m.levelCurrent, 46);
  finishUnlock();
  EXPECT_EQ(m.levelCurrent, 46);
  ASSERT_NE(m.skeletonUnlock, nullptr);
  // Not on level 41's icon: the end marker is where the campaign goes on.
  EXPECT_EQ(m.skeletonUnlock->getPosition(), (eng::Vec2{640, 200}));
  EXPECT_EQ(m.spriteCursor->getPosition(), (eng::Vec2{652, 312}));
  EXPECT_EQ(picture(m.arrIconLevel[0]), "maps/ic0.png");
}

TEST_F(MapUnlock, NoWinNoSequence) {
  store().setIntegerForKey("x", 7);
  SceneMaps& m = openMap();
  EXPECT_EQ(m.levelCurrent, 7);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  EXPECT_EQ(m.skeletonUnlock, nullptr);
}

// Played levels below and beyond the campaign must still leave the cursor between 1 and the end
// marker, 46, and the map ready for input.
TEST_F(MapUnlock, HostilePlayedLevelNeverLeavesThePage) {
  for (int b : {-100, 0, 5000}) {
    SceneMaps& m = openAfterWin(7, b);
    finishUnlock();
    EXPECT_GE(m.levelCurrent, 1) << b;
    EXPECT_LE(m.levelCurrent, 46) << b;
    EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE) << b;
    // Each value needs a fresh game. The last SetUp also leaves a live fixture for the TearDown
    // that GoogleTest runs itself; m dangles from here on.
    TearDown();
    SetUp();
  }
}
