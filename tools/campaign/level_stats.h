/// @file level_stats.h What the campaign reports of the seeds of one level, and which of its
/// players goes on to the next level.
#pragma once

#include <vector>

#include "campaign/battle_run.h"

namespace campaign {

struct LevelStats {
  int runs = 0;  // battles that reported a result
  int wins = 0;
  double winRate = 0;             // wins / runs, 0 when nothing ran
  double medianSeconds = 0;       // over every run that reported
  double medianWinSeconds = -1;   // over the won runs; -1 when none was won
  double fastestWinSeconds = -1;  // -1 when none was won
  int carried = -1;               // index of the run whose coins go on, -1 when none reported
};

/// The median of values (the mean of the middle two for an even count); 0 when empty.
double median(std::vector<double> values);

/// The player carried on is the won run of median coins (the lower middle one), the one a
/// typical winner would hold; when no seed won, the run of median coins among all, who keeps
/// the kill coins of a lost battle.
LevelStats levelStats(const std::vector<BattleOutcome>& runs);

}  // namespace campaign
