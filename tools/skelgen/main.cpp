/// @file main.cpp tv_skelgen: writes every skeleton, atlas and atlas page into
/// <asset dir>/spine, and on request contact sheets of the whole cast.
///   tv_skelgen [ASSET_DIR] [--maps-table FILE] [--contact-sheet DIR] [--only ATLAS]
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog.h"
#include "gallery/contact_sheet.h"

namespace {

struct Args {
  std::filesystem::path assetDir, mapsTable, sheetDir;
  std::string only;
  bool ok = true;
};

Args parse(int argc, char** argv) {
  Args a;
  for (int i = 1; i < argc; ++i) {
    const std::string s = argv[i];
    const bool hasValue = i + 1 < argc;
    if (s == "--maps-table" && hasValue) {
      a.mapsTable = argv[++i];
    } else if (s == "--contact-sheet" && hasValue) {
      a.sheetDir = argv[++i];
    } else if (s == "--only" && hasValue) {
      a.only = argv[++i];
    } else if (!s.empty() && s[0] != '-' && a.assetDir.empty()) {
      a.assetDir = s;
    } else {
      a.ok = false;
    }
  }
  if (a.assetDir.empty() && a.sheetDir.empty()) a.ok = false;
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  const Args args = parse(argc, argv);
  if (!args.ok) {
    std::fprintf(stderr,
                 "usage: tv_skelgen [ASSET_DIR] [--maps-table FILE] [--contact-sheet DIR] "
                 "[--only ATLAS]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  skelgen::CastOptions opt;
  if (!args.mapsTable.empty()) skelgen::readLevelOne(args.mapsTable, opt);
  try {
    std::vector<skelgen::Generated> all;
    for (const std::string& name : skelgen::atlasNames()) {
      if (!args.only.empty() && name != args.only) continue;
      all.push_back(skelgen::generate(name, opt));
      if (!args.assetDir.empty()) skelgen::writeGenerated(all.back(), args.assetDir / "spine");
    }
    if (!args.sheetDir.empty()) {
      std::vector<skelgen::RenderedSet> sets;
      for (const auto& g : all) sets.push_back({&g.atlas, &g.page});
      skelgen::writeContactSheets(sets, args.sheetDir);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tv_skelgen: %s\n", e.what());
    return 1;
  }
  const double secs =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("tv_skelgen: done in %.2f s\n", secs);
  return 0;
}
