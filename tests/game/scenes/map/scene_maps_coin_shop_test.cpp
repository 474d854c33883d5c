/// @file scene_maps_coin_shop_test.cpp The map's coin shop and its purchase protocol, the
/// free-coins button with its cool-down, and the free-coins video.
#include <gtest/gtest.h>

#include <limits>

#include "bridge/native_callbacks.h"
#include "scenes/common/progress_notice.h"
#include "shell/control_data.h"
#include "support/map_fixture.h"
#include "support/saved_coins.h"

namespace {

// Drives the two sources of coins on the map, bought packs and the free-coins video, with the test
// playing the host. A tap leaves a pending state (ControlData::inItemBuy or moneyVideo) and calls
// the host; the answer arrives later through a callback, which credits the coins, saves them and
// refreshes the label. SavedCoins has to be built before that callback, since it watches the
// saving. Because the answer comes later, the tests also cover a refused second purchase and a
// video result that arrives while another panel is open.
class MapCoinShop : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    store().setBoolForKey("n", false);
  }
  void tapAddCoins() {
    // The sprite is looked up among the drawn records, so a frame has to be drawn first.
    runner().step(1);
    const eng::DrawRecord* add = runner().find("sprite", "maps/add_money00.png");
    ASSERT_NE(add, nullptr);
    runner().tap(add->position);
  }
};

}  // namespace

TEST_F(MapCoinShop, BuyingAPackCreditsItsCoinsWhenTheStoreSaysSo) {
  store().setIntegerForKey("z", 1234);
  SceneMaps& m = openMap();
  tapAddCoins();
  ASSERT_EQ(m.statusMaps, SceneMaps::STATUS_BUY_CARD);
  tapNode(*m.panelBuyCard.arrBuyCard[5]);  // pack 2's price tag
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  EXPECT_EQ(ControlData::inItemBuy, 2);
  ASSERT_EQ(host.count("showBuyItem"), 1);
  SavedCoins saved(store(), [&] { return text(m.labelMoney); });
  callFunBuyedItems(true);  // the host's answer, through the bridge
  // Pack 2 adds 100000 coins: 1234 + 100000 = 101234. The label must still read "1234" when the
  // save happens, so the player is not shown coins that are not yet stored.
  saved.expectSavedBeforeShown(101234, "1234");
  EXPECT_EQ(ControlData::varMoneyGame, 101234);
  EXPECT_EQ(store().getIntegerForKey("z", 0), 101234);
  EXPECT_EQ(text(m.labelMoney), "101234");
  EXPECT_EQ(ControlData::inItemBuy, -1);
}

TEST_F(MapCoinShop, AStoreThatCannotKeepProgressShowsTheCoinsWithANotice) {
  store().setIntegerForKey("z", 5000);
  store().setKeepsProgress(false);
  SceneMaps& m = openMap();
  runner().step(1);
  EXPECT_EQ(text(m.labelMoney), "5000");
  EXPECT_NE(runner().findText(progress::kNoticeText), nullptr);
  // A purchase still credits for this run, and says it was not saved.
  SavedCoins saved(store(), [&] { return text(m.labelMoney); });
  tapAddCoins();
  // Pack 0 is worth 5000 coins, which takes the stored 5000 to 10000.
  tapNode(*m.panelBuyCard.arrBuyCard[0]);
  callFunBuyedItems(true);
  ASSERT_EQ(saved.seen.size(), 1u);
  EXPECT_EQ(saved.seen[0].line, "10000 not saved");
  EXPECT_EQ(text(m.labelMoney), "10000");
}

TEST_F(MapCoinShop, AFlushThatFailsLaterBringsTheNoticeUp) {
  SceneMaps& m = openMap();
  runner().step(1);
  EXPECT_EQ(runner().findText(progress::kNoticeText), nullptr);
  // Storage fails only after the map has opened without a notice, so the notice must come from the
  // purchase's save and not from the opening.
  store().setKeepsProgress(false);  // the disk has filled up
  tapAddCoins();
  tapNode(*m.panelBuyCard.arrBuyCard[0]);
  callFunBuyedItems(true);
  runner().step(1);
  EXPECT_NE(runner().findText(progress::kNoticeText), nullptr);
}

TEST_F(MapCoinShop, PendingPurchaseRefusesAnotherPackAndAFailureFreesIt) {
  SceneMaps& m = openMap();
  // Any value other than -1 here stands for a purchase still waiting for its answer; only one can
  // be pending, as the variable holds a single pack number.
  ControlData::inItemBuy = 1;
  tapAddCoins();
  tapNode(*m.panelBuyCard.arrBuyCard[0]);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_BUY_CARD);
  EXPECT_EQ(host.count("showBuyItem"), 0);
  m.didPurchaseItem(false);
  EXPECT_EQ(ControlData::inItemBuy, -1);
  // A failed purchase credits nothing, so the starting 200 coins are unchanged.
  EXPECT_EQ(ControlData::varMoneyGame, 200);
}

TEST_F(MapCoinShop, FreeCoinsButtonFollowsTheCoolDown) {
  const double now = 3'000'000.0;
  const struct {
    double age;
    bool shown;
  } cases[] = {{179.5, false}, {180.5, true}, {172800, true}};
  for (const auto& c : cases) {
    store().setDoubleForKey("q", now - c.age);
    SceneMaps& m = openMap();
    // Set after opening, so that time spent on loading does not add to the age under test.
    clock().set(now);
    mapSteps(1);
    EXPECT_EQ(m.itemFreeVideo->getTag(), c.shown ? 1 : 0) << c.age;
    EXPECT_EQ(m.itemFreeVideo->getPosition(), (c.shown ? eng::Vec2{620, 630} : eng::Vec2{620, 900}))
        << c.age;
    // Rebuilding the fixture by hand gives each case a fresh map; the framework does this only
    // between tests.
    TearDown();
    SetUp();
  }
}

TEST_F(MapCoinShop, MissingOldOrNonsenseStampRestartsTheCoolDown) {
  const double now = 3'000'000.0;
  for (double q : {0.0, now - 172801, now + 60, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    store().setDoubleForKey("q", q);
    SceneMaps& m = openMap();
    clock().set(now);
    mapSteps(2);
    // A NaN left in the store would fail this too, since NaN is near no number.
    EXPECT_NEAR(store().getDoubleForKey("q", 0), now, 1.0) << q;
    EXPECT_EQ(m.itemFreeVideo->getTag(), 0) << q;
    TearDown();
    SetUp();
  }
}

TEST_F(MapCoinShop, FreeVideoCreditsByTheFrontierAndHidesTheButton) {
  const double now = 3'000'000.0;
  // The frontier sets the payment: level 10 gives the 240 coins expected below.
  store().setIntegerForKey("x", 10);
  store().setIntegerForKey("z", 0);
  store().setDoubleForKey("q", now - 1000);
  SceneMaps& m = openMap();
  clock().set(now);
  mapSteps(1);
  ASSERT_EQ(m.itemFreeVideo->getTag(), 1);

  host.online = false;
  tapButton(*m.itemFreeVideo);
  EXPECT_EQ(host.count("showIntertitial"), 0);
  runner().step(1);
  EXPECT_NE(runner().findText("No Internet Connection"), nullptr);

  host.online = true;
  tapButton(*m.itemFreeVideo);
  EXPECT_EQ(host.count("showIntertitial"), 1);
  // This flag tells the shared video callback which reward is due; false means the free-coins
  // video, not the daily bonus.
  EXPECT_FALSE(m.isVideoReward);
  EXPECT_EQ(m.moneyVideo, 240);
  SavedCoins saved(store(), [&] { return text(m.labelMoney); });
  callFunRewardsAds(true);
  saved.expectSavedBeforeShown(240, "0");
  // The video's stamp went to the disk with the coins (no second free video after a crash).
  EXPECT_EQ(saved.seen[0].flushes, store().flushCount());
  EXPECT_NEAR(store().getDoubleForKey("q", 0), clock().now(), 1.0);
  EXPECT_EQ(ControlData::varMoneyGame, 240);
  EXPECT_EQ(store().getIntegerForKey("z", 0), 240);
  EXPECT_EQ(m.itemFreeVideo->getTag(), 0);
  EXPECT_EQ(m.itemFreeVideo->getPosition(), (eng::Vec2{620, 900}));
  runner().step(1);
  EXPECT_NE(runner().findText("Add 240 Coins"), nullptr);
  // It stays away for 180 s.
  mapSteps(10);
  EXPECT_EQ(m.itemFreeVideo->getTag(), 0);
  // Together with the steps already taken, this passes the 180 s measured from the new stamp.
  clock().advance(180);
  mapSteps(1);
  EXPECT_EQ(m.itemFreeVideo->getTag(), 1);
}

TEST_F(MapCoinShop, VideoResultBehindAnotherPanelCreditsButLeavesThePanelInCharge) {
  store().setIntegerForKey("z", 0);
  SceneMaps& m = openMap();
  m.moneyVideo = 204;  // a free-coins video was asked for, then the coin shop opened
  tapAddCoins();
  ASSERT_EQ(m.statusMaps, SceneMaps::STATUS_BUY_CARD);
  callFunRewardsAds(true);
  EXPECT_EQ(ControlData::varMoneyGame, 204);
  // Going back to idle here would let the map take touches underneath the open shop.
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_BUY_CARD);
  EXPECT_TRUE(m.panelBuyCard.isShown());
}
