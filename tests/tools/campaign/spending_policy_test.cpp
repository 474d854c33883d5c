// Shopping between campaign levels: the shop's prices, its maximum levels, the reserve kept for
// the General and the items each policy may buy.
#include "campaign/spending_policy.h"

#include <gtest/gtest.h>

namespace campaign {
namespace {

TEST(SpendingPolicy, PricesFollowTheShopsTableAndStopAtTheMaximum) {
  Purse p;
  EXPECT_EQ(nextPrice(p, 0), 150);
  EXPECT_EQ(nextPrice(p, kCommander), 2000);
  // The current level picks the table entry: level 1 pays the first, 150, and level 14 pays the
  // fourteenth, 12000.
  p.levels[3] = 14;
  EXPECT_EQ(nextPrice(p, 3), 12000);
  p.levels[3] = 20;  // every level from 15 on costs the fifteenth entry
  EXPECT_EQ(nextPrice(p, 3), 15000);
  // Zero means there is nothing to buy. It answers for an item at its maximum (35 here, 10 for the
  // Commander) and for an index outside the items.
  p.levels[3] = 35;
  EXPECT_EQ(nextPrice(p, 3), 0);
  p.levels[kCommander] = 10;
  EXPECT_EQ(nextPrice(p, kCommander), 0);
  EXPECT_EQ(nextPrice(p, -1), 0);
  EXPECT_EQ(nextPrice(p, kItems), 0);
}

TEST(SpendingPolicy, CheapestBuysLowestPricesFirstAndLowerItemsOnTies) {
  Purse p;
  // 1600 coins: one round of nine items at 150 takes 1350, and the 250 left pays for item 0's
  // second step, from level 2 to 3.
  p.coins = 150 * 9 + 250;
  const std::vector<int> bought = spend(p, Policy::Fighting);
  EXPECT_EQ(bought, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 0}));
  EXPECT_EQ(p.coins, 0);
  EXPECT_EQ(p.levels[0], 3);
  EXPECT_EQ(p.levels[kCommander], 1);
}

TEST(SpendingPolicy, EachPolicyBuysOnlyItsItems) {
  struct Case {
    Policy policy;
    bool commanderBought;
    int coinsLeft;
  };
  const Case cases[] = {
      {Policy::None, false, 2000}, {Policy::Fighting, false, 2000}, {Policy::Cheapest, true, 0}};
  for (const Case& c : cases) {
    Purse p;
    // With the other items at their maximum, the Commander's 2000 is the only price left, so the
    // remaining coins show whether the policy allows it.
    p.levels = {35, 35, 35, 35, 35, 35, 35, 35, 35, 1};  // only the Commander is left
    p.coins = 2000;
    spend(p, c.policy);
    EXPECT_EQ(p.levels[kCommander] == 2, c.commanderBought) << policyName(c.policy);
    EXPECT_EQ(p.coins, c.coinsLeft) << policyName(c.policy);
  }
}

TEST(SpendingPolicy, TheReserveStaysInHand) {
  Purse p;
  p.coins = 600;
  // Two purchases at 150 bring 600 down to exactly the reserve of 300, which is allowed; a third
  // would cut into it.
  EXPECT_EQ(spend(p, Policy::Fighting, 300), (std::vector<int>{0, 1}));
  EXPECT_EQ(p.coins, 300);
  Purse poor;
  poor.coins = 200;
  EXPECT_TRUE(spend(poor, Policy::Cheapest, 300).empty());
  EXPECT_EQ(poor.coins, 200);
}

TEST(SpendingPolicy, NamesRoundTrip) {
  for (Policy p : {Policy::None, Policy::Cheapest, Policy::Fighting}) {
    EXPECT_EQ(policyNamed(policyName(p)), p);
  }
  EXPECT_FALSE(policyNamed("everything").has_value());
}

}  // namespace
}  // namespace campaign
