// Host results reach the scene they are for: purchases the map and the shop, videos the map and
// the battle; anything else gets nothing, a purchase nobody took waits for the next map or shop,
// and a result from another thread arrives on the main thread in the next frame.
#include "bridge/native_callbacks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

#include "bridge/host_receiver.h"

#include "eng/director.h"
#include "eng/scene.h"
#include "scenes/load/scene_load.h"
#include "scenes/map/scene_maps.h"
#include "shell/control_data.h"
#include "shell/store_keys.h"
#include "support/battle_ui_fixture.h"

namespace {

class NativeCallbacksTest : public BattleUiFixture {
 protected:
  /// A purchase of pack `pack` in flight, as the coin shop starts it.
  static void purchaseInFlight(int pack) { ControlData::inItemBuy = pack; }
  static int coins() { return ControlData::varMoneyGame; }
};

TEST_F(NativeCallbacksTest, APurchaseReachesTheMapWhichCreditsAndFreesTheNextOne) {
  launchToMaps();
  purchaseInFlight(0);
  const int before = coins();
  callFunBuyedItems(true);
  EXPECT_GT(coins(), before);
  EXPECT_EQ(keys::read(keys::kCoins), coins());
  EXPECT_EQ(ControlData::inItemBuy, -1);

  purchaseInFlight(1);
  callFunBuyedItems(false);  // a failed purchase credits nothing but frees the next one
  EXPECT_EQ(ControlData::inItemBuy, -1);
  EXPECT_FALSE(bridge::hasKeptPurchase());
}

TEST_F(NativeCallbacksTest, APurchaseDuringLoadingWaitsForTheMap) {
  launch();
  ASSERT_GE(stepUntil<SceneLoad>(5), 0);
  purchaseInFlight(2);
  const int before = coins();
  callFunBuyedItems(true);
  EXPECT_TRUE(bridge::hasKeptPurchase());
  EXPECT_EQ(coins(), before);
  EXPECT_EQ(ControlData::inItemBuy, 2);

  ASSERT_GE(stepUntil<SceneMaps>(), 0);
  runner().step(1);
  EXPECT_FALSE(bridge::hasKeptPurchase());
  EXPECT_GT(coins(), before);
  EXPECT_EQ(ControlData::inItemBuy, -1);
}

TEST_F(NativeCallbacksTest, APurchaseDuringTheBattleWaitsForTheNextMap) {
  quietBattle();
  purchaseInFlight(1);
  const int before = coins();
  callFunBuyedItems(true);  // the battle takes videos only
  runner().step(3);
  EXPECT_TRUE(bridge::hasKeptPurchase());
  EXPECT_EQ(coins(), before);

  eng::Director::getInstance()->replaceScene(SceneMaps::createScene());
  ASSERT_GE(stepUntil<SceneMaps>(), 0);
  runner().step(1);
  EXPECT_FALSE(bridge::hasKeptPurchase());
  EXPECT_GT(coins(), before);
  EXPECT_EQ(ControlData::inItemBuy, -1);
}

TEST_F(NativeCallbacksTest, AVideoResultWithNoReceiverIsDropped) {
  launch();
  ASSERT_GE(stepUntil<SceneLoad>(5), 0);
  const int before = coins();
  callFunRewardsAds(true);
  ASSERT_GE(stepUntil<SceneMaps>(), 0);
  runner().step(20);
  EXPECT_EQ(coins(), before);
  const std::vector<std::string> texts = runner().visibleTexts();
  EXPECT_TRUE(std::none_of(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.rfind("Add ", 0) == 0; }));
}

struct CountingReceiver final : bridge::HostReceiver {
  bool receivePurchase(bool) override { return ++purchases, true; }
  void receiveVideo(bool) override { ++videos; }
  int purchases = 0;
  int videos = 0;
};

TEST_F(NativeCallbacksTest, TheLatestReceiverStillThereGetsTheResult) {
  runner();
  CountingReceiver first;
  bridge::registerReceiver(first);
  {
    CountingReceiver second;
    bridge::registerReceiver(second);
    callFunRewardsAds(true);
    EXPECT_EQ(second.videos, 1);
    EXPECT_EQ(first.videos, 0);
  }  // gone without unregistering: forgotten
  callFunBuyedItems(true);
  EXPECT_EQ(first.purchases, 1);
  bridge::unregisterReceiver(first);
  callFunRewardsAds(true);
  EXPECT_EQ(first.videos, 0);
  EXPECT_EQ(bridge::currentReceiver(), nullptr);
}

TEST_F(NativeCallbacksTest, ASceneWhoseOnlyChildIsTheCameraReceivesNothing) {
  runner();
  eng::Director::getInstance()->runWithScene(eng::Scene::create());
  runner().step(1);
  purchaseInFlight(0);
  callFunRewardsAds(true);
  callFunBuyedItems(true);
  runner().step(3);
  EXPECT_TRUE(bridge::hasKeptPurchase());
  EXPECT_EQ(ControlData::inItemBuy, 0);
}

TEST_F(NativeCallbacksTest, AResultFromAnotherThreadArrivesOnTheMainThreadNextFrame) {
  launchToMaps();
  purchaseInFlight(3);
  const int before = coins();
  std::thread host([] { callFunBuyedItems(true); });
  host.join();
  EXPECT_EQ(coins(), before);  // not yet: the frame loop's thread delivers it
  EXPECT_EQ(ControlData::inItemBuy, 3);
  runner().step(1);
  EXPECT_GT(coins(), before);
  EXPECT_EQ(ControlData::inItemBuy, -1);
}

TEST_F(NativeCallbacksTest, TheBattleIsPaidOnlyForAVideoWatchedToTheEnd) {
  ScenePlay& battle = quietBattle();
  fellGate();
  seconds(8.0);
  ASSERT_TRUE(battle.isShowReward);
  const int before = coins();

  callFunRewardsAds(false);  // closed early: nothing changes, the panel stays
  runner().step(2);
  ASSERT_EQ(layer<ScenePlay>(), &battle);
  EXPECT_TRUE(battle.isShowReward);
  EXPECT_EQ(coins(), before);

  callFunRewardsAds(true);
  runner().step(2);
  EXPECT_GT(coins(), before);
}

}  // namespace
