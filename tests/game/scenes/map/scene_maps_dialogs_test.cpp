/// @file scene_maps_dialogs_test.cpp The rate prompt, the quit dialog and the map's
/// rate and download buttons.
#include <gtest/gtest.h>

#include "shell/control_data.h"
#include "support/map_fixture.h"

namespace {

// Covers the dialogs that take over the map and the buttons that only call the host. Each dialog
// sets statusMaps to its own state, which keeps the map's icons from answering, and closing it
// removes the layer and returns the state to idle. The rate prompt depends on a battle counter
// kept for the run and on a stored flag "f", so its tests set the counter and open the map again
// to see whether the prompt returns.
class MapDialogs : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    store().setBoolForKey("n", false);
  }
  void tapPicture(const char* file) {
    runner().step(1);
    const eng::DrawRecord* r = runner().find("sprite", file);
    ASSERT_NE(r, nullptr) << file;
    runner().tap(r->position);
  }
};

}  // namespace

TEST_F(MapDialogs, RatePromptComesOncePerRunAfterTheThirdBattle) {
  SceneMaps& first = openMap();
  EXPECT_EQ(first.layerRate, nullptr);
  // The prompt appears when the map opens with the counter at exactly 3. Showing it moves the
  // counter to 4, which is why the last reopening below brings no prompt.
  ControlData::varNumRate = 3;
  SceneMaps& m = reopenMap();
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_RATE);
  ASSERT_NE(m.layerRate, nullptr);
  EXPECT_EQ(ControlData::varNumRate, 4);
  tapNode(*m.arrIconLevel[0]);  // the map does not answer meanwhile
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_RATE);
  tapPicture("rate/button_cancel.png");
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  EXPECT_EQ(m.layerRate, nullptr);
  EXPECT_EQ(host.count("openRate"), 0);
  EXPECT_EQ(reopenMap().layerRate, nullptr);
}

TEST_F(MapDialogs, AcceptingTheRatePromptOpensTheRatingPageForGood) {
  ControlData::varNumRate = 3;
  SceneMaps& m = openMap();
  // The first loading scene does not count battles; the map sees the counter as set.
  ASSERT_EQ(m.statusMaps, SceneMaps::STATUS_RATE);
  tapPicture("rate/button_rate.png");
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  EXPECT_TRUE(store().getBoolForKey("f", false));
  EXPECT_EQ(host.count("openRate"), 1);
  // Putting the counter back to 3 leaves the stored flag as the one thing that can hold the prompt
  // back.
  ControlData::varNumRate = 3;
  EXPECT_EQ(reopenMap().layerRate, nullptr);
}

TEST_F(MapDialogs, RatePromptOverTheUnlockSequenceKeepsTheMapUntilAnswered) {
  ControlData::varNumRate = 3;
  SceneMaps::isNextMaps = true;
  store().setIntegerForKey("x", 7);
  // Level 6 was just played and the frontier is 7, so the unlock sequence has a step from 6 to 7
  // to show.
  store().setIntegerForKey("b", 6);
  SceneMaps& m = openMap();
  ASSERT_EQ(m.statusMaps, SceneMaps::STATUS_RATE);
  // Long enough for the sequence to finish. Its end must advance levelCurrent without setting the
  // state to idle, since the prompt is still waiting for an answer.
  runner().stepSeconds(1.1);
  EXPECT_EQ(m.levelCurrent, 7);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_RATE);
  tapNode(*m.arrIconLevel[0]);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_RATE);
  tapPicture("rate/button_cancel.png");
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
}

TEST_F(MapDialogs, QuitDialogNoClosesItAndBackKeyDoesNotReopenIt) {
  SceneMaps& m = openMap();
  runner().platform().backKey();
  runner().step(1);
  ASSERT_EQ(m.statusMaps, SceneMaps::STATUS_QUIT);
  ASSERT_NE(m.layerQuit, nullptr);
  eng::LayerColor* dialog = m.layerQuit;
  runner().platform().backKey();
  runner().step(1);
  // The same pointer shows that the second key press neither closed the dialog nor built another
  // on top of it.
  EXPECT_EQ(m.layerQuit, dialog);
  runner().step(1);
  EXPECT_NE(runner().findText("Are you sure you want to exit?"), nullptr);
  runner().tap(640, 600);  // elsewhere: nothing
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_QUIT);
  tapNode(*m.labelQuitNo);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  EXPECT_EQ(m.layerQuit, nullptr);
  EXPECT_FALSE(runner().ended());
}

TEST_F(MapDialogs, QuitYesEndsTheProgramWithTheCoinsSaved) {
  SceneMaps& m = openMap();
  ControlData::varMoneyGame = 777;  // changed without being written, as the shop tutorial does
  tapPicture("maps/button_back.png");
  ASSERT_EQ(m.statusMaps, SceneMaps::STATUS_QUIT);
  tapNode(*m.labelQuitYes);
  EXPECT_TRUE(runner().ended());
  // Quitting has to write the coins itself, as nothing has stored the 777 before this point.
  EXPECT_EQ(store().getIntegerForKey("z", 0), 777);
  EXPECT_TRUE(store().has("d"));
  EXPECT_GT(store().flushCount(), 0);
}

TEST_F(MapDialogs, BackKeyIsIgnoredWhileAPanelIsOpen) {
  store().setIntegerForKey("x", 3);
  SceneMaps& m = openMap();
  tapNode(*m.arrIconLevel[0]);
  ASSERT_EQ(m.statusMaps, SceneMaps::STATUS_LEVEL_CHOOSE);
  runner().platform().backKey();
  runner().step(1);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_LEVEL_CHOOSE);
  EXPECT_EQ(m.layerQuit, nullptr);
}

TEST_F(MapDialogs, RateAndDownloadButtonsReachTheHost) {
  SceneMaps& m = openMap();
  tapPicture("set/button_rate.png");
  tapButton(*m.itemDownload);
  EXPECT_EQ(host.count("openRate"), 1);
  EXPECT_EQ(host.count("openDownload"), 1);
}
