/// @file simulator_bench.cpp How fast the simulator plays battles, in simulated battle seconds
/// per wall-clock second on one core (goal: 10000), reported and not asserted:
///  - ordinary levels: whole battles of tv_simulate's fast stepping with auto mode and the
///    General, from the battle's first step to the end of its ending (the launch of the game
///    and the opening of the battle reported apart);
///  - a full field: all 30 soldier and 30 zombie slots alive and fighting at every step, the
///    castles held up.
///   simulator_bench [asset-dir] [full-field-steps]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "battle/battle_face.h"
#include "bench_command_line.h"
#include "harness/full_field.h"
#include "simulator/simulate.h"

// Every allocation of the program is counted, so the full field can report how many its step
// makes (the aligned forms are left as they are: nothing in the step asks for them).
namespace {
std::size_t allocations = 0;
void* allocate(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

void benchLevel(const std::string& assets, int level, unsigned seed) {
  sim::SimOptions o;
  o.setup.assetDir = assets;
  o.setup.number = level;
  o.setup.seed = seed;
  o.setup.profile.coins = 5000;
  o.player.autoMode = true;
  o.player.general = true;
  o.maxSeconds = 1800;
  // The clock starts at the battle's first step (the progress callback's first call), so the
  // launch of the game and the opening of the battle are reported apart.
  sim::BattleResult r;
  std::string error;
  const auto launch = Clock::now();
  Clock::time_point first{};
  if (!sim::simulate(o, nullptr, r, error, [&](const sim::ProgressPoint&) {
        if (first == Clock::time_point{}) first = Clock::now();
      })) {
    std::fprintf(stderr, "bench: %s\n", error.c_str());
    return;
  }
  const double wall = secondsSince(first);
  const double openWall = std::chrono::duration<double>(first - launch).count();
  const double simulated = static_cast<double>(r.steps) * 0.05;
  std::printf(
      "level %2d seed %u: %-8s %7.1f battle s, %6lld steps in %.4f s wall (+%.4f s launch): "
      "%8.0f simulated s per wall s\n",
      level, seed, r.outcome.c_str(), r.battleSeconds, static_cast<long long>(r.steps), wall,
      openWall, simulated / std::max(wall, 1e-9));
}

void benchFullField(const std::string& assets, int steps, bool bomb) {
  sim::BattleSetup setup;
  setup.assetDir = assets;
  setup.number = 900;  // no level file: only the units placed here
  sim::BattleSession session(setup);
  std::string error;
  if (!session.open(error)) {
    std::fprintf(stderr, "bench: %s\n", error.c_str());
    return;
  }
  session.takeOverStep();
  for (int i = 0; i < 10; ++i) session.fastStep();  // the staged set-up
  ScenePlay& battle = *session.battle();
  harness::holdCastles(battle);
  harness::fillField(battle, bomb);
  for (int i = 0; i < 40; ++i) session.fastStep();  // everyone has found a target
  // Timed in blocks: the median block is the figure, so a moment of contention on a shared
  // machine does not decide it.
  constexpr int kBlocks = 5;
  const int perBlock = std::max(1, steps / kBlocks);
  std::vector<double> blockWall;
  double wall = 0;
  int minAlive = 60;
  std::size_t stepAllocations = 0;
  battle::BattleSnapshot seen;  // read again at every step, without allocating
  for (int b = 0; b < kBlocks; ++b) {
    double block = 0;
    for (int i = 0; i < perBlock; ++i) {
      harness::fillField(battle, bomb);  // untimed: a slot that fell is filled again
      battle::readSnapshot(battle, seen);
      minAlive = std::min(minAlive, static_cast<int>(seen.units.size()));
      const std::size_t before = allocations;
      const auto t0 = Clock::now();
      session.fastStep();
      block += secondsSince(t0);
      stepAllocations += allocations - before;
    }
    blockWall.push_back(block);
    wall += block;
  }
  std::sort(blockWall.begin(), blockWall.end());
  const double median = blockWall[kBlocks / 2];
  std::printf(
      "full field%s (%d of 60 units alive at every step): %d steps in %.4f s wall; median of %d "
      "blocks: %8.0f simulated s per wall s (%.2f us a step), %.3f allocations a step\n",
      bomb ? "" : " without kind 13", minAlive, perBlock * kBlocks, wall, kBlocks,
      perBlock * 0.05 / std::max(median, 1e-9), median * 1e6 / perBlock,
      static_cast<double>(stepAllocations) / (perBlock * kBlocks));
}

}  // namespace

int main(int argc, char** argv) {
  bench::CommandLine line("simulator_bench", "[asset-dir] [full-field-steps]",
                          "Simulated battle seconds per wall second: whole battles and a full "
                          "field.",
                          2);
  if (const int code = line.parse(argc, argv); code >= 0) return code;
  const std::string assets = line.gameAssets(0);
  const auto count = line.count(1, 20000, 1, 100'000'000);
  if (assets.empty() || !count) return 2;
  const int steps = static_cast<int>(*count);
  for (int level : {1, 10, 25, 45}) {
    for (unsigned seed : {1u, 2u}) benchLevel(assets, level, seed);
  }
  benchFullField(assets, steps, true);
  benchFullField(assets, steps, false);
  return 0;
}
