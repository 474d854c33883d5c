/// @file balance_checks.h The balance targets of the campaign and the levels that miss them.
#pragma once

#include <string>
#include <vector>

#include "campaign/campaign_run.h"

namespace campaign {

constexpr double kMinWinRate = 0.5;    // every level won at least half the time
constexpr double kMinWinSeconds = 60;  // and never won in under a minute
constexpr int kPageLevels = 5;         // the fifth level of every map page is its boss level

/// Harder first: a lower win rate, then (equal rates) a longer median battle time.
bool harder(const LevelStats& a, const LevelStats& b);

/// One line per missed target, naming the level; empty when the run meets them all. A boss
/// level is checked against the other levels of its page that the run played.
std::vector<std::string> balanceFaults(const std::vector<LevelRow>& rows);

}  // namespace campaign
