/// @file parallel_runs.h Battles run side by side, each in a child process of its own (the game
/// keeps its state in statics, so one process holds one battle at a time).
#pragma once

#include <vector>

#include "simulator/campaign.h"

namespace sim {

/// Runs every battle, at most jobs at a time (jobs <= 1: one after another in this process);
/// the summaries come back in the order of the battles.
std::vector<RunSummary> runBattles(const std::vector<SimOptions>& battles, int jobs);

/// One battle in this process.
RunSummary runBattle(const SimOptions& battle);

}  // namespace sim
