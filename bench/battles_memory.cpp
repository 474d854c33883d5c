/// @file battles_memory.cpp The memory check over many battles: the headless game plays battle
/// after battle as a player would (map, level choice, play, loading scene, battle, win, reward
/// claim, loading scene, map) and prints the resident memory at battle 10, 100 and 1000 (and at
/// the last). Reported, not asserted: the goal is a flat line.
///   battles_memory [asset-dir] [battles]
/// Under valgrind a short run is enough: valgrind --leak-check=full battles_memory "" 3
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "battle/battle_face.h"
#include "bench_command_line.h"
#include "eng/log.h"
#include "harness/map_player.h"
#include "headless/headless_runner.h"
#include "shell/app_delegate.h"

namespace {

/// Resident set size of this process in KiB (0 where /proc is missing).
long residentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

/// Steps until pred holds, at most limit frames; false when it never did.
template <class Pred>
bool stepUntil(eng::headless::HeadlessRunner& runner, Pred pred, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (pred()) return true;
    if (runner.step(1) == 0) return false;
  }
  return pred();
}

bool battleRunning() {
  const ScenePlay* b = battle::runningBattle();
  return b && battle::snapshot(*b).isSetUp;
}

bool rewardOpen() {
  const ScenePlay* b = battle::runningBattle();
  return b && battle::snapshot(*b).isRewardShown;
}

/// On the map: waits for its menu, chooses the level and presses play; what went wrong, or
/// nullptr.
const char* chooseAndPlay(eng::headless::HeadlessRunner& runner, int level) {
  if (!stepUntil(
          runner, [&] { return harness::mapMenuReady(runner); }, 20000)) {
    return "the map's menu never became ready";
  }
  harness::playFromMap(runner, level);
  return nullptr;
}

/// In the battle: lets it play a few seconds, brings the gate down, claims the reward; what
/// went wrong, or nullptr.
const char* winBattle(eng::headless::HeadlessRunner& runner) {
  if (!stepUntil(
          runner, [&] { return battleRunning(); }, 5000)) {
    return "the battle never started";
  }
  runner.stepSeconds(5);
  // The gate is brought down directly, and the reward claimed through its button's handler:
  // the check is about memory over a thousand battles, not about winning them.
  harness::bringGateDown(runner);
  if (!stepUntil(
          runner, [&] { return rewardOpen(); }, 5000)) {
    return "the reward panel never opened";
  }
  runner.stepSeconds(1);
  harness::claimReward(runner);
  if (!stepUntil(
          runner, [&] { return harness::isMapRunning(runner); }, 5000)) {
    return "the map never came back after the claim";
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  bench::CommandLine line("battles_memory", "[asset-dir] [battles]",
                          "Resident memory over battle after battle (an empty asset-dir is the "
                          "build's).",
                          2);
  if (const int code = line.parse(argc, argv); code >= 0) return code;
  const std::string assets = line.gameAssets(0);
  const auto battleCount = line.count(1, 1000, 1, 100'000'000);
  if (assets.empty() || !battleCount) return 2;
  const int battles = static_cast<int>(*battleCount);
  eng::setLogToStderr(false);
  eng::headless::HeadlessRunnerOptions options;
  options.assetDir = assets;
  auto store = std::make_unique<eng::MemoryStore>();
  // A player past the tutorials.
  store->setBoolForKey("m6", false);
  store->setBoolForKey("n", false);
  options.store = std::move(store);
  eng::headless::HeadlessRunner runner(std::move(options));
  if (!runner.launch(startApplication())) return 1;

  std::printf("battle  resident KiB  level  frames\n");
  for (int n = 1; n <= battles; ++n) {
    const int frontier = runner.store().getIntegerForKey("x", 1);
    const int level = 1 + (n - 1) % std::min(frontier, harness::mapLevelCount());
    const char* failed = chooseAndPlay(runner, level);
    if (!failed) failed = winBattle(runner);
    if (failed) {
      std::printf("battle %d (level %d): %s\n", n, level, failed);
      return 2;
    }
    // The headless sound device keeps a log of every call; it is the back end's, not the game's.
    runner.clearAudioCalls();
    if (n == 1 || n == 10 || n == 100 || n == 1000 || n == battles) {
      std::printf("%6d  %12ld  %5d  %llu\n", n, residentKiB(), level,
                  static_cast<unsigned long long>(runner.platform().framesPresented()));
      std::fflush(stdout);
    }
  }
  runner.shutdown();
  AppOwner::release();
  return 0;
}
