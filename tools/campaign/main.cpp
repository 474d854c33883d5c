/// @file main.cpp tv_campaign --campaign: the campaign played through tv_simulate, with the
/// balance summary (Markdown) and plots (PNG).
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "campaign/command_line.h"
#include "campaign/plots.h"
#include "campaign/summary.h"

namespace {

// The simulator built beside this program, when the build said where; else tv_simulate on PATH.
std::string defaultSimulator() {
#ifdef TV_SIMULATE_PATH
  if (::access(TV_SIMULATE_PATH, X_OK) == 0) return TV_SIMULATE_PATH;
#endif
  return "tv_simulate";
}

void reportLevel(const campaign::LevelRow& row) {
  std::fprintf(stderr, "level %2d: won %d/%d, median %.1f s, coins %d -> %d\n", row.level,
               row.stats.wins, row.stats.runs, row.stats.medianSeconds, row.entering.coins,
               row.coinsAfter);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  bool simulatorGiven = false;
  for (int i = 1; i < argc; ++i) simulatorGiven |= std::string(argv[i]) == "--simulator";
  auto line = campaign::parseCommandLine(argc, argv, error);
  if (!line) {
    std::fprintf(stderr, "tv_campaign: %s\n%s", error.c_str(), campaign::usage());
    return 2;
  }
  if (!simulatorGiven) line->run.player.simulator = defaultSimulator();

  const auto rows = campaign::runCampaign(line->run, reportLevel);
  const std::string summary = campaign::summaryMarkdown(line->run, rows, line->text);
  if (line->summaryPath.empty()) {
    std::fputs(summary.c_str(), stdout);
  } else {
    std::ofstream out(line->summaryPath, std::ios::binary | std::ios::trunc);
    out << summary;
    if (!out.flush()) {
      std::fprintf(stderr, "tv_campaign: cannot write %s\n", line->summaryPath.c_str());
      return 1;
    }
  }
  if (!line->plotDir.empty()) {
    for (const std::string& name : campaign::writePlots(rows, line->plotDir)) {
      std::fprintf(stderr, "tv_campaign: cannot write %s/%s\n", line->plotDir.c_str(),
                   name.c_str());
      return 1;
    }
  }
  for (const auto& row : rows) {
    if (row.stats.runs == 0) {
      std::fprintf(stderr, "tv_campaign: no battle of level %d reported back (%s)\n", row.level,
                   row.failure.c_str());
      return 1;
    }
  }
  return 0;
}
