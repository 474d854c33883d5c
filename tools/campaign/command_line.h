/// @file command_line.h The options of tv_campaign.
#pragma once

#include <string>

#include "campaign/campaign_run.h"
#include "cli/command_line.h"

namespace campaign {

struct CommandLine {
  CampaignOptions run;
  std::string summaryPath;  // empty: standard output
  std::string plotDir;      // empty: no plots
  std::string text;         // the command as given, for the summary
};

/// Parses argv into line; a done() outcome to exit with (help, version, a bad option or no
/// --campaign).
cli::Outcome parseCommandLine(int argc, const char* const* argv, CommandLine& line);

/// The machine's cores (--jobs 0).
int coreCount();

}  // namespace campaign
