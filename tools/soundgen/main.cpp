/// @file main.cpp tv_soundgen <asset dir>: renders and encodes every sound into <asset dir>/raw.
/// Files are rendered in parallel; each is written only if its bytes changed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "cli/command_line.h"
#include "mp3_encoder.h"

namespace {

namespace fs = std::filesystem;

// Shares the catalogue out among worker threads, each of which renders, encodes, compares and,
// where needed, writes its own entries. A failed entry does not stop the others: its name goes
// into a list guarded by a mutex, which is printed once the workers have finished and decides the
// exit code.
bool sameContent(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened counts as different, so a first run goes on to write it.
  if (!in) return false;
  const std::vector<char> old((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
  // The sizes must be compared first, as std::equal takes its length from `old` alone and could
  // otherwise run past `bytes`.
  return old.size() == bytes.size() &&
         std::equal(old.begin(), old.end(), bytes.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

bool writeAsset(const fs::path& root, const soundgen::SoundAsset& asset) {
  const std::vector<std::uint8_t> bytes = soundgen::encodeMp3(asset.render(), asset.kbps);
  // An empty encoding is reported as a failure and leaves the existing file untouched.
  if (bytes.empty()) return false;
  const fs::path path = root / asset.file;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (sameContent(path, bytes)) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> operands;
  cli::CommandLine line("tv_soundgen", "ASSET_DIR",
                        "Renders and encodes every sound and piece of music into ASSET_DIR/raw.");
  line.operands("", operands, 1, 1);
  if (const cli::Outcome o = line.parse(argc, argv); o.done()) return o.print();
  const fs::path root = operands.front();
  const auto& all = soundgen::soundCatalogue();
  std::vector<std::string> failed;
  std::mutex failedLock;
  std::vector<std::thread> workers;
  // hardware_concurrency() may return 0, which would start no workers.
  const unsigned n = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned w = 0; w < n; ++w) {
    // `w` is copied because the loop changes it while the thread runs; the captured references
    // outlive the threads, which are joined below.
    workers.emplace_back([&, w] {
      // Striding gives each index to exactly one worker: with four workers, number 1 takes 1, 5, 9
      // and so on.
      for (std::size_t i = w; i < all.size(); i += n) {
        if (!writeAsset(root, all[i])) {
          std::lock_guard<std::mutex> lock(failedLock);
          failed.push_back(all[i].file);
        }
      }
    });
  }
  // After the joins `failed` can be read without the lock.
  for (auto& t : workers) t.join();
  for (const auto& f : failed) std::fprintf(stderr, "tv_soundgen: could not write %s\n", f.c_str());
  return failed.empty() ? 0 : 1;
}
