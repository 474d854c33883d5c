/// @file simulate_test.cpp Whole battles through the simulator: outcomes, the player's touches,
/// the profile, and the step trace's determinism.
#include "simulator/simulate.h"

#include <gtest/gtest.h>

#include <sstream>

#include "simulator/trace.h"

namespace {

sim::SimOptions battle(int level, unsigned seed, double maxSeconds) {
  sim::SimOptions o;
  o.setup.assetDir = TV_ASSET_DIR;
  o.setup.number = level;
  o.setup.seed = seed;
  o.maxSeconds = maxSeconds;
  return o;
}

sim::Script script(const char* text) {
  std::string error;
  auto s = sim::parseScript(text, error);
  EXPECT_TRUE(s) << error;
  return s.value_or(sim::Script{});
}

sim::BattleResult run(const sim::SimOptions& o, std::string* trace = nullptr) {
  std::ostringstream out;
  sim::BattleResult result;
  std::string error;
  EXPECT_TRUE(sim::simulate(o, trace ? &out : nullptr, result, error)) << error;
  if (trace) *trace = out.str();
  return result;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

constexpr const char* kOpening = "0.5 buy 0\n4 buy 1\n9 buy 2\n14 buy 0\n20 auto\n";

TEST(Simulate, AutoModeWinsTheFirstLevelAndIsPaidTheFirstClearReward) {
  sim::SimOptions o = battle(1, 3, 600);
  o.player.autoMode = true;
  const sim::BattleResult r = run(o);
  EXPECT_EQ(r.outcome, "victory");
  EXPECT_GT(r.battleSeconds, 0);
  EXPECT_EQ(r.coinsReward, 132);
  EXPECT_EQ(r.coinsEnd, r.coinsStart + r.coinsEarned() - r.coinsSpent);
  EXPECT_GT(r.soldiersBoughtTotal(), 0);
  EXPECT_EQ(r.zombiesKilled, r.zombiesBorn);  // the field is cleared by the ending
  ASSERT_FALSE(r.hitPoints.empty());
  EXPECT_LT(r.hitPoints.back().gate, 1);
  EXPECT_DOUBLE_EQ(r.hitPoints.back().second, r.battleSeconds);
}

TEST(Simulate, AnIdlePlayerLosesAndEarnsNoReward) {
  const sim::BattleResult r = run(battle(1, 1, 900));
  EXPECT_EQ(r.outcome, "defeat");
  EXPECT_EQ(r.soldiersBoughtTotal(), 0);
  EXPECT_EQ(r.coinsReward, 0);
  EXPECT_LT(r.hitPoints.back().base, 1);
}

TEST(Simulate, ALevelWithoutAFileRunsOutOfTimeWithNoZombie) {
  const sim::BattleResult r = run(battle(99, 1, 30));
  EXPECT_EQ(r.outcome, "timeout");
  EXPECT_NEAR(r.battleSeconds, 30, 0.051);
  EXPECT_EQ(r.zombiesBorn, 0);
}

TEST(Simulate, TellsWhetherTheLevelFileIsThere) {
  EXPECT_TRUE(sim::levelFileReadable(battle(1, 1, 1).setup));
  sim::SimOptions stage = battle(300, 1, 1);
  stage.setup.defence = true;
  EXPECT_TRUE(sim::levelFileReadable(stage.setup));
  EXPECT_EQ(sim::levelFilePath(stage.setup), std::string(TV_ASSET_DIR) + "/dmode/d300.txt");
  EXPECT_FALSE(sim::levelFileReadable(battle(99, 1, 1).setup));
}

TEST(Simulate, ScriptedPurchasesAreRealTouchesThatEnergyCanRefuse) {
  sim::SimOptions o = battle(99, 1, 3);
  // 150 energy at the start: a Gunner (100) is bought, a second one at once is not.
  o.player.script = script("0.5 buy 0\n0.5 buy 0\n");
  std::string trace;
  const sim::BattleResult r = run(o, &trace);
  EXPECT_EQ(r.touchesSent, 2);
  EXPECT_EQ(r.soldiersBought[0], 1);
  EXPECT_EQ(r.soldiersBoughtTotal(), 1);
  EXPECT_NE(trace.find("\"varEnergy\":50,"), std::string::npos);
}

/// The value of "key": in a trace line (a whole number).
long field(const std::string& line, const std::string& key) {
  const std::size_t at = line.find("\"" + key + "\":");
  return at == std::string::npos ? -1 : std::stol(line.substr(at + key.size() + 3));
}

TEST(Simulate, ScriptedEnergyPurchasePauseAndContinueAreTouchesOnTheirButtons) {
  const auto energyAt = [](const std::string& trace, double second) {
    // Steps count from 1; the battle runs from the end of its set-up (step 7).
    return field(lines(trace)[static_cast<std::size_t>(6 + second / 0.05)], "varEnergy");
  };
  sim::SimOptions o = battle(99, 1, 8);
  o.setup.profile.coins = 5000;
  std::string plain, paused, bought;
  run(o, &plain);
  o.player.script = script("1 pause\n3 continue\n");
  EXPECT_EQ(run(o, &paused).touchesSent, 2);
  // The energy income waits out the two paused seconds.
  EXPECT_GT(energyAt(plain, 4.5), energyAt(paused, 4.5));
  EXPECT_EQ(energyAt(plain, 4.5), energyAt(paused, 6.5));
  // The energy is bought once a battle: its button leaves, so the second touch has none.
  o.player.script = script("1 energy\n1 energy\n");
  const sim::BattleResult r = run(o, &bought);
  EXPECT_EQ(r.touchesSent, 1);
  EXPECT_GT(r.coinsSpent, 0);
  EXPECT_GT(energyAt(bought, 1.5), energyAt(plain, 1.5) + 100);
}

TEST(Simulate, TheResultCarriesTheStoreValuesTheBattleWroteAtItsEnd) {
  sim::SimOptions o = battle(1, 3, 600);
  o.player.autoMode = true;
  const sim::BattleResult won = run(o);
  ASSERT_EQ(won.outcome, "victory");
  // After the victory: the coins stored before the reward's claim, the next level unlocked and
  // the first-clear bonus of level 1 spent on this reward.
  std::string got;
  for (const sim::StoreEntry& e : won.storeEnd) got += e.key + "=" + e.json + " ";
  EXPECT_EQ(got, "z=" + std::to_string(won.coinsEnd - won.coinsReward) + " x=2 g=1 k01=false ");
}

TEST(Simulate, TheProfileReachesTheBattle) {
  sim::SimOptions plain = battle(99, 1, 1);
  sim::SimOptions armoured = plain;
  armoured.setup.profile.upgrades[7] = 5;  // "Armory": the base's hit points
  const int base = run(plain).hitPoints.front().base;
  EXPECT_GT(run(armoured).hitPoints.front().base, base);
}

TEST(Simulate, SameSeedAndScriptGiveTheSameTraceAndOtherSeedsDifferOnlyWhereRandIsDrawn) {
  sim::SimOptions o = battle(3, 11, 90);
  o.player.script = script(kOpening);
  std::string a, b, c;
  run(o, &a);
  run(o, &b);
  EXPECT_EQ(a, b);
  o.setup.seed = 12;
  run(o, &c);
  const std::vector<std::string> la = lines(a), lc = lines(c);
  ASSERT_GT(la.size(), 100u);
  std::size_t first = 0;
  while (first < la.size() && first < lc.size() && la[first] == lc[first]) ++first;
  ASSERT_LT(first, la.size()) << "the seed changed nothing";
  // The set-up steps draw nothing; the first thing a seed changes is where units stand (the
  // rows drawn for the soldiers bought and the zombies born), not energy, coins or waves.
  EXPECT_GT(first, 6u);
  const auto head = [](const std::string& line) { return line.substr(0, line.find("\"units\"")); };
  EXPECT_EQ(head(la[first]), head(lc[first]));
}

TEST(Simulate, EngineFramesAndTheFastStepGiveTheSameBattle) {
  sim::SimOptions o = battle(5, 4, 120);
  o.player.script = script(kOpening);
  o.player.general = true;
  o.setup.profile.coins = 2000;
  std::string fast, frames;
  const sim::BattleResult a = run(o, &fast);
  o.frames = true;
  const sim::BattleResult b = run(o, &frames);
  EXPECT_EQ(fast, frames);
  EXPECT_EQ(a.outcome, b.outcome);
  EXPECT_EQ(a.coinsSpent, b.coinsSpent);
}

TEST(Simulate, FastForwardShowsTheSameBattle) {
  // Engine frames, where x2 runs the battle twice per frame: the switch touched on and off
  // between the purchases, and left on until the gate falls (where it switches itself off),
  // changes no step of the trace.
  sim::SimOptions o = battle(2, 4, 200);
  o.frames = true;
  o.player.general = true;
  o.setup.profile.coins = 2000;
  o.player.script = script(kOpening);
  std::string shown, fast;
  const sim::BattleResult a = run(o, &shown);
  o.player.script = script(
      "0.2 speed\n0.5 buy 0\n3 speed\n4 buy 1\n6.5 speed\n9 buy 2\n14 buy 0\n"
      "20 auto\n31 speed\n50 speed\n");
  const sim::BattleResult b = run(o, &fast);
  EXPECT_EQ(a.outcome, "victory");
  EXPECT_EQ(b.touchesSent, a.touchesSent + 5);
  EXPECT_EQ(fast, shown);
}

TEST(Simulate, TraceLinesCarryTheWaveStateAndEveryExistingUnit) {
  sim::SimOptions o = battle(2, 5, 40);
  o.player.autoMode = true;
  std::string trace;
  const sim::BattleResult r = run(o, &trace);
  const std::vector<std::string> all = lines(trace);
  ASSERT_EQ(static_cast<std::int64_t>(all.size()), r.steps);
  EXPECT_EQ(all.front().rfind("{\"step\":1,\"varEnergy\":", 0), 0u);
  for (const char* key : {"\"varMoneyGame\":", "\"castleRobot\":", "\"castleZombie\":",
                          "\"isWaveFirst\":", "\"indexWaveFirst\":", "\"indexWaveLoop\":",
                          "\"varWaveSecond\":", "\"kindBornZombie\":", "\"countBornZombie\":"}) {
    EXPECT_NE(all.back().find(key), std::string::npos) << key;
  }
  // Some step has soldiers and zombies on the field together, each as a 7-field entry.
  bool both = false;
  for (const std::string& line : all) {
    both = both ||
           (line.find("[\"R\",") != std::string::npos && line.find("[\"Z\",") != std::string::npos);
  }
  EXPECT_TRUE(both);
}

}  // namespace

namespace {

// What a progress bar counts: the first-phase records started, from none before the set-up to
// all of them, never going back.
TEST(Simulate, ProgressCountsTheRecordsFromNoneToAll) {
  sim::SimOptions o = battle(1, 3, 600);
  o.player.autoMode = true;
  std::vector<sim::ProgressPoint> points;
  sim::BattleResult result;
  std::string error;
  ASSERT_TRUE(sim::simulate(o, nullptr, result, error, [&points](const sim::ProgressPoint& p) {
    points.push_back(p);
  })) << error;
  ASSERT_GE(points.size(), 2u);
  EXPECT_EQ(points.front().recordsStarted, 0);
  EXPECT_GT(points.back().records, 0);
  EXPECT_EQ(points.back().recordsStarted, points.back().records);
  for (std::size_t i = 1; i < points.size(); ++i) {
    EXPECT_GE(points[i].recordsStarted, points[i - 1].recordsStarted) << "point " << i;
  }
}

}  // namespace
