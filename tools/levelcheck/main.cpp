/// @file main.cpp tv_levelcheck: reports the silent faults of level and stage files.
///   tv_levelcheck [--defence] FILE...
/// Files named d<N>.txt are read as defence stages, others as campaign levels (--defence reads
/// them all as stages). Exit code 0 when every file is sound, 1 when any fault was found, 2 when
/// a file could not be read.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "levelcheck/level_check.h"

int main(int argc, char** argv) {
  bool allDefence = false;
  int faults = 0, unreadable = 0, files = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string path = argv[i];
    if (path == "--defence") {
      allDefence = true;
      continue;
    }
    ++files;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
      ++unreadable;
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const bool defence = allDefence || levelcheck::isDefenceFileName(path);
    for (const levelcheck::Finding& f : levelcheck::checkLevelText(text.str(), defence)) {
      std::printf("%s\n", levelcheck::formatFinding(path, f).c_str());
      ++faults;
    }
  }
  if (files == 0) {
    std::fputs("usage: tv_levelcheck [--defence] FILE...\n", stderr);
    return 2;
  }
  std::fprintf(stderr, "tv_levelcheck: %d files, %d faults\n", files, faults);
  if (unreadable) return 2;
  return faults ? 1 : 0;
}
