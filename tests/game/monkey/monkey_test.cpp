/// @file monkey_test.cpp A seeded random player across every scene from a fresh profile; after
/// every frame the invariants of the player's progress must hold. TV_MONKEY_FRAMES sets the
/// frames per seed (longer runs on demand), TV_MONKEY_SEED plays one seed only (to reproduce a
/// failure it printed).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "shell/battle_random.h"
#include "support/monkey_invariants.h"
#include "support/monkey_player.h"
#include "support/monkey_session.h"

namespace {

long envNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  return end && *end == '\0' && v > 0 ? v : fallback;
}

std::vector<std::uint32_t> seeds() {
  const long one = envNumber("TV_MONKEY_SEED", 0);
  if (one > 0) return {static_cast<std::uint32_t>(one)};
  return {1, 2, 3, 4};
}

struct Outcome {
  bool ok = true;
  std::string message;
};

Outcome play(std::uint32_t seed, long frames) {
  seedBattleRandom(seed);
  MonkeySession game;
  MonkeyPlayer player(seed);
  for (long frame = 1; frame <= frames; ++frame) {
    player.act(game.runner(), game.host());
    game.step();
    std::string broken = monkey::brokenInvariant(game.store(), game.gameLayer());
    if (broken.empty() && game.coinFaults() > 0) broken = game.firstCoinFault();
    if (!broken.empty()) {
      return {false, "seed " + std::to_string(seed) + ", frame " + std::to_string(frame) +
                         " (last action: " + player.lastAction() + "): " + broken};
    }
  }
  std::cout << "[monkey] seed " << seed << ": " << frames << " frames, " << game.restarts()
            << " restarts, \"z\" writes " << game.store().coinWrites() << ", \"x\" "
            << game.store().getIntegerForKey("x", 1) << ", \"g\" "
            << game.store().getIntegerForKey("g", 1) << ";";
  for (const auto& [scene, n] : game.framesByScene()) std::cout << " " << scene << " " << n;
  std::cout << "\n";
  return {};
}

}  // namespace

class Monkey : public ::testing::TestWithParam<std::uint32_t> {};

// One test per seed, so that the seeds play side by side under ctest.
TEST_P(Monkey, RandomPlayKeepsProgressInvariants) {
  const Outcome outcome = play(GetParam(), envNumber("TV_MONKEY_FRAMES", 15000));
  EXPECT_TRUE(outcome.ok) << outcome.message;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::ValuesIn(seeds()));
