// The Markdown summary of a campaign run and the balance targets it lists as missed.
#include "campaign/summary.h"

#include <gtest/gtest.h>

#include "campaign/balance_checks.h"

namespace campaign {
namespace {

// Builds a row from a few figures. Zero runs give a win rate of 0 instead of a division by zero,
// and without a win both win times are -1, as levelStats reports them. The one median serves for
// all battles and for the won ones.
LevelRow row(int level, int wins, int runs, double median, double fastest) {
  LevelRow r;
  r.level = level;
  r.stats.runs = runs;
  r.stats.wins = wins;
  r.stats.winRate = runs ? static_cast<double>(wins) / runs : 0;
  r.stats.medianSeconds = median;
  r.stats.medianWinSeconds = wins ? median : -1;
  r.stats.fastestWinSeconds = wins ? fastest : -1;
  return r;
}

TEST(Summary, OneRowPerLevelWithCoinsUpgradesAndPurchases) {
  LevelRow r = row(3, 4, 5, 95.25, 70);
  r.entering.coins = 320;
  r.entering.levels[0] = 3;
  // Repeated items are grouped in the table: two purchases of item 0 and one of item 6 become "0x2
  // 6x1".
  r.bought = {0, 6, 0};
  r.coinsAfter = 777;
  CampaignOptions options;
  options.firstLevel = options.lastLevel = 3;
  const std::string md = summaryMarkdown(options, {r}, "tv_campaign --campaign --first 3");
  // The upgrade column shows the levels on entering, so item 0 stays at 3 although it was bought
  // twice afterwards. The time 95.25 prints as 95.2.
  EXPECT_NE(md.find("`tv_campaign --campaign --first 3`"), std::string::npos);
  EXPECT_NE(md.find("| 3 | 4/5 | 80% | 95.2 | 95.2 | 70.0 | 320 | 777 | 3 1 1 1 1 1 1 1 1 1 | "
                    "0x2 6x1 |"),
            std::string::npos)
      << md;
  EXPECT_NE(md.find("Every target is met."), std::string::npos);
}

TEST(Summary, MissedTargetsAreListed) {
  // Level 1 falls too fast, level 2 is lost too often, boss level 5 is easier than 2 and 4.
  const std::vector<LevelRow> rows = {row(1, 5, 5, 70, 45), row(2, 2, 5, 100, 80),
                                      row(4, 3, 5, 120, 90), row(5, 4, 5, 150, 100),
                                      row(6, 0, 0, 0, 0)};
  // Level 5 wins 80%, more than level 2 (40%) and level 4 (60%), so it is named against both;
  // level 1 wins 100% and raises no such fault. Level 6 has no runs and gets only its own message.
  const std::vector<std::string> faults = balanceFaults(rows);
  const std::vector<std::string> expected = {
      "level 1: won in 45.0 s", "level 2: won 40% of the time",
      "level 5: the boss level is not harder than level 2",
      "level 5: the boss level is not harder than level 4", "level 6: no battle reported back"};
  EXPECT_EQ(faults, expected);
  const std::string md = summaryMarkdown(CampaignOptions{}, rows, "tv_campaign --campaign");
  EXPECT_NE(md.find("- level 2: won 40% of the time\n"), std::string::npos);
  EXPECT_EQ(md.find("Every target is met."), std::string::npos);
}

TEST(Summary, EqualWinRatesLeaveTheLongerBattleHarder) {
  // The win rate decides first and the median time only breaks ties: at 100% each, 200 s is harder
  // than 150 s, while 60% in 100 s is harder than 100% in 150 s.
  EXPECT_TRUE(harder(row(5, 5, 5, 200, 90).stats, row(4, 5, 5, 150, 90).stats));
  EXPECT_FALSE(harder(row(5, 5, 5, 100, 90).stats, row(4, 5, 5, 150, 90).stats));
  EXPECT_TRUE(harder(row(5, 3, 5, 100, 90).stats, row(4, 5, 5, 150, 90).stats));
}

}  // namespace
}  // namespace campaign
