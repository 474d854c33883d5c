/// @file main.cpp tv_levelgen <dmode dir>: writes the defence stages d1.txt .. d300.txt.
/// The output is committed under data/dmode; regenerate it with the levelgen_stages target.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <vector>

#include "cli/command_line.h"
#include "stage_generator.h"
#include "wave_rules.h"

// Generates each defence stage in turn, formats it as text, checks that text and writes it to its
// own file. A problem found by the check is printed and counted but the file is still written, and
// the exit code becomes 1 at the end. A failed write stops the run at once, which is also how a
// folder that could not be made shows up.
int main(int argc, char** argv) {
  std::vector<std::string> operands;
  cli::CommandLine line("tv_levelgen", "DMODE_DIR",
                        "Writes the defence stages d1.txt .. d300.txt into DMODE_DIR.");
  line.operands("", operands, 1, 1);
  if (const cli::Outcome o = line.parse(argc, argv); o.done()) return o.print();
  const std::filesystem::path dir = operands.front();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  int failures = 0;
  for (int stage = 1; stage <= levelgen::kStageCount; ++stage) {
    const std::string text =
        levelgen::formatWaveScript(levelgen::generateStage(stage), levelgen::Mode::Defence);
    // The check reads the formatted text and not the script, so it covers the formatting too.
    for (const std::string& p : levelgen::checkWaveFile(text, levelgen::Mode::Defence)) {
      std::fprintf(stderr, "stage %d: %s\n", stage, p.c_str());
      ++failures;
    }
    std::ofstream out(dir / ("d" + std::to_string(stage) + ".txt"), std::ios::trunc);
    out << text;
    if (!out) {
      std::fprintf(stderr, "tv_levelgen: cannot write stage %d\n", stage);
      return 1;
    }
  }
  return failures == 0 ? 0 : 1;
}
