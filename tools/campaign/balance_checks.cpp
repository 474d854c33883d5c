/// @file balance_checks.cpp
#include "campaign/balance_checks.h"

#include <cstdio>

namespace campaign {
namespace {

// Turns the played levels into one line of text per missed target. balanceFaults walks the rows in
// order: a row without a reporting run gets a single line and skips the other checks, and a row
// whose number is a multiple of kPageLevels also goes to checkBoss, which appends to the same
// list. harder supplies the ordering for that comparison.
std::string format(const char* pattern, int level, double value) {
  char line[160];
  std::snprintf(line, sizeof line, pattern, level, value);
  return line;
}

void checkBoss(const std::vector<LevelRow>& rows, const LevelRow& boss,
               std::vector<std::string>& faults) {
  for (const LevelRow& other : rows) {
    // Levels count from 1, so 1 is taken off before dividing: 6 to 10 all give 1, while 10 / 5
    // would put level 10 on the next page.
    const bool samePage = (other.level - 1) / kPageLevels == (boss.level - 1) / kPageLevels;
    if (!samePage || other.level == boss.level) continue;
    // A tie in both win rate and median time counts as not harder, so it is reported.
    if (!harder(boss.stats, other.stats)) {
      faults.push_back("level " + std::to_string(boss.level) +
                       ": the boss level is not harder than level " + std::to_string(other.level));
    }
  }
}

}  // namespace

bool harder(const LevelStats& a, const LevelStats& b) {
  if (a.winRate != b.winRate) return a.winRate < b.winRate;
  return a.medianSeconds > b.medianSeconds;
}

std::vector<std::string> balanceFaults(const std::vector<LevelRow>& rows) {
  std::vector<std::string> faults;
  for (const LevelRow& row : rows) {
    const LevelStats& s = row.stats;
    if (s.runs == 0) {
      faults.push_back("level " + std::to_string(row.level) + ": no battle reported back");
      continue;
    }
    if (s.winRate < kMinWinRate) {
      faults.push_back(format("level %d: won %.0f%% of the time", row.level, 100 * s.winRate));
    }
    // levelStats fills in the fastest win only when some run was won, hence the test of wins
    // first.
    if (s.wins > 0 && s.fastestWinSeconds < kMinWinSeconds) {
      faults.push_back(format("level %d: won in %.1f s", row.level, s.fastestWinSeconds));
    }
    if (row.level % kPageLevels == 0) checkBoss(rows, row, faults);
  }
  return faults;
}

}  // namespace campaign
