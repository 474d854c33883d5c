/// @file level_stats.cpp
#include "campaign/level_stats.h"

#include <algorithm>

namespace campaign {
namespace {

// Index of the run of median coins among the runs that pass keep; -1 when none does.
int medianCoinsRun(const std::vector<BattleOutcome>& runs, bool wonOnly) {
  std::vector<int> picked;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].ok && (!wonOnly || runs[i].won)) picked.push_back(static_cast<int>(i));
  }
  if (picked.empty()) return -1;
  // Sorts indices, not coins, because the caller needs to know which run it was. The stable sort
  // keeps equal coins in run order, so the choice is repeatable.
  std::stable_sort(picked.begin(), picked.end(), [&](int a, int b) {
    return runs[static_cast<std::size_t>(a)].coinsEnd < runs[static_cast<std::size_t>(b)].coinsEnd;
  });
  // Takes the lower middle of an even number, since the result must be a run that was played:
  // coins 10, 20, 30, 40 pick the run with 20.
  return picked[(picked.size() - 1) / 2];
}

}  // namespace

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the two middle
// values: 10, 20, 30, 40 give 25.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

LevelStats levelStats(const std::vector<BattleOutcome>& runs) {
  LevelStats s;
  std::vector<double> all, won;
  for (const BattleOutcome& r : runs) {
    if (!r.ok) continue;
    all.push_back(r.seconds);
    if (r.won) won.push_back(r.seconds);
  }
  s.runs = static_cast<int>(all.size());
  s.wins = static_cast<int>(won.size());
  // Runs that did not report are not counted as losses: 5 seeds with one failure and 2 wins give 2
  // / 4.
  s.winRate = s.runs ? static_cast<double>(s.wins) / s.runs : 0;
  s.medianSeconds = median(all);
  if (!won.empty()) {
    s.medianWinSeconds = median(won);
    s.fastestWinSeconds = *std::min_element(won.begin(), won.end());
  }
  // Once any run was won, only won runs compete for the coins carried on; lost runs are used when
  // there was no win.
  s.carried = medianCoinsRun(runs, s.wins > 0);
  return s;
}

}  // namespace campaign
