// The coin-pack panel shared by the map and the shop: its packs, where they are, and the
// store's result on the coins.
#include "scenes/common/coin_shop_panel.h"

#include <gtest/gtest.h>

#include <climits>

#include "shell/control_data.h"
#include "support/game_fixture.h"

namespace {

TEST(CoinShopPanelPackTest, PacksShowTheirCoinsAndPricesAndNothingElseIsAPack) {
  struct Case {
    int pack;
    std::int32_t coins;
    const char* price;
  };
  // The last two cases lie just outside the valid packs 0 to 3 and must give no coins and no
  // price.
  const Case cases[] = {{0, 5000, "$0.99"},    {1, 25000, "$4.99"}, {2, 100000, "$14.99"},
                        {3, 500000, "$59.99"}, {-1, 0, ""},         {4, 0, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(CoinShopPanel::packCoins(c.pack), c.coins) << "pack " << c.pack;
    EXPECT_EQ(CoinShopPanel::packPriceText(c.pack), c.price) << "pack " << c.pack;
  }
}

class CoinShopPanelTest : public GameFixture {
 protected:
  // The order matters: the base fixture comes first, then the engine, and only then a node.
  void SetUp() override {
    GameFixture::SetUp();
    runner();  // the engine the store and the pictures need
    parent = eng::Node::create();
  }
  // Declared before the panel, so it is destroyed after the panel built on it.
  eng::NodePtr parent;
  CoinShopPanel panel;
};

// Pack 2 adds 100000 to 1234 and gives 101234. Pack 3 on INT_MAX - 10 would overflow, so the sum
// stops at INT_MAX and still counts as credited.
TEST_F(CoinShopPanelTest, StoreResultsCreditOnlyASucceededPendingPack) {
  struct Case {
    int pending;
    bool success;
    std::int32_t coins, expected;
    bool credited;
  };
  const Case cases[] = {
      {2, true, 1234, 101234, true}, {0, false, 1234, 1234, false},
      {-1, true, 1234, 1234, false}, {4, true, 1234, 1234, false},  // not a pack
      {7, true, 50, 50, false},      {3, true, INT_MAX - 10, INT_MAX, true},
  };
  for (const Case& c : cases) {
    // No case ends with -1 coins, so finding it afterwards proves that nothing was saved.
    store().setIntegerForKey("z", -1);
    ControlData::varMoneyGame = c.coins;
    ControlData::inItemBuy = c.pending;
    EXPECT_EQ(CoinShopPanel::didPurchaseItem(c.success), c.credited) << "pack " << c.pending;
    EXPECT_EQ(ControlData::varMoneyGame, c.expected) << "pack " << c.pending;
    EXPECT_EQ(store().getIntegerForKey("z", -1), c.credited ? c.expected : -1);
    // The pending pack is cleared whatever the result, so a second result cannot credit it again.
    EXPECT_EQ(ControlData::inItemBuy, -1);
  }
}

// Building the panel calls the owner's handler once, and that handler does the hiding. Hidden
// means moved to x -1280, not removed, so display() only has to bring it back to 0.
TEST_F(CoinShopPanelTest, IsBuiltHiddenThroughItsOwnersHandler) {
  int hides = 0;
  panel.initBuyCard(*parent, [&](eng::MenuItem*) {
    ++hides;
    panel.hide();
  });
  EXPECT_EQ(hides, 1);
  ASSERT_NE(panel.layerBuyCard, nullptr);
  EXPECT_EQ(panel.layerBuyCard->getLocalZOrder(), CoinShopPanel::Z_PANEL);
  EXPECT_FALSE(panel.isShown());
  EXPECT_FLOAT_EQ(panel.layerBuyCard->getPositionX(), -1280);
  panel.display();
  EXPECT_TRUE(panel.isShown());
  EXPECT_FLOAT_EQ(panel.layerBuyCard->getPositionX(), 0);
}

TEST_F(CoinShopPanelTest, FindsThePackUnderATouchInScreenSpace) {
  panel.initBuyCard(*parent, nullptr);
  panel.display();
  for (int i = 0; i < CoinShopPanel::NUM_PACK; ++i) {
    // The packs stand 160 apart: 400, 560, 720 and 880.
    const float x = 400.0f + 160.0f * static_cast<float>(i);
    EXPECT_EQ(panel.packAt({x, 400}), i);  // the picture
    EXPECT_EQ(panel.packAt({x, 280}), i);  // the price tag
  }
  EXPECT_EQ(panel.packAt({640, 100}), -1);
  EXPECT_EQ(panel.packAt({1000, 560}), -1);  // the close button is no pack
  // A hidden panel lies left of the screen: its packs are not where they were.
  panel.hide();
  EXPECT_EQ(panel.packAt({400, 400}), -1);
}

TEST_F(CoinShopPanelTest, APackTouchStartsOnePurchaseAndHidesThePanel) {
  panel.initBuyCard(*parent, nullptr);
  panel.display();
  // x 720 is 400 + 2 * 160, the price tag of pack 2.
  EXPECT_TRUE(panel.setTouchBegan({720, 280}));
  EXPECT_EQ(ControlData::inItemBuy, 2);
  EXPECT_FALSE(panel.isShown());
  panel.display();
  // Pack 0 lies here, but pack 2 is still pending: the touch is refused, the pending pack stays
  // and the panel remains open.
  EXPECT_FALSE(panel.setTouchBegan({400, 400}));
  EXPECT_EQ(ControlData::inItemBuy, 2);
  EXPECT_TRUE(panel.isShown());
}

}  // namespace
