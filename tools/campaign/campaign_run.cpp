/// @file campaign_run.cpp
#include "campaign/campaign_run.h"

#include "campaign/worker_pool.h"

namespace campaign {

// Plays the levels in order with one purse carried through them. Each level first spends from the
// purse, then sends one request line per seed to the worker pool, parses the answers and takes
// over the coins of the run that levelStats picked. A level's purse depends on the levels before
// it, so only the seeds within a level can run side by side.
std::vector<LevelRow> runCampaign(const CampaignOptions& options,
                                  const std::function<void(const LevelRow&)>& progress) {
  std::vector<LevelRow> rows;
  Purse purse = options.start;
  WorkerPool workers(serveCommand(options.player), options.jobs);
  for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
    LevelRow row;
    row.level = level;
    row.bought = spend(purse, options.policy, options.reserve);
    // Copied here because the purse's coins are overwritten once the battles are done.
    row.entering = purse;

    std::vector<std::string> requests;
    for (int i = 0; i < options.seeds; ++i) {
      requests.push_back(servedLine(
          simulateCommand(options.player, purse, level, seedOf(static_cast<std::size_t>(i)))));
    }
    for (const std::optional<std::string>& answer : workers.askAll(requests)) {
      // A failed run still takes a place in the vector: stats.carried is an index into row.runs,
      // and levelStats skips entries that are not ok.
      row.runs.push_back(answer ? parseOutcome(*answer) : BattleOutcome{});
      // Only the first failure is kept. An answer that arrived but did not parse is stored word
      // for word, as it may say what went wrong.
      if (!row.runs.back().ok && row.failure.empty()) {
        row.failure = answer ? *answer
                             : "the simulator " + options.player.simulator +
                                   " could not be started or stopped answering";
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
