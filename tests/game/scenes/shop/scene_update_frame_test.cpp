// The shop's frame: the paging arrows, the sound switch, rate and download, and the ways back
// to the world map.
#include <gtest/gtest.h>

#include "audio/control_audio.h"
#include "scenes/map/scene_maps.h"
#include "support/shop_fixture.h"

namespace {

// Presses the controls around the shop's cards and reads the outcome from the scene's fields, the
// recorded host calls and the audio log. A press changes inPage at once, while the card strip
// slides after it, so positions are compared after settle() or a measured time. Tests that leave
// the shop must not touch the old scene afterwards and look for the map's layer instead.
constexpr eng::Color3B kGrey{166, 166, 166};
constexpr eng::Color3B kWhite{255, 255, 255};

class SceneUpdateFrameTest : public ShopFixture {};

TEST_F(SceneUpdateFrameTest, TheDesktopsPageShortcutsPressTheArrows) {
  SceneUpdate& s = openShopWith(200);
  runner().platform().shortcut(eng::Shortcut::PageNext);
  runner().step(1);
  EXPECT_EQ(s.inPage, 1);
  runner().platform().shortcut(eng::Shortcut::PagePrevious);
  runner().step(1);
  EXPECT_EQ(s.inPage, 0);
}

TEST_F(SceneUpdateFrameTest, SevenPressesEachWayGreyTheArrowsAtTheEnds) {
  SceneUpdate& s = openShopWith(200);
  for (int n = 1; n <= 7; ++n) {
    tapButton(*s.itemRight);
    EXPECT_EQ(s.inPage, n);
    EXPECT_EQ(s.itemRight->getColor(), n == 7 ? kGrey : kWhite) << "after " << n;
    EXPECT_EQ(s.itemLeft->getColor(), kWhite);
  }
  // One press too many: the page must stay at 7 instead of running past the last card.
  tapButton(*s.itemRight);
  EXPECT_EQ(s.inPage, 7);
  settle();
  // Each page moves the strip by 400, so seven pages give -2800.
  EXPECT_FLOAT_EQ(s.layerItems->getPositionX(), -2800);
  // The last card is on screen now: the Commander at its first price.
  EXPECT_NE(runner().findText("Commander"), nullptr);
  EXPECT_EQ(text(s.arrLabelCost[9]), "2000");

  for (int n = 6; n >= 0; --n) {
    tapButton(*s.itemLeft);
    EXPECT_EQ(s.inPage, n);
    // This holds at page 0 too: the left arrow turns grey at the next press, made below, whereas
    // the right one is grey as soon as page 7 is reached.
    EXPECT_EQ(s.itemLeft->getColor(), kWhite) << "at " << n;
    EXPECT_EQ(s.itemRight->getColor(), kWhite);
  }
  tapButton(*s.itemLeft);
  EXPECT_EQ(s.inPage, 0);
  EXPECT_EQ(s.itemLeft->getColor(), kGrey);
  settle();
  EXPECT_FLOAT_EQ(s.layerItems->getPositionX(), 0);
}

TEST_F(SceneUpdateFrameTest, TheStripSlidesInAFifthOfASecond) {
  SceneUpdate& s = openShopWith(200);
  tapButton(*s.itemRight);
  runner().stepSeconds(0.1);
  // Halfway through the 0.2 s slide the strip must lie strictly between both ends, which rules out
  // a jump. The next 0.15 s brings the total to 0.25 s, past the end.
  EXPECT_GT(s.layerItems->getPositionX(), -400);
  EXPECT_LT(s.layerItems->getPositionX(), 0);
  runner().stepSeconds(0.15);
  EXPECT_FLOAT_EQ(s.layerItems->getPositionX(), -400);
}

TEST_F(SceneUpdateFrameTest, TheArrowsDoNothingWhileTheCoinShopIsOpen) {
  SceneUpdate& s = openShopWith(200);
  s.displayBuyCard();
  tapButton(*s.itemRight);
  EXPECT_EQ(s.inPage, 0);
}

TEST_F(SceneUpdateFrameTest, TheSoundSwitchFlipsThePictureTheMusicAndTheStoredValue) {
  SceneUpdate& s = openShopWith(200);
  ASSERT_TRUE(ControlAudio::isMusic);
  EXPECT_EQ(s.spriteAudio->getFileName(), "set/sa0.png");
  runner().tap(1057, 712);
  EXPECT_FALSE(ControlAudio::isMusic);
  EXPECT_EQ(s.spriteAudio->getFileName(), "set/sa1.png");
  // The default is the opposite of the expected value, so a key that was never written fails the
  // check.
  EXPECT_FALSE(storedBool("a", true));
  EXPECT_EQ(runner().audio().currentMusic(), "");
  EXPECT_EQ(runner().audio().count("playEffect"), 0);
  runner().tap(1057, 712);
  EXPECT_TRUE(ControlAudio::isMusic);
  EXPECT_EQ(s.spriteAudio->getFileName(), "set/sa0.png");
  EXPECT_TRUE(storedBool("a", false));
  EXPECT_NE(runner().audio().currentMusic(), "");
}

TEST_F(SceneUpdateFrameTest, RateAndDownloadAskTheHostSilently) {
  openShopWith(200);
  runner().tap(932, 712);
  runner().tap(1180, 712);
  EXPECT_EQ(host.count("openRate"), 1);
  EXPECT_EQ(host.count("openDownload"), 1);
  EXPECT_EQ(runner().audio().count("playEffect"), 0);
}

TEST_F(SceneUpdateFrameTest, TheBackButtonReturnsToTheMapWithTheButtonSound) {
  openShopWith(200);
  // Read before leaving, because outside the tutorial going back must not advance the map's
  // tutorial step.
  const int tutorialStep = SceneMaps::inTutorial;
  runner().tap(34, 728);  // the shop is gone after this frame: nothing of it may be read
  EXPECT_EQ(effectsPlayed("button.mp3"), 1);
  runner().step(1);
  EXPECT_NE(layer<SceneMaps>(), nullptr);
  EXPECT_EQ(SceneMaps::inTutorial, tutorialStep);
}

TEST_F(SceneUpdateFrameTest, TheBackKeyDoesWhatTheBackButtonDoes) {
  openShopWith(200);
  pressBackKey();
  runner().step(1);
  EXPECT_NE(layer<SceneMaps>(), nullptr);
}

}  // namespace
