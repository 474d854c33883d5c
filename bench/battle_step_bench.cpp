/// @file battle_step_bench.cpp What the battle costs on the headless back end, reported and not
/// asserted:
///  - one simulation step with all 30 soldier and 30 zombie slots alive and fighting: alone,
///    with the 60 bodies posed at its two frames' times, and as the two engine frames of its 0.05 s
///    (posing, actions and the headless draw of the whole scene included);
///  - the wall time of a whole 10-minute battle (auto mode buying soldiers, the castles held
///    up so the battle lasts).
///   battle_step_bench [asset-dir] [steps] [level]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/battle_face.h"
#include "bench_command_line.h"
#include "harness/full_field.h"
#include "harness/map_player.h"
#include "headless/headless_runner.h"
#include "shell/app_delegate.h"
#include "shell/battle_random.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Stats {
  double median, p90, p99;
};

Stats statsOf(std::vector<double> us) {
  std::sort(us.begin(), us.end());
  auto at = [&](double q) { return us[static_cast<std::size_t>(q * double(us.size() - 1))]; };
  return {at(0.5), at(0.9), at(0.99)};
}

void report(const char* what, const std::vector<double>& us) {
  const Stats s = statsOf(us);
  std::printf("%-36s %6zu samples: median %8.2f us  p90 %8.2f us  p99 %8.2f us\n", what, us.size(),
              s.median, s.p90, s.p99);
}

int alive(const ScenePlay& battle) {
  return static_cast<int>(battle::snapshot(battle).units.size());
}

double microseconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::micro>(b - a).count();
}

void benchFullField(eng::headless::HeadlessRunner& runner, ScenePlay& battle, int steps) {
  harness::holdCastles(battle);
  harness::stopAutoPlay(battle);
  harness::fillField(battle);
  runner.step(40);  // everyone has found a target
  std::vector<double> stepUs, posedUs, frameUs;
  stepUs.reserve(static_cast<std::size_t>(steps));
  posedUs.reserve(static_cast<std::size_t>(steps));
  frameUs.reserve(static_cast<std::size_t>(steps));
  int minAlive = 60;
  for (int i = 0; i < steps; ++i) {
    harness::fillField(battle);  // untimed: a slot that fell is filled again
    minAlive = std::min(minAlive, alive(battle));
    const auto t0 = Clock::now();
    battle::runStep(battle);
    const auto t1 = Clock::now();
    harness::poseBodies(battle);
    const auto t1p = Clock::now();
    stepUs.push_back(microseconds(t0, t1));
    posedUs.push_back(microseconds(t0, t1p));
    // The engine's own 0.05 s: two frames, one of them running the scheduled step.
    const auto t2 = Clock::now();
    runner.step(2);
    const auto t3 = Clock::now();
    frameUs.push_back(microseconds(t2, t3));
  }
  std::printf("full field: %d of 60 units alive at every measured step\n", minAlive);
  report("simulation step (updateStep)", stepUs);
  report("step + posing 60 bodies at 2 frames", posedUs);
  report("0.05 s of battle (2 frames, posing)", frameUs);
  std::printf("budget of a step: 50000 us; 1/1000 of it: 50 us\n");
}

void benchLongBattle(eng::headless::HeadlessRunner& runner, int level) {
  ScenePlay* battle = harness::openBattleAsMap(runner, level);
  if (!battle) return;
  harness::holdCastles(*battle);
  // Soldiers bought every 0.3 s whenever energy allows: the player's auto switch.
  battle::give(*battle, battle::Command::Auto);
  runner.step(1);
  const double seconds = 600;
  const auto t0 = Clock::now();
  const int frames = runner.stepSeconds(seconds);
  const auto t1 = Clock::now();
  std::printf(
      "10-minute battle (level %d, auto mode): %d frames in %.3f s wall (%.1f us per "
      "0.05 s step); %d units alive at the end\n",
      level, frames, microseconds(t0, t1) / 1e6, microseconds(t0, t1) / (seconds / 0.05),
      alive(*battle));
}

}  // namespace

int main(int argc, char** argv) {
  bench::CommandLine line("battle_step_bench", "[asset-dir] [steps] [level]",
                          "The full-field step, posed and framed, and a 10-minute battle.", 3);
  if (const int code = line.parse(argc, argv); code >= 0) return code;
  const std::string assets = line.gameAssets(0);
  const auto stepCount = line.count(1, 2000, 1, 100'000'000);
  const auto levelNumber = line.count(2, 45, 1, 1'000'000);
  if (assets.empty() || !stepCount || !levelNumber) return 2;
  const int steps = static_cast<int>(*stepCount);
  const int level = static_cast<int>(*levelNumber);
  seedBattleRandom(1);

  eng::headless::HeadlessRunnerOptions options;
  options.assetDir = assets;
  options.store = std::make_unique<eng::MemoryStore>();
  eng::headless::HeadlessRunner runner(std::move(options));
  if (!runner.launch(startApplication())) return 1;
  if (!harness::waitForMap(runner, 2000)) {
    std::fprintf(stderr, "bench: the world map never opened (assets in %s?)\n", assets.c_str());
    return 1;
  }
  ScenePlay* battle =
      harness::openBattleAsMap(runner, 900);  // no level file: only the units placed here
  if (!battle) {
    std::fprintf(stderr, "bench: the battle never opened\n");
    return 1;
  }
  benchFullField(runner, *battle, steps);
  benchLongBattle(runner, level);
  runner.shutdown();
  return 0;
}
