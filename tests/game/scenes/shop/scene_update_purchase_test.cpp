// Buying upgrade levels through the cards' buy buttons: the price, the coins, the stored level,
// the statistics of the next battle and what the card shows afterwards.
#include <gtest/gtest.h>

#include "eng/skeleton/skeleton_animation.h"
#include "shell/control_data.h"
#include "support/saved_coins.h"
#include "support/shop_fixture.h"

namespace {

class SceneUpdatePurchaseTest : public ShopFixture {};

int skeletonsOn(const eng::Node& card) {
  int n = 0;
  for (const eng::NodePtr& child : card.getChildren()) {
    n += dynamic_cast<const eng::SkeletonAnimation*>(child.get()) ? 1 : 0;
  }
  return n;
}

TEST_F(SceneUpdatePurchaseTest, ExactlyThePriceBuysTheLevelAndTheCardShowsTheNewValues) {
  SceneUpdate& s = openShopWith(150);
  EXPECT_EQ(text(s.arrLabelValue[0][0]), "5");
  EXPECT_EQ(text(s.arrLabelValue[0][1]), "100");
  std::int32_t levelAtSave = 0;
  SavedCoins saved(store(), [&] {
    levelAtSave = storedInt("c0", -1);
    return text(s.labelMoney);
  });
  tapBuy(0);
  // The level and its price reached the disk together, before the purchase was shown.
  saved.expectSavedBeforeShown(0, "150");
  EXPECT_EQ(levelAtSave, 2);
  EXPECT_EQ(ControlData::varMoneyGame, 0);
  EXPECT_EQ(storedInt("z", -1), 0);
  EXPECT_EQ(storedInt("c0", -1), 2);
  EXPECT_EQ(text(s.labelMoney), "0");
  EXPECT_EQ(text(s.arrLabelLv[0]), "LV 2/35");
  EXPECT_EQ(text(s.arrLabelValue[0][0]), "6");
  EXPECT_EQ(text(s.arrLabelValue[0][1]), "105");
  EXPECT_EQ(text(s.arrLabelCost[0]), "250");
  // The next battle reads the new statistics.
  EXPECT_EQ(ControlData::arrRobotDamage[0], 6);
  EXPECT_EQ(ControlData::arrRobotBlood[0], 105);
  EXPECT_EQ(effectsPlayed("upgrade.mp3"), 1);
  // With 0 coins left every card is locked.
  for (int i = 0; i < SceneUpdate::NUM_ITEM; ++i) {
    EXPECT_TRUE(s.arrLockBuy[static_cast<std::size_t>(i)]->isVisible()) << "card " << i;
  }
  // The upgrade effect plays on the card for a second, beside the item's figure.
  EXPECT_EQ(skeletonsOn(*s.arrTabItem[0]), 2);
  runner().stepSeconds(1.1);
  EXPECT_EQ(skeletonsOn(*s.arrTabItem[0]), 1);
}

TEST_F(SceneUpdatePurchaseTest, OneCoinShortOpensTheCoinShopAndChangesNothing) {
  SceneUpdate& s = openShopWith(149);
  EXPECT_TRUE(s.arrLockBuy[0]->isVisible());
  // The lock is only a sign: the button under it still answers, with the coin shop.
  tapBuy(0);
  EXPECT_TRUE(s.panelBuyCard.isShown());
  EXPECT_EQ(ControlData::varMoneyGame, 149);
  EXPECT_EQ(storedInt("c0", -1), -1);
  EXPECT_EQ(storedInt("z", -1), 149);
  EXPECT_EQ(text(s.arrLabelLv[0]), "LV 1/35");
  EXPECT_EQ(effectsPlayed("upgrade.mp3"), 0);
  runner().step(1);
  EXPECT_NE(runner().findText("BUY CREDITS"), nullptr);
}

TEST_F(SceneUpdatePurchaseTest, EachCardShowsItsOwnValuesAndSteps) {
  struct Case {
    int item;
    const char *value, *step, *hitPoints, *hitPointStep;
  };
  const Case cases[] = {{1, "30", "+3", "200", "+15"},   {4, "10", "+2", "80", "+5"},
                        {5, "50", "+5", "2500", "+100"}, {6, "150", "+5", "", ""},
                        {7, "5000", "+200", "", ""},     {8, "20", "+5", "", ""},
                        {9, "12%", "+2%", "", ""}};
  SceneUpdate& s = openShopWith(0);
  for (const Case& c : cases) {
    const auto i = static_cast<std::size_t>(c.item);
    EXPECT_EQ(text(s.arrLabelValue[i][0]), c.value) << "item " << c.item;
    EXPECT_EQ(text(s.arrLabelAdd[i][0]), c.step) << "item " << c.item;
    EXPECT_EQ(text(s.arrLabelValue[i][1]), c.hitPoints) << "item " << c.item;
    EXPECT_EQ(text(s.arrLabelAdd[i][1]), c.hitPointStep) << "item " << c.item;
  }
}

TEST_F(SceneUpdatePurchaseTest, TheCardsShowThePriceOfTheirStoredLevel) {
  struct Case {
    int item;
    const char* key;
    int level;
    const char* price;
  };
  const Case cases[] = {{0, "c0", 1, "150"},    {1, "c1", 14, "12000"}, {2, "c2", 15, "15000"},
                        {3, "c3", 34, "15000"}, {8, "c6", 0, "150"},    {7, "c5", -20, "150"},
                        {9, "c10", 9, "35000"}};
  for (const Case& c : cases) store().setIntegerForKey(c.key, c.level);
  SceneUpdate& s = openShopWith(0);
  for (const Case& c : cases) {
    EXPECT_EQ(text(s.arrLabelCost[static_cast<std::size_t>(c.item)]), c.price)
        << "item " << c.item << " at level " << c.level;
  }
}

TEST_F(SceneUpdatePurchaseTest, ReachingTheMaximumTurnsTheCardIntoAMaxLevelCard) {
  store().setIntegerForKey("c10", 9);
  SceneUpdate& s = openShopWith(35000 + 7);
  EXPECT_EQ(text(s.arrLabelValue[9][0]), "28%");
  showCard(9);
  tapBuy(9);
  EXPECT_EQ(ControlData::varMoneyGame, 7);
  EXPECT_EQ(storedInt("c10", -1), 10);
  EXPECT_EQ(ControlData::varLeaderPercent, 30);
  EXPECT_EQ(text(s.arrLabelLv[9]), "LV 10/10");
  EXPECT_EQ(text(s.arrLabelValue[9][0]), "30%");
  EXPECT_EQ(text(s.arrLabelNext[9]), "MAX LEVEL");
  EXPECT_EQ(s.arrLabelNext[9]->getColor(), (eng::Color3B{255, 0, 255}));
  EXPECT_EQ(buyButton(9), nullptr);
  EXPECT_FALSE(s.arrLabelCost[9]->isVisible());
  EXPECT_FALSE(s.arrIconMoney[9]->isVisible());
  EXPECT_FALSE(s.arrLockBuy[9]->isVisible());
  EXPECT_FALSE(s.arrLabelAdd[9][0]->isVisible());
  EXPECT_FLOAT_EQ(s.arrLabelValue[9][0]->getPositionX(), 160);
  // The caption blinks: it is drawn at different opacities a tenth of a second apart.
  runner().stepSeconds(0.1);
  const int first = runner().findText("MAX LEVEL")->opacity;
  runner().stepSeconds(0.2);
  EXPECT_NE(runner().findText("MAX LEVEL")->opacity, first);
}

TEST_F(SceneUpdatePurchaseTest, ASoldierBoughtToLevelThirtyFiveMovesBothValues) {
  store().setIntegerForKey("c0", 34);
  SceneUpdate& s = openShopWith(15000);
  tapBuy(0);
  EXPECT_EQ(storedInt("c0", -1), 35);
  EXPECT_EQ(text(s.arrLabelLv[0]), "LV 35/35");
  EXPECT_EQ(text(s.arrLabelValue[0][0]), "39");
  EXPECT_EQ(text(s.arrLabelValue[0][1]), "270");
  EXPECT_FLOAT_EQ(s.arrLabelValue[0][1]->getPositionX(), 160);
  EXPECT_FALSE(s.arrLabelAdd[0][1]->isVisible());
  EXPECT_EQ(buyButton(0), nullptr);
  // The spot where the button was does nothing now.
  runner().tap(s.arrTabItem[0]->convertToWorldSpace({162, 50}));
  EXPECT_EQ(ControlData::varMoneyGame, 0);
  EXPECT_FALSE(s.panelBuyCard.isShown());
}

TEST_F(SceneUpdatePurchaseTest, AStoredLevelAboveTheMaximumShowsItsNumberAndCannotBeBought) {
  store().setIntegerForKey("c0", 40);
  store().setIntegerForKey("c10", 2000000000);
  SceneUpdate& s = openShopWith(100000);
  EXPECT_EQ(text(s.arrLabelLv[0]), "LV 40/35");
  EXPECT_EQ(text(s.arrLabelNext[0]), "MAX LEVEL");
  EXPECT_EQ(buyButton(0), nullptr);
  EXPECT_EQ(s.arrLabelCost[0], nullptr);
  EXPECT_EQ(text(s.arrLabelLv[9]), "LV 2000000000/10");
  EXPECT_EQ(buyButton(9), nullptr);
  // A refresh of such a card writes the level back to the maximum.
  s.loadDesignItem(0);
  EXPECT_EQ(storedInt("c0", -1), 35);
  EXPECT_EQ(text(s.arrLabelLv[0]), "LV 35/35");
  // The lock refresh skips cards at their maximum.
  s.loadAllItem();
  EXPECT_EQ(s.arrLockBuy[9], nullptr);
}

TEST_F(SceneUpdatePurchaseTest, HostileCoinsNeverWrapWhenSpent) {
  SceneUpdate& s = openShopWith(2147483647);
  tapBuy(0);
  EXPECT_EQ(ControlData::varMoneyGame, 2147483647 - 150);
  EXPECT_EQ(text(s.labelMoney), "2147483497");
}

}  // namespace
