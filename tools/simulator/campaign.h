/// @file campaign.h The campaign run: levels in order, several seeds of each in parallel
/// processes, and the coins a player would carry from level to level, spent in the shop by a
/// policy before each level.
///
/// The player carried forward is the one of the lowest seed that won the level (its coins in
/// hand after the reward); when no seed won, the one of the lowest seed (it kept its kill
/// coins) goes on to the next level all the same, and the level is reported as never won.
#pragma once

#include <string>
#include <vector>

#include "simulator/shop_policy.h"
#include "simulator/simulate.h"

namespace sim {

struct CampaignOptions {
  SimOptions battle;  // player, start profile, limits; the level and seed are set per run
  int firstLevel = 1;
  int lastLevel = 45;
  int seeds = 5;  // seeds 1..seeds for every level
  int jobs = 1;   // battles run at the same time, each in its own process
  ShopPolicy policy = ShopPolicy::Cheapest;
};

/// One finished battle as the campaign keeps it.
struct RunSummary {
  unsigned seed = 0;
  bool ok = false;  // the battle ran (it opened and reported back)
  char outcome[12] = {};
  double battleSeconds = 0;
  int coinsEnd = 0;
  int coinsEarned = 0;
};

struct LevelRow {
  int level = 0;
  int coinsBefore = 0;        // in hand when the level is entered, after shopping
  std::vector<int> upgrades;  // levels of items 0..9 when entering
  std::vector<int> bought;    // items bought before the level
  std::vector<RunSummary> runs;
  int wins = 0;
  double winRate = 0;
  double medianSeconds = 0;      // over all runs
  double medianWinSeconds = -1;  // over the won runs; -1 when none won
  int coinsAfter = 0;            // in hand after the level, carried on
};

/// Runs the campaign; progress, when set, hears of every finished level.
std::vector<LevelRow> runCampaign(const CampaignOptions& options,
                                  const std::function<void(const LevelRow&)>& progress = {});

/// The Markdown summary of a campaign run.
std::string campaignMarkdown(const CampaignOptions& options, const std::vector<LevelRow>& rows);

}  // namespace sim
