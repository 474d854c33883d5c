/// @file scene_maps_pages_test.cpp The map pages: the first run, paging with the arrows, the
/// finished campaign, locked icons and the level-choice panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/log.h"
#include "support/map_fixture.h"

namespace {

// Checks what the map draws and how it answers on its nine pages of five levels, four normal icons
// and a boss. The stored frontier "x" picks the opening page and decides which icons are played,
// current or locked; the arrows change the page, and the level numbers follow as page * 5 + icon +
// 1. A touch on a played or current icon opens the choice panel, while a locked one only blinks.
// Some tests listen to the log through a sink, which must be in place before the map opens, as the
// messages come during loading.
class MapPages : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    store().setBoolForKey("n", false);  // past the first-run tutorial
  }
};

}  // namespace

TEST_F(MapPages, FirstRunShowsLevelOneCurrentOnPageZero) {
  SceneMaps& m = openMap();
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  EXPECT_EQ(m.inMaps, 0);
  EXPECT_EQ(m.levelCurrent, 1);
  EXPECT_EQ(picture(m.arrIconLevel[0]), "maps/ic1.png");
  // The picture's digit gives the state: 0 played, 1 current, 2 locked. The boss icon uses the
  // same digits with its own prefix.
  for (int j = 1; j < 4; ++j) EXPECT_EQ(picture(m.arrIconLevel[j]), "maps/ic2.png") << j;
  EXPECT_EQ(picture(m.arrIconLevel[4]), "maps/ibc2.png");
  EXPECT_EQ(text(m.arrLabelLevel[0]), "01");
  EXPECT_EQ(text(m.labelLevelBoss), "05");
  // Level 1 of the shipped table.
  EXPECT_EQ(m.arrIconLevel[0]->getPosition(), (eng::Vec2{183, 259}));
  // The cursor sits 60 above the current icon: 259 + 60 = 319.
  EXPECT_EQ(m.spriteCursor->getPosition(), (eng::Vec2{183, 319}));
  EXPECT_EQ(m.spriteLevelGlow->getPosition(), (eng::Vec2{183, 259}));
  EXPECT_EQ(m.itemLeft->getColor(), (eng::Color3B{166, 166, 166}));
  EXPECT_EQ(picture(m.spriteBossIcon), "maps/ils0.png");
}

TEST_F(MapPages, MissingTablePlacesEveryIconAtTheOriginAndSaysWhy) {
  std::vector<std::string> lines;
  eng::setLogSink([&](std::string_view tag, std::string_view message) {
    if (tag == "maps") lines.emplace_back(message);
  });
  // The table is read while the map opens, so it has to be hidden before that.
  hideMapsFile();
  SceneMaps& m = openMap();
  // The sink refers to a local of this test and must be removed before the test returns.
  eng::setLogSink(nullptr);
  for (eng::Sprite* icon : m.arrIconLevel) EXPECT_EQ(icon->getPosition(), (eng::Vec2{0, 0}));
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "maps/maps.txt is missing; the level icons have no places");
}

TEST_F(MapPages, TheShippedTableIsReadWithoutAWord) {
  int lines = 0;
  // The comparison adds 1 for each line tagged "maps" and 0 for others, so unrelated log output
  // does not matter.
  eng::setLogSink([&](std::string_view tag, std::string_view) { lines += tag == "maps"; });
  openMap();
  eng::setLogSink(nullptr);
  EXPECT_EQ(lines, 0);
}

TEST_F(MapPages, SaysOnceWhenItsLoadingIsOverAndItTakesTouches) {
  // What the browser's start-up timing waits for: one line each time a map is opened, on the
  // step its staged loading ends, not before.
  std::vector<int> statesWhenSaid;
  eng::setLogSink([&](std::string_view tag, std::string_view message) {
    // The state is taken inside the sink, at the moment of the message; read later, it would be
    // idle even if the message had come too early.
    if (tag == "scene" && message == "world map ready") statesWhenSaid.push_back(map().statusMaps);
  });
  openMap();
  reopenMap();
  eng::setLogSink(nullptr);
  EXPECT_EQ(statesWhenSaid, (std::vector<int>{SceneMaps::STATUS_IDLE, SceneMaps::STATUS_IDLE}));
}

TEST_F(MapPages, ArrowsTurnPagesAndStopAtBothEnds) {
  SceneMaps& m = openMap();
  tapButton(*m.itemLeft);
  EXPECT_EQ(m.inMaps, 0);
  tapButton(*m.itemRight);
  EXPECT_EQ(m.inMaps, 1);
  EXPECT_EQ(text(m.arrLabelLevel[0]), "06");
  EXPECT_EQ(picture(m.spriteBossIcon), "maps/ils1.png");
  EXPECT_EQ(m.itemLeft->getColor(), (eng::Color3B{255, 255, 255}));
  // The frontier is on page 0: nothing here is current, the cursor is off screen.
  EXPECT_EQ(m.spriteCursor->getPosition(), (eng::Vec2{-200, 100}));
  // Ten taps from page 1 are more than the seven needed to reach page 8, so the extra ones test
  // the stop.
  for (int i = 0; i < 10; ++i) tapButton(*m.itemRight);
  EXPECT_EQ(m.inMaps, 8);
  EXPECT_EQ(text(m.labelLevelBoss), "45");
  EXPECT_EQ(m.itemRight->getColor(), (eng::Color3B{166, 166, 166}));
  EXPECT_EQ(m.spriteBossIcon->getPosition(), (eng::Vec2{70, 160}));
  EXPECT_EQ(m.spriteEndFinish->getPosition(), (eng::Vec2{640, -500}));
}

TEST_F(MapPages, FinishedCampaignShowsTheEndMarkerWithTheCursor) {
  // The frontier 46 lies beyond the last page's levels 41 to 45, so the map must stay on page 8
  // and put the cursor on the end marker.
  store().setIntegerForKey("x", 46);
  SceneMaps& m = openMap();
  EXPECT_EQ(m.inMaps, 8);
  EXPECT_EQ(m.levelCurrent, 46);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(picture(m.arrIconLevel[j]), "maps/ic0.png") << j;
  EXPECT_EQ(picture(m.arrIconLevel[4]), "maps/ibc0.png");
  EXPECT_EQ(m.spriteEndFinish->getPosition(), (eng::Vec2{640, 200}));
  EXPECT_EQ(m.spriteCursor->getPosition(), (eng::Vec2{652, 312}));
}

TEST_F(MapPages, HostileFrontierStaysWithinTheCampaign) {
  // A stored number outside 1 to 46 must be brought into range, since it selects the page and
  // through it the level records.
  for (int x : {-40, 0, 9999}) {
    store().setIntegerForKey("x", x);
    SceneMaps& m = openMap();
    EXPECT_GE(m.levelCurrent, 1) << x;
    EXPECT_LE(m.levelCurrent, 46) << x;
    EXPECT_GE(m.inMaps, 0) << x;
    EXPECT_LE(m.inMaps, 8) << x;
    TearDown();
    SetUp();
  }
}

TEST_F(MapPages, LockedIconOnlyBlinks) {
  SceneMaps& m = openMap();
  tapNode(*m.arrIconLevel[2]);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  EXPECT_FALSE(m.layerLevelChoose->isVisible());
  // The fade needs a frame or two before the opacity drops; a quarter of a second later the icon
  // must be fully opaque again.
  runner().step(2);
  EXPECT_LT(m.arrIconLevel[2]->getOpacity(), 255);
  runner().stepSeconds(0.25);
  EXPECT_EQ(m.arrIconLevel[2]->getOpacity(), 255);
}

TEST_F(MapPages, PlayedLevelOpensTheChoicePanelAndAnyOtherTouchClosesIt) {
  // Level 13 is on page 2, as (13 - 1) / 5 = 2, and icon 1 there is 2 * 5 + 1 + 1 = 12.
  store().setIntegerForKey("x", 13);
  SceneMaps& m = openMap();
  EXPECT_EQ(m.inMaps, 2);
  tapNode(*m.arrIconLevel[1]);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_LEVEL_CHOOSE);
  EXPECT_EQ(text(m.labelLevelChoose), "LEVEL 12");
  EXPECT_EQ(store().getIntegerForKey("b", 0), 12);
  EXPECT_EQ(store().getIntegerForKey("h", 9), 0);
  EXPECT_TRUE(m.layerLevelChoose->isVisible());
  runner().tap(100, 600);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  EXPECT_FALSE(m.layerLevelChoose->isVisible());
  EXPECT_EQ(layer<SceneMaps>(), &m);
  // A touch on a menu button behind the panel also only closes it.
  tapNode(*m.arrIconLevel[1]);
  // The page number checked below shows that the arrow did not act: the panel took the touch.
  tapButton(*m.itemRight);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  EXPECT_FALSE(m.layerLevelChoose->isVisible());
  EXPECT_EQ(m.inMaps, 2);

  // Two pages back is page 0, where icon 2 is level 3. This also shows that the arrows work again
  // once the panel is closed.
  tapButton(*m.itemLeft);
  tapButton(*m.itemLeft);
  tapNode(*m.arrIconLevel[2]);
  EXPECT_EQ(text(m.labelLevelChoose), "LEVEL 03");
}

TEST_F(MapPages, TheDesktopsPageShortcutsPressTheArrows) {
  SceneMaps& m = openMap();
  auto& platform = runner().platform();
  platform.shortcut(eng::Shortcut::PageNext);
  // A shortcut takes effect on the next step, not at the moment it is sent.
  runner().step(1);
  EXPECT_EQ(m.inMaps, 1);
  platform.shortcut(eng::Shortcut::PagePrevious);
  runner().step(1);
  EXPECT_EQ(m.inMaps, 0);
  platform.shortcut(eng::Shortcut::FastForward);  // not the map's: nothing happens
  runner().step(1);
  EXPECT_EQ(m.inMaps, 0);
}
