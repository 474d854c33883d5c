/// @file campaign_test.cpp Spending between levels and the campaign run.
#include "simulator/campaign.h"

#include <gtest/gtest.h>

#include "simulator/shop_policy.h"

namespace {

TEST(ShopPolicy, CheapestBuysTheLowestPriceFirstWithinTheShopsLimits) {
  struct Case {
    sim::ShopPolicy policy;
    int coins;
    std::vector<int> levels;  // items 0..9 before
    std::vector<int> bought;
    int left;
  };
  const std::vector<int> fresh{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  const Case cases[] = {
      {sim::ShopPolicy::None, 5000, fresh, {}, 5000},
      {sim::ShopPolicy::Cheapest, 149, fresh, {}, 149},
      // Every item costs 150 at level 1: ties go to the lower item.
      {sim::ShopPolicy::Cheapest, 400, fresh, {0, 1}, 100},
      // Level 2 costs 250: the nine items at 150 come before any second level; the
      // Commander's first level costs 2000.
      {sim::ShopPolicy::Cheapest, 1750, fresh, {0, 1, 2, 3, 4, 5, 6, 7, 8, 0}, 150},
      {sim::ShopPolicy::Cheapest, 2100, {35, 35, 35, 35, 35, 35, 35, 35, 35, 1}, {9}, 100},
      // The Commander stops at level 10, the others at 35.
      {sim::ShopPolicy::Cheapest, 20000, {35, 35, 35, 35, 35, 35, 35, 35, 35, 10}, {}, 20000},
      // Soldier items and the Factory only.
      {sim::ShopPolicy::Soldiers, 1200, fresh, {0, 1, 2, 3, 4, 5, 6}, 150},
  };
  for (const Case& c : cases) {
    sim::Profile p;
    p.coins = c.coins;
    std::copy(c.levels.begin(), c.levels.end(), p.upgrades.begin());
    EXPECT_EQ(sim::spendCoins(p, c.policy), c.bought) << c.coins;
    EXPECT_EQ(p.coins, c.left) << c.coins;
  }
}

TEST(ShopPolicy, NamesRoundTrip) {
  for (const char* name : {"none", "cheapest", "soldiers"}) {
    ASSERT_TRUE(sim::shopPolicyNamed(name));
    EXPECT_STREQ(sim::shopPolicyName(*sim::shopPolicyNamed(name)), name);
  }
  EXPECT_FALSE(sim::shopPolicyNamed("greedy"));
}

sim::CampaignOptions firstLevels(int jobs) {
  sim::CampaignOptions o;
  o.battle.setup.assetDir = TV_ASSET_DIR;
  o.battle.player.autoMode = true;
  o.battle.maxSeconds = 600;
  o.firstLevel = 1;
  o.lastLevel = 2;
  o.seeds = 3;
  o.jobs = jobs;
  return o;
}

TEST(Campaign, CarriesTheWinnersCoinsIntoTheShopAndGivesTheSameRowsInChildProcesses) {
  const std::vector<sim::LevelRow> here = sim::runCampaign(firstLevels(1));
  const std::vector<sim::LevelRow> forked = sim::runCampaign(firstLevels(3));
  ASSERT_EQ(here.size(), 2u);
  ASSERT_EQ(forked.size(), 2u);
  for (std::size_t i = 0; i < here.size(); ++i) {
    ASSERT_EQ(forked[i].runs.size(), 3u);
    for (std::size_t s = 0; s < 3; ++s) {
      EXPECT_TRUE(forked[i].runs[s].ok);
      EXPECT_EQ(forked[i].runs[s].seed, s + 1);
      EXPECT_STREQ(forked[i].runs[s].outcome, here[i].runs[s].outcome);
      EXPECT_EQ(forked[i].runs[s].battleSeconds, here[i].runs[s].battleSeconds);
      EXPECT_EQ(forked[i].runs[s].coinsEnd, here[i].runs[s].coinsEnd);
    }
    EXPECT_EQ(forked[i].coinsAfter, here[i].coinsAfter);
  }
  // A fresh player spends 150 of its 200 coins on the Gunner before level 1, and level 2 is
  // entered with what the first winner of level 1 had in hand, less the next purchases.
  EXPECT_EQ(here[0].bought, std::vector<int>{0});
  EXPECT_EQ(here[0].coinsBefore, 50);
  ASSERT_GT(here[0].wins, 0);
  sim::Profile p;
  p.upgrades[0] = 2;
  p.coins = here[0].coinsAfter;
  const std::vector<int> next = sim::spendCoins(p, sim::ShopPolicy::Cheapest);
  EXPECT_EQ(here[1].bought, next);
  EXPECT_EQ(here[1].coinsBefore, p.coins);
  const std::string md = sim::campaignMarkdown(firstLevels(1), here);
  EXPECT_NE(md.find("| Level | Win rate |"), std::string::npos);
  EXPECT_NE(md.find("\n| 2 | "), std::string::npos);
}

}  // namespace
