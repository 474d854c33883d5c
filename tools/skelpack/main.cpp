/// @file main.cpp tv_skelpack: writes the binary form of every skeleton the game shows beside
/// its JSON file in an asset folder ("spine/x.json" -> "spine/x.skb"), parsed with the atlas the
/// game reads it with, so that a launch reads the binary form in place of parsing the JSON.
/// Run by the build after the skeletons are generated; the game falls back to the JSON whenever
/// a binary form is missing or was made from other files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/input_file.h"
#include "eng/content_hash.h"
#include "eng/log.h"
#include "eng/skeleton/skeleton_binary.h"
#include "gallery/skeleton_catalogue.h"
#include "shell/skeleton_sources.h"

namespace {

std::string folderOf(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

/// Writes through a temporary file, so a reader never sees half a file.
bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path part = path.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  return !ec;
}

/// 0 written, 1 skipped (its files cannot be read or parsed), 2 could not write. A written
/// form's JSON file goes into sources when it did not change while it was read.
int pack(const std::string& dir, const gallery::SkeletonEntry& e,
         std::vector<shell::RecordedSource>& sources) {
  std::string json, atlasText, error;
  const std::string jsonPath = dir + "/" + e.json;
  const std::optional<shell::FileStamp> before = shell::stampOf(jsonPath);
  if (!cli::readInputFile(jsonPath, json, error) ||
      !cli::readInputFile(dir + "/" + e.atlas, atlasText, error)) {
    std::fprintf(stderr, "tv_skelpack: skipped %s: %s\n", e.json.c_str(), error.c_str());
    return 1;
  }
  auto atlas = eng::Atlas::parse(atlasText, folderOf(e.atlas));
  const auto data = eng::SkeletonData::parse(json, atlas, 1.0f);
  if (!data) {
    std::fprintf(stderr, "tv_skelpack: skipped %s: not a usable skeleton\n", e.json.c_str());
    return 1;
  }
  const eng::SkeletonSources made{eng::contentHash(json), atlas->textHash(), 1.0f};
  const std::string path = dir + "/" + eng::skeletonBinaryName(e.json);
  if (!writeFile(path, eng::encodeSkeletonBinary(*data, made))) {
    std::fprintf(stderr, "tv_skelpack: cannot write %s\n", path.c_str());
    return 2;
  }
  if (before && shell::stampOf(jsonPath) == before)
    sources.push_back({e.json, *before, made.jsonHash});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> operands;
  cli::CommandLine line("tv_skelpack", "ASSET_DIR",
                        "Writes the binary form of every skeleton the game shows beside its JSON\n"
                        "file in ASSET_DIR (spine/x.json -> spine/x.skb).");
  line.operands("", operands, 1, 1);
  if (const cli::Outcome o = line.parse(argc, argv); o.done()) return o.print();
  const std::string dir = operands.front();
  if (!std::filesystem::is_directory(dir)) return line.fail(dir + " is not a folder").print();
  eng::setLogToStderr(false);  // the skipped entries of a file are the JSON reader's business

  int written = 0, skipped = 0, failed = 0;
  std::set<std::string> done;
  std::vector<shell::RecordedSource> sources;
  for (const gallery::SkeletonEntry& e : gallery::skeletonCatalogue()) {
    // A form records one atlas; a skeleton read with a second one falls back to its JSON there.
    if (!done.insert(e.json).second) continue;
    const int result = pack(dir, e, sources);
    written += result == 0;
    skipped += result == 1;
    failed += result == 2;
  }
  // Beside the forms, what their JSON files were: a launch that finds one as recorded need not
  // read and hash it to know the form beside it is its own.
  const std::string record = dir + "/" + shell::kSkeletonSourcesFile;
  if (!writeFile(record, shell::formatSkeletonSources(sources))) {
    std::fprintf(stderr, "tv_skelpack: cannot write %s\n", record.c_str());
    failed = 1;
  }
  std::fprintf(stderr, "tv_skelpack: %d written, %d skipped\n", written, skipped);
  return failed ? 1 : 0;
}
