/// @file command_line.h The options of tv_campaign.
#pragma once

#include <optional>
#include <string>

#include "campaign/campaign_run.h"

namespace campaign {

struct CommandLine {
  CampaignOptions run;
  std::string summaryPath;  // empty: standard output
  std::string plotDir;      // empty: no plots
  std::string text;         // the command as given, for the summary
};

/// The usage text.
const char* usage();

/// Parses argv; nullopt with error set on a bad option (or without --campaign).
std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, std::string& error);

}  // namespace campaign
