/// @file economy_test.cpp The coins' rules and how far each kind of change goes.
#include "shell/economy.h"

#include <gtest/gtest.h>

#include <limits>

#include "shell/control_data.h"
#include "support/game_fixture.h"
#include "support/saved_coins.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

class CoinKeeping : public GameFixture {};

}  // namespace

// The limits are approached from just inside: kMax - 1 plus 5 would pass the top and stays at
// kMax, and kMin + 1 minus 5 stays at kMin. A balance equal to the price is enough to buy.
TEST(EconomyRules, PricesAndBalancesNeverWrap) {
  EXPECT_EQ(economy::leaderPrice(1), 600);
  EXPECT_EQ(economy::leaderPrice(-100), 0);  // a hostile level never pays the player
  EXPECT_EQ(economy::leaderPrice(kMax), kMax);
  EXPECT_TRUE(economy::canBuy(100, 100));
  EXPECT_FALSE(economy::canBuy(99, 100));
  EXPECT_EQ(economy::afterEarning(kMax - 1, 5), kMax);
  EXPECT_EQ(economy::afterSpending(kMin + 1, 5), kMin);
}

// Every row starts at 300 and earns 50, so spending 351 is one coin too many. The balance must
// stay 350 for all three kinds, and only the store and the disk may differ.
TEST_F(CoinKeeping, EachKindOfChangeGoesExactlyAsFarAsAsked) {
  runner();
  const struct {
    economy::Keep keep;
    bool stored;
    bool flushed;
  } cases[] = {{economy::Keep::Memory, false, false},
               {economy::Keep::Store, true, false},
               {economy::Keep::Disk, true, true}};
  for (const auto& c : cases) {
    ControlData::varMoneyGame = 300;
    // A marker no balance here can equal: finding it afterwards proves that the coins were not
    // written.
    store().setIntegerForKey("z", -1);
    const int flushes = store().flushCount();
    // Made anew for each row, so its list holds this row's saves only. One entry for Disk means
    // that the refused spend saved nothing.
    SavedCoins saved(store(), [] { return ""; });
    economy::earn(50, c.keep);
    EXPECT_FALSE(economy::spend(351, c.keep));  // refused: nothing changes, nothing is written
    EXPECT_EQ(economy::coins(), 350);
    EXPECT_EQ(store().getIntegerForKey("z", -1), c.stored ? 350 : -1);
    EXPECT_EQ(store().flushCount() > flushes, c.flushed);
    EXPECT_EQ(saved.seen.size(), c.flushed ? 1u : 0u);
  }
}

// The refused spend must leave 40 untouched for pay to arrive at 40 - 100 = -60. pay makes no
// check of the balance.
TEST_F(CoinKeeping, PayGoesBelowZeroWhereSpendRefuses) {
  runner();
  ControlData::varMoneyGame = 40;
  EXPECT_FALSE(economy::spend(100, economy::Keep::Memory));
  economy::pay(100, economy::Keep::Memory);
  EXPECT_EQ(economy::coins(), -60);
}
