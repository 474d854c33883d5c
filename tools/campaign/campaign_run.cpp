/// @file campaign_run.cpp
#include "campaign/campaign_run.h"

#include "campaign/child_process.h"

namespace campaign {

std::vector<LevelRow> runCampaign(const CampaignOptions& options,
                                  const std::function<void(const LevelRow&)>& progress) {
  std::vector<LevelRow> rows;
  Purse purse = options.start;
  for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
    LevelRow row;
    row.level = level;
    row.bought = spend(purse, options.policy, options.reserve);
    row.entering = purse;

    std::vector<std::vector<std::string>> commands;
    for (int i = 0; i < options.seeds; ++i) {
      commands.push_back(
          simulateCommand(options.player, purse, level, seedOf(static_cast<std::size_t>(i))));
    }
    for (const ChildOutput& out : runChildren(commands, options.jobs)) {
      const bool ran = out.started && out.exitCode == 0;
      row.runs.push_back(ran ? parseOutcome(out.out) : BattleOutcome{});
      if (!row.runs.back().ok && row.failure.empty()) {
        row.failure = out.started ? "exit " + std::to_string(out.exitCode) + ": " + out.err
                                  : "cannot start " + commands.front().front();
      }
    }
    row.stats = levelStats(row.runs);
    // No run reported back: the purse stays as it entered.
    if (row.stats.carried >= 0) {
      purse.coins = row.runs[static_cast<std::size_t>(row.stats.carried)].coinsEnd;
    }
    row.coinsAfter = purse.coins;
    if (progress) progress(row);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace campaign
