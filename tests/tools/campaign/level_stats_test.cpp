// What a level's seeds add up to, and which player goes on to the next level.
#include "campaign/level_stats.h"

#include <gtest/gtest.h>

namespace campaign {
namespace {

BattleOutcome run(bool won, double seconds, int coins) {
  BattleOutcome r;
  r.ok = true;
  r.won = won;
  r.outcome = won ? "victory" : "defeat";
  r.seconds = seconds;
  r.coinsEnd = coins;
  return r;
}

TEST(LevelStats, MedianOfOddAndEvenCounts) {
  EXPECT_EQ(median({}), 0);
  EXPECT_EQ(median({5, 1, 3}), 3);
  EXPECT_EQ(median({4, 1, 3, 2}), 2.5);
}

TEST(LevelStats, TheWinnerOfMedianCoinsGoesOn) {
  const std::vector<BattleOutcome> runs = {run(true, 90, 900), run(false, 40, 5000),
                                           run(true, 70, 300), BattleOutcome{},
                                           run(true, 120, 600)};
  const LevelStats s = levelStats(runs);
  EXPECT_EQ(s.runs, 4);  // the run that never reported is left out
  EXPECT_EQ(s.wins, 3);
  EXPECT_DOUBLE_EQ(s.winRate, 0.75);
  EXPECT_DOUBLE_EQ(s.medianSeconds, 80);
  EXPECT_DOUBLE_EQ(s.medianWinSeconds, 90);
  EXPECT_DOUBLE_EQ(s.fastestWinSeconds, 70);
  EXPECT_EQ(s.carried, 4);  // 600 coins: the middle of 300, 600, 900; the loser's 5000 is not
}

TEST(LevelStats, WithoutAWinTheMedianLoserGoesOn) {
  const LevelStats s = levelStats({run(false, 50, 80), run(false, 60, 20)});
  EXPECT_EQ(s.wins, 0);
  EXPECT_EQ(s.medianWinSeconds, -1);
  EXPECT_EQ(s.fastestWinSeconds, -1);
  EXPECT_EQ(s.carried, 1);  // the lower of the two middle ones
}

TEST(LevelStats, NothingReportedCarriesNobody) {
  const LevelStats s = levelStats({BattleOutcome{}, BattleOutcome{}});
  EXPECT_EQ(s.runs, 0);
  EXPECT_EQ(s.winRate, 0);
  EXPECT_EQ(s.carried, -1);
}

}  // namespace
}  // namespace campaign
