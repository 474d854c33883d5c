/// @file main.cpp tv_levelcheck: reports the silent faults of level and stage files.
/// Files named d<N>.txt are read as defence stages, others as campaign levels (--defence reads
/// them all as stages). Exit code 0 when every file is sound, 1 when any fault was found, 2 when
/// a file could not be read (or on a bad command line).
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/input_file.h"
#include "levelcheck/level_check.h"

int main(int argc, char** argv) {
  bool allDefence = false;
  std::vector<std::string> paths;
  cli::CommandLine line("tv_levelcheck", "[--defence] FILE...",
                        "Reports the faults of level and defence stage files that the battle\n"
                        "passes over in silence, per file and line.");
  line.flag("defence", "read every file as a defence stage (else only files named d<N>.txt)",
            allDefence)
      .operands("", paths, 1, -1)
      .note("Exit code: 0 all sound, 1 a fault was found, 2 a file could not be read.");
  if (const cli::Outcome o = line.parse(argc, argv); o.done()) return o.print();

  int faults = 0, unreadable = 0;
  for (const std::string& path : paths) {
    std::string text, error;
    if (!cli::readInputFile(path, text, error)) {
      std::fprintf(stderr, "tv_levelcheck: %s\n", error.c_str());
      ++unreadable;
      continue;
    }
    const bool defence = allDefence || levelcheck::isDefenceFileName(path);
    for (const levelcheck::Finding& f : levelcheck::checkLevelText(text, defence)) {
      std::printf("%s\n", levelcheck::formatFinding(path, f).c_str());
      ++faults;
    }
  }
  std::fprintf(stderr, "tv_levelcheck: %zu files, %d faults, %d unreadable\n", paths.size(), faults,
               unreadable);
  if (unreadable) return 2;
  return faults ? 1 : 0;
}
