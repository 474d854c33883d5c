/// @file plots.h The three plots of a campaign run.
#pragma once

#include <string>
#include <vector>

#include "campaign/campaign_run.h"

namespace campaign {

/// Writes "win_rate.png", "battle_time.png" and "coins.png" into dir; the names of the files
/// that could not be written.
std::vector<std::string> writePlots(const std::vector<LevelRow>& rows, const std::string& dir);

}  // namespace campaign
