/// @file golden_trace_test.cpp Whole battles held to their recorded step traces, every field of
/// every line: a refactor or speed-up of the battle must leave these untouched. A battle that is
/// meant to change updates its row here, and its commit says from which step on it changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "simulator/simulate.h"

namespace {

struct GoldenBattle {
  const char* name;
  int number;
  bool defence;
  unsigned seed;
  int coins;
  int upgradeLevel;  // every shop item at this level
  bool autoMode;
  bool general;
  const char* script;
  // What the trace must be: its first two lines as they stand, then the number of lines and an
  // FNV-1a hash of the lines from the third on (each line with its '\n').
  const char* line1;
  const char* line2;
  std::int64_t lines;
  std::uint64_t restHash;
};

std::uint64_t fnv1a(std::uint64_t hash, const std::string& text) {
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

// clang-format off
const GoldenBattle kGolden[] = {
  {"level 1, auto", 1, false, 3, 200, 1, true, false, "",
   R"({"step":1,"varEnergy":150,"varMoneyGame":200,"castleRobot":5000,"castleZombie":5500,"isWaveFirst":false,"indexWaveFirst":0,"indexWaveLoop":0,"varWaveSecond":0,"kindBornZombie":0,"countBornZombie":0,"units":[]})",
   R"({"step":2,"varEnergy":150,"varMoneyGame":200,"castleRobot":5000,"castleZombie":5500,"isWaveFirst":false,"indexWaveFirst":0,"indexWaveLoop":0,"varWaveSecond":0,"kindBornZombie":0,"countBornZombie":0,"units":[]})",
   1428, 0xf0ea501307892c89ull},
  {"level 12, auto and the General", 12, false, 5, 3000, 3, true, true, "",
   R"({"step":1,"varEnergy":150,"varMoneyGame":3000,"castleRobot":5400,"castleZombie":5500,"isWaveFirst":false,"indexWaveFirst":0,"indexWaveLoop":0,"varWaveSecond":0,"kindBornZombie":0,"countBornZombie":0,"units":[]})",
   R"({"step":2,"varEnergy":150,"varMoneyGame":3000,"castleRobot":5400,"castleZombie":5500,"isWaveFirst":false,"indexWaveFirst":0,"indexWaveLoop":0,"varWaveSecond":0,"kindBornZombie":0,"countBornZombie":0,"units":[]})",
   2307, 0x6a54ffbe5773e72aull},
  {"level 45, scripted", 45, false, 7, 20000, 5, false, true,
   "0.5 buy 0\n3 buy 1\n8 buy 2\n12 buy 3\n16 buy 4\n20 leader\n24 auto\n",
   R"({"step":1,"varEnergy":150,"varMoneyGame":20000,"castleRobot":5800,"castleZombie":5500,"isWaveFirst":false,"indexWaveFirst":0,"indexWaveLoop":0,"varWaveSecond":0,"kindBornZombie":0,"countBornZombie":0,"units":[]})",
   R"({"step":2,"varEnergy":150,"varMoneyGame":20000,"castleRobot":5800,"castleZombie":5500,"isWaveFirst":false,"indexWaveFirst":0,"indexWaveLoop":0,"varWaveSecond":0,"kindBornZombie":0,"countBornZombie":0,"units":[]})",
   2137, 0x4cb3e69ea7bf2921ull},
  {"defence stage 3, auto, the General and the leader skill", 3, true, 9, 3000, 4, true, true,
   "30 leader\n90 leader\n",
   R"({"step":1,"varEnergy":150,"varMoneyGame":3000,"castleRobot":5600,"castleZombie":1000000,"isWaveFirst":false,"indexWaveFirst":0,"indexWaveLoop":0,"varWaveSecond":0,"kindBornZombie":0,"countBornZombie":0,"units":[]})",
   R"({"step":2,"varEnergy":150,"varMoneyGame":3000,"castleRobot":5600,"castleZombie":1000000,"isWaveFirst":false,"indexWaveFirst":0,"indexWaveLoop":0,"varWaveSecond":0,"kindBornZombie":0,"countBornZombie":0,"units":[]})",
   2065, 0x5ba2546b9553f570ull},
};
// clang-format on

class GoldenTrace : public ::testing::TestWithParam<GoldenBattle> {};

TEST_P(GoldenTrace, TheWholeBattleGivesItsRecordedTrace) {
  const GoldenBattle& g = GetParam();
  sim::SimOptions o;
  o.setup.assetDir = TV_ASSET_DIR;
  o.setup.number = g.number;
  o.setup.defence = g.defence;
  o.setup.seed = g.seed;
  o.setup.profile.coins = g.coins;
  o.setup.profile.upgrades.fill(g.upgradeLevel);
  o.player.autoMode = g.autoMode;
  o.player.general = g.general;
  std::string error;
  o.player.script = sim::parseScript(g.script, error);
  ASSERT_TRUE(o.player.script) << error;

  std::ostringstream out;
  sim::BattleResult result;
  ASSERT_TRUE(sim::simulate(o, &out, result, error)) << error;
  ASSERT_NE(result.outcome, "timeout") << "a golden battle is a whole battle";

  std::istringstream in(out.str());
  std::string line1, line2, line;
  std::getline(in, line1);
  std::getline(in, line2);
  std::int64_t lines = 2;
  std::uint64_t hash = 0xcbf29ce484222325ull;
  while (std::getline(in, line)) {
    hash = fnv1a(hash, line + '\n');
    ++lines;
  }
  EXPECT_EQ(line1, g.line1);
  EXPECT_EQ(line2, g.line2);
  EXPECT_EQ(lines, g.lines);
  EXPECT_EQ(hash, g.restHash) << "0x" << std::hex << hash << "ull";
}

INSTANTIATE_TEST_SUITE_P(Battles, GoldenTrace, ::testing::ValuesIn(kGolden));

}  // namespace
