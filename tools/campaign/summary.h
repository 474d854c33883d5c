/// @file summary.h The Markdown summary of a campaign run.
#pragma once

#include <string>
#include <vector>

#include "campaign/campaign_run.h"

namespace campaign {

/// A table row per level (wins, win rate, median and fastest won battle time, coins, upgrades
/// and purchases) and the list of missed balance targets. command is quoted as the way to
/// repeat the run.
std::string summaryMarkdown(const CampaignOptions& options, const std::vector<LevelRow>& rows,
                            const std::string& command);

/// The item levels as "L0 L1 ... L9".
std::string levelsText(const Purse& purse);

}  // namespace campaign
