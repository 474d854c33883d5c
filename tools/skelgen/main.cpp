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
#include "cli/command_line.h"
#include "gallery/contact_sheet.h"

namespace {

// Parses the command line, generates the chosen atlases and sends them to the asset folder, to
// contact sheets or to both. Each atlas is written as soon as it is generated, while the sheets
// wait until all are in memory. The exit code is 1 if generating or writing throws.
struct Args {
  std::filesystem::path assetDir, mapsTable, sheetDir;
  std::string only;
};

}  // namespace

int main(int argc, char** argv) {
  Args args;
  std::vector<std::string> operands;
  std::string mapsTable, sheetDir;
  cli::CommandLine line("tv_skelgen", "[ASSET_DIR] [--maps-table FILE] [--contact-sheet DIR]",
                        "Writes every skeleton, atlas and atlas page into ASSET_DIR/spine.");
  line.option("maps-table", "FILE", "the world-map table the map's skeletons are fitted to",
              mapsTable)
      .option("contact-sheet", "DIR", "contact sheets of the whole cast into DIR", sheetDir)
      .option("only", "ATLAS", "only this atlas", args.only)
      .operands("", operands, 0, 1);
  if (const cli::Outcome o = line.parse(argc, argv); o.done()) return o.print();
  // With neither destination the work would produce no output, so this is a usage error.
  if (operands.empty() && sheetDir.empty()) {
    return line.fail("give an asset folder, --contact-sheet DIR or both").print();
  }
  if (!operands.empty()) args.assetDir = operands.front();
  args.mapsTable = mapsTable;
  args.sheetDir = sheetDir;
  const auto start = std::chrono::steady_clock::now();
  skelgen::CastOptions opt;
  // Must run before the loop, because opt is handed to every generate call.
  if (!args.mapsTable.empty()) skelgen::readLevelOne(args.mapsTable, opt);
  try {
    std::vector<skelgen::Generated> all;
    for (const std::string& name : skelgen::atlasNames()) {
      if (!args.only.empty() && name != args.only) continue;
      all.push_back(skelgen::generate(name, opt));
      // A later failure therefore leaves the atlases already written on disk.
      if (!args.assetDir.empty()) skelgen::writeGenerated(all.back(), args.assetDir / "spine");
    }
    if (!args.sheetDir.empty()) {
      std::vector<skelgen::RenderedSet> sets;
      // Stores pointers into all, which is valid because the vector no longer grows after the loop
      // above.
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
