/// @file main.cpp tv_campaign --campaign: the campaign played through tv_simulate workers, with
/// the balance summary (Markdown) and plots (PNG).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "campaign/command_line.h"
#include "campaign/plots.h"
#include "campaign/summary.h"
#include "cli/input_file.h"

namespace {

// The simulator built beside this program, when the build said where; else tv_simulate on PATH.
std::string defaultSimulator() {
#ifdef TV_SIMULATE_PATH
  // The built path counts only while that file can be executed; if it is gone, the search falls
  // through to the name on PATH.
  if (::access(TV_SIMULATE_PATH, X_OK) == 0) return TV_SIMULATE_PATH;
#endif
  return "tv_simulate";
}

// Handed to runCampaign as its callback. It prints to stderr, because stdout may carry the summary
// itself.
void reportLevel(const campaign::LevelRow& row) {
  std::fprintf(stderr, "level %2d: won %d/%d, median %.1f s, coins %d -> %d\n", row.level,
               row.stats.wins, row.stats.runs, row.stats.medianSeconds, row.entering.coins,
               row.coinsAfter);
}

/// Makes a folder (and its parents) before the run, so a run of minutes is not lost at its end.
bool makeFolder(const std::filesystem::path& dir) {
  // A bare file name such as "out.md" has an empty parent path, which means the current folder, so
  // there is nothing to make.
  if (dir.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // The verdict comes from looking at the folder, since create_directories also returns false when
  // the folder already exists.
  if (std::filesystem::is_directory(dir, ec)) return true;
  std::fprintf(stderr, "tv_campaign: cannot make the folder %s\n",
               cli::printable(dir.string(), 200).c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  campaign::CommandLine line;
  // Emptied before parsing, so that a simulator still empty afterwards means none was named and
  // the default applies.
  line.run.player.simulator.clear();
  if (const cli::Outcome o = campaign::parseCommandLine(argc, argv, line); o.done()) {
    return o.print();
  }
  if (line.run.player.simulator.empty()) line.run.player.simulator = defaultSimulator();
  if (!line.summaryPath.empty() &&
      !makeFolder(std::filesystem::path(line.summaryPath).parent_path())) {
    return 1;
  }
  if (!line.plotDir.empty() && !makeFolder(line.plotDir)) return 1;

  const auto rows = campaign::runCampaign(line.run, reportLevel);
  int battles = 0;
  double simulated = 0;
  for (const auto& row : rows) {
    for (const auto& run : row.runs) {
      // ok adds as 0 or 1, while the simulated seconds of a run are added whether or not it was
      // ok.
      battles += run.ok;
      simulated += run.simulated;
    }
  }
  std::fprintf(stderr, "tv_campaign: %d battles, %.1f battle seconds simulated\n", battles,
               simulated);
  const std::string summary = campaign::summaryMarkdown(line.run, rows, line.text);
  if (line.summaryPath.empty()) {
    std::fputs(summary.c_str(), stdout);
  } else {
    std::ofstream out(line.summaryPath, std::ios::binary | std::ios::trunc);
    out << summary;
    // Flushing forces buffered text out before the test, so a full disk is noticed here; a file
    // that failed to open is caught too, as its stream is already in a failed state.
    if (!out.flush()) {
      std::fprintf(stderr, "tv_campaign: cannot write %s\n",
                   cli::printable(line.summaryPath, 200).c_str());
      return 1;
    }
  }
  if (!line.plotDir.empty()) {
    for (const std::string& name : campaign::writePlots(rows, line.plotDir)) {
      std::fprintf(stderr, "tv_campaign: cannot write %s/%s\n",
                   cli::printable(line.plotDir, 200).c_str(), name.c_str());
      return 1;
    }
  }
  // Tested last, so the summary and plots are on disk even when a level has no result; the exit
  // code still turns to 1.
  for (const auto& row : rows) {
    if (row.stats.runs == 0) {
      std::fprintf(stderr, "tv_campaign: no battle of level %d reported back (%s)\n", row.level,
                   cli::printable(row.failure, 300).c_str());
      return 1;
    }
  }
  return 0;
}
