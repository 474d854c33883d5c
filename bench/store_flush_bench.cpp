/// @file store_flush_bench.cpp What saving a coin change costs, and the frame it lands in. The
/// store is the real SQLite file (write-ahead log, synchronous FULL) in a folder of the medium to
/// be measured. Reported, not asserted; every frame must stay inside the game's 25 ms.
///   store_flush_bench [asset-dir] [store-folder] [rounds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench_tree.h"
#include "bridge/native_callbacks.h"
#include "eng/log.h"
#include "eng/store.h"
#include "headless/headless_runner.h"
#include "shell/app_delegate.h"
#include "shell/control_data.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double microsSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

void report(const char* what, const std::vector<double>& us) {
  bench::print(what, bench::stats(us), us.size());
  std::printf("%-28s max %8.1f us\n", "", *std::max_element(us.begin(), us.end()));
}

/// The daily reward's writes ("z" and its stamp "l") and the flush, on the store alone.
void benchFlush(const std::string& path, int rounds) {
  auto store = eng::openSqliteStore(path);
  std::vector<double> us;
  for (int i = 0; i < rounds; ++i) {
    const auto t0 = Clock::now();
    store->setIntegerForKey("z", 1000 + i);
    store->setDoubleForKey("l", 1.0e6 + i);
    store->flush();
    us.push_back(microsSince(t0));
  }
  report("flush of a coin change", us);
}

/// Whole map frames of the game on that store: plain ones, and ones in which the store credits
/// a coin pack (flushed before the label changes).
bool benchMapFrames(const std::string& assets, const std::string& path, int rounds) {
  eng::headless::HeadlessRunnerOptions options;
  options.assetDir = assets;
  options.storePath = path;
  eng::headless::HeadlessRunner runner(std::move(options));
  if (!runner.launch(startApplication())) return false;
  // The first loading and the map's staged loading, with margin.
  runner.step(600);
  const std::int32_t coinsBefore = ControlData::varMoneyGame;
  std::vector<double> plain, bought;
  for (int i = 0; i < rounds; ++i) {
    auto t0 = Clock::now();
    runner.step(1);
    plain.push_back(microsSince(t0));
    ControlData::inItemBuy = 0;
    t0 = Clock::now();
    callFunBuyedItems(true);
    runner.step(1);
    bought.push_back(microsSince(t0));
  }
  report("map frame", plain);
  report("map frame with a purchase", bought);
  runner.shutdown();
  // Every purchase reached the map and was credited.
  return ControlData::varMoneyGame > coinsBefore;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string assets = argc > 1 && *argv[1] ? argv[1] : TARVELMONT_DEFAULT_ASSET_DIR;
  const fs::path folder = (argc > 2 && *argv[2] ? fs::path(argv[2]) : fs::temp_directory_path()) /
                          ("tv-flush-bench-" + std::to_string(::getpid()));
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 300;
  fs::create_directories(folder);
  eng::setLogToStderr(false);  // one "coins" line per purchase
  benchFlush((folder / "flush.db").string(), rounds);
  const bool ok = benchMapFrames(assets, (folder / "game.db").string(), rounds);
  fs::remove_all(folder);
  if (!ok) std::fprintf(stderr, "store_flush_bench: the game did not reach the map\n");
  return ok ? 0 : 1;
}
