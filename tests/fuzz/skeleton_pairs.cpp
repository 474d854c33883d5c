// Prints every skeleton the game shows with the atlas it is read with, "JSON ATLAS" a line, so
// the skeleton fuzzer's seeds pair each skeleton with its real atlas.
#include <cstdio>

#include "gallery/skeleton_catalogue.h"

int main() {
  for (const gallery::SkeletonEntry& e : gallery::skeletonCatalogue()) {
    std::printf("%s %s\n", e.json.c_str(), e.atlas.c_str());
  }
  return 0;
}
