/// @file campaign_run.h The campaign played level after level: shopping by a policy before each
/// level, several seeds of it in parallel simulator processes, and the coins carried on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "campaign/battle_run.h"
#include "campaign/level_stats.h"
#include "campaign/spending_policy.h"

namespace campaign {

struct CampaignOptions {
  Player player;
  Policy policy = Policy::Fighting;
  int reserve = 300;  // coins the shopping leaves in hand: the General's first price
  Purse start{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 200};  // a fresh profile holds 200 coins
  int firstLevel = 1;
  int lastLevel = 45;
  int seeds = 5;  // seeds 1..seeds of every level
  int jobs = 5;   // simulator processes at the same time
};

struct LevelRow {
  int level = 0;
  Purse entering;           // after shopping, as the battles start
  std::vector<int> bought;  // items bought before the level
  std::vector<BattleOutcome> runs;
  LevelStats stats;
  int coinsAfter = 0;   // in hand after the level, carried on
  std::string failure;  // what the first simulator that did not report said, if any
};

/// The seed of run i of a level (seeds count from 1).
inline unsigned seedOf(std::size_t i) {
  return static_cast<unsigned>(i + 1);
}

/// Plays the campaign; progress, when set, hears of every finished level.
std::vector<LevelRow> runCampaign(const CampaignOptions& options,
                                  const std::function<void(const LevelRow&)>& progress = {});

}  // namespace campaign
