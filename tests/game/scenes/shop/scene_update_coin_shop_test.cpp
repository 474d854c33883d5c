// The shop's coin-pack panel: opening it, choosing a pack through the host store, and the
// store's result reaching the coins, the header and the cards' locks.
#include <gtest/gtest.h>

#include "bridge/native_callbacks.h"
#include "eng/director.h"
#include "shell/control_data.h"
#include "support/saved_coins.h"
#include "support/shop_fixture.h"

namespace {

// Runs a coin purchase from the panel to the credited coins, with the test playing the host store.
// Choosing a pack puts its index in ControlData::inItemBuy and sends "showBuyItem" to the host.
// The answer carries just success or failure, so that pending index decides how many coins are
// added, and it goes back to -1 afterwards. Tests therefore set or check inItemBuy before calling
// storeAnswers, then compare the coins in memory, the stored "z" and the header label.
class SceneUpdateCoinShopTest : public ShopFixture {
 protected:
  /// The host store's answer through the native callback, on the main thread.
  void storeAnswers(bool success) {
    inNextFrame([success] { callFunBuyedItems(success); });
  }
  // arrBuyCard alternates picture and price tag, so pack 3 has its picture at 6 and its tag at 7.
  eng::Sprite& packPicture(int pack) {
    return *shop().panelBuyCard.arrBuyCard[static_cast<std::size_t>(pack * 2)];
  }
  eng::Sprite& priceTag(int pack) {
    return *shop().panelBuyCard.arrBuyCard[static_cast<std::size_t>(pack * 2 + 1)];
  }
  bool anyLockShown() {
    for (eng::Sprite* lock : shop().arrLockBuy) {
      // An entry is null for a card that was built at its maximum level, as such a card gets no
      // lock.
      if (lock && lock->isVisible()) return true;
    }
    return false;
  }
};

TEST_F(SceneUpdateCoinShopTest, TheAddButtonOpensThePanelAndItsCloseButtonShutsIt) {
  SceneUpdate& s = openShopWith(300);
  EXPECT_FALSE(s.panelBuyCard.isShown());
  runner().tap(370, 710);
  EXPECT_TRUE(s.panelBuyCard.isShown());
  EXPECT_FLOAT_EQ(s.panelBuyCard.layerBuyCard->getPositionX(), 0);
  EXPECT_EQ(effectsPlayed("button.mp3"), 1);
  runner().step(1);
  for (const char* t : {"BUY CREDITS", "25000", "$4.99", "500000", "$59.99"}) {
    EXPECT_NE(runner().findText(t), nullptr) << t;
  }
  runner().tap(1000, 560);
  EXPECT_FALSE(s.panelBuyCard.isShown());
  // Closing parks the layer one design width, 1280, to the left.
  EXPECT_FLOAT_EQ(s.panelBuyCard.layerBuyCard->getPositionX(), -1280);
}

TEST_F(SceneUpdateCoinShopTest, ABoughtPackCreditsItsCoinsAndUnlocksTheCards) {
  SceneUpdate& s = openShopWith(300);
  EXPECT_TRUE(s.arrLockBuy[9]->isVisible());  // the Commander's 2000
  s.displayBuyCard();
  tapNode(packPicture(1));
  // The panel closes on the choice itself, before the store has answered.
  EXPECT_FALSE(s.panelBuyCard.isShown());
  EXPECT_EQ(ControlData::inItemBuy, 1);
  ASSERT_EQ(host.count("showBuyItem"), 1);
  EXPECT_EQ(std::get<std::int32_t>(host.calls.back().args.at(0)), 1);
  EXPECT_EQ(effectsPlayed("button.mp3"), 1);

  // Has to exist before the answer arrives, because it watches the save: 300 + 25000 = 25300 must
  // be stored while the header still reads "300".
  SavedCoins saved(store(), [&] { return text(s.labelMoney); });
  storeAnswers(true);
  saved.expectSavedBeforeShown(25300, "300");
  EXPECT_EQ(ControlData::varMoneyGame, 25300);
  EXPECT_EQ(storedInt("z", -1), 25300);
  EXPECT_EQ(text(s.labelMoney), "25300");
  EXPECT_EQ(ControlData::inItemBuy, -1);
  EXPECT_FALSE(anyLockShown());
}

TEST_F(SceneUpdateCoinShopTest, AFailedPurchaseCreditsNothingAndFreesTheNextOne) {
  SceneUpdate& s = openShopWith(300);
  s.displayBuyCard();
  tapNode(priceTag(3));  // the price tag chooses its pack as the picture does
  EXPECT_EQ(ControlData::inItemBuy, 3);
  storeAnswers(false);
  EXPECT_EQ(ControlData::varMoneyGame, 300);
  EXPECT_EQ(storedInt("z", -1), 300);
  EXPECT_EQ(text(s.labelMoney), "300");
  // Failure has to clear the pending index too; otherwise the second choice below would be
  // refused.
  EXPECT_EQ(ControlData::inItemBuy, -1);
  EXPECT_TRUE(s.arrLockBuy[9]->isVisible());

  s.displayBuyCard();
  tapNode(packPicture(0));
  EXPECT_EQ(ControlData::inItemBuy, 0);
  EXPECT_EQ(host.count("showBuyItem"), 2);
}

TEST_F(SceneUpdateCoinShopTest, APackIsRefusedWhileAnotherPurchaseIsPending) {
  SceneUpdate& s = openShopWith(300);
  // The pending index is shared by the scenes, so a purchase begun on the map blocks the shop's
  // packs as well.
  ControlData::inItemBuy = 2;  // started on the map, its result not come yet
  runner().tap(370, 710);
  runner().clearAudioCalls();
  tapNode(packPicture(0));
  EXPECT_TRUE(s.panelBuyCard.isShown());
  EXPECT_EQ(ControlData::inItemBuy, 2);
  EXPECT_EQ(host.count("showBuyItem"), 0);
  EXPECT_EQ(effectsPlayed("button.mp3"), 0);
  // The pending pack's result still reaches the shop.
  storeAnswers(true);
  // Pack 2 is credited, 300 + 100000, although pack 0 was the one tapped.
  EXPECT_EQ(ControlData::varMoneyGame, 100300);
  EXPECT_EQ(ControlData::inItemBuy, -1);
}

TEST_F(SceneUpdateCoinShopTest, ATouchBesideThePacksOrUnderTheClosedPanelDoesNothing) {
  SceneUpdate& s = openShopWith(300);
  runner().tap(640, 330);  // between the pictures and the tags of the closed panel
  runner().tap(400, 400);  // where pack 0's picture is when the panel is open
  EXPECT_EQ(ControlData::inItemBuy, -1);
  s.displayBuyCard();
  runner().tap(640, 150);
  EXPECT_TRUE(s.panelBuyCard.isShown());
  EXPECT_EQ(ControlData::inItemBuy, -1);
  EXPECT_EQ(host.count("showBuyItem"), 0);
}

TEST_F(SceneUpdateCoinShopTest, TheCardsUnderTheOpenPanelCannotBeBought) {
  SceneUpdate& s = openShopWith(300);
  eng::MenuItem* buy = buyButton(0);
  ASSERT_NE(buy, nullptr);
  s.displayBuyCard();
  tapButton(*buy);
  EXPECT_EQ(ControlData::varMoneyGame, 300);
  // The -1 is the default passed in, so getting it back means that no level was written for the
  // card.
  EXPECT_EQ(storedInt("c0", -1), -1);
  EXPECT_EQ(text(s.arrLabelLv[0]), "LV 1/35");
}

TEST_F(SceneUpdateCoinShopTest, AResultWithoutAPendingPackCreditsNothing) {
  openShopWith(300);
  // With inItemBuy at -1 even a successful answer has no pack to credit.
  storeAnswers(true);
  EXPECT_EQ(ControlData::varMoneyGame, 300);
  EXPECT_EQ(ControlData::inItemBuy, -1);
}

TEST_F(SceneUpdateCoinShopTest, AResultReachingTheShopBeforeItIsBuiltShowsOnceItIs) {
  // Turns the first-run tutorial off.
  store().setBoolForKey("n", false);
  store().setIntegerForKey("z", 300);
  launchToMaps();
  ControlData::inItemBuy = 0;
  inNextFrame([] { eng::Director::getInstance()->replaceScene(SceneUpdate::createScene()); });
  ASSERT_NE(layer<SceneUpdate>(), nullptr);
  // Guards the point of the test: the answer must come while the scene exists but its labels and
  // cards do not. The coins then go to ControlData, and the header built later shows them.
  ASSERT_FALSE(shop().isReadyUpdate);
  storeAnswers(true);
  EXPECT_EQ(ControlData::varMoneyGame, 5300);
  EXPECT_EQ(ControlData::inItemBuy, -1);
  // Goes past the 0.1 s that the shop waits before building itself.
  runner().stepSeconds(0.15);
  ASSERT_TRUE(shop().isReadyUpdate);
  EXPECT_EQ(text(shop().labelMoney), "5300");
  EXPECT_FALSE(anyLockShown());
}

}  // namespace
