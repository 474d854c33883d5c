/// @file profile_test.cpp Store profiles and the command line of tv_simulate.
#include "simulator/profile.h"

#include <gtest/gtest.h>

#include "eng/store.h"
#include "simulator/command_line.h"

namespace {

TEST(SimulatorProfile, FileSetsCoinsFrontiersAndUpgradesInShopOrder) {
  std::string error;
  const auto profile = sim::parseProfile(
      "coins 5000\nfrontier 12 # x\ndefence 3\nupgrade 4 6\nupgrade 9 2\n", error);
  ASSERT_TRUE(profile) << error;
  eng::MemoryStore store;
  profile->writeTo(store);
  EXPECT_EQ(store.getIntegerForKey("z", 0), 5000);
  EXPECT_EQ(store.getIntegerForKey("x", 0), 12);
  EXPECT_EQ(store.getIntegerForKey("g", 0), 3);
  EXPECT_EQ(store.getIntegerForKey("c8", 0), 6);   // item 4, the Healer
  EXPECT_EQ(store.getIntegerForKey("c10", 0), 2);  // item 9, the Commander
  EXPECT_EQ(store.getIntegerForKey("c0", 0), 1);
  EXPECT_FALSE(store.getBoolForKey("m6", true));  // no battle tutorial in a simulation
}

TEST(SimulatorProfile, RejectsBadSettings) {
  const char* bad[] = {"coins -1\n",   "coins lots\n",   "frontier 47\n",
                       "frontier 0\n", "upgrade 10 2\n", "upgrade 1 0\n",
                       "upgrade 1\n",  "gems 5\n",       "coins 5 6\n"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(sim::parseProfile(text, error)) << text;
    EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << text << " gave: " << error;
  }
}

TEST(SimulatorCommandLine, ReadsABattleAndItsPlayer) {
  std::string error;
  const auto line = sim::parseCommandLine(
      {"--stage", "4", "--seed", "77", "--auto", "--general", "--coins", "900", "--upgrade", "7=3",
       "--json", "--trace", "t.jsonl", "--max-seconds", "90"},
      error);
  ASSERT_TRUE(line) << error;
  EXPECT_TRUE(line->sim.setup.defence);
  EXPECT_EQ(line->sim.setup.number, 4);
  EXPECT_EQ(line->sim.setup.seed, 77u);
  EXPECT_TRUE(line->sim.player.autoMode);
  EXPECT_TRUE(line->sim.player.general);
  EXPECT_EQ(line->sim.setup.profile.coins, 900);
  EXPECT_EQ(line->sim.setup.profile.upgrades[7], 3);
  EXPECT_TRUE(line->json);
  EXPECT_EQ(line->tracePath, "t.jsonl");
  EXPECT_EQ(line->sim.maxSeconds, 90);
}

TEST(SimulatorCommandLine, RejectsBadArguments) {
  const std::vector<std::vector<std::string>> bad{
      {},
      {"--level"},
      {"--level", "0"},
      {"--level", "3x"},
      {"--level", "1", "--seed", "-2"},
      {"--level", "1", "--max-seconds", "0"},
      {"--level", "1", "--upgrade", "7"},
      {"--level", "1", "--script", "/nonexistent/s.txt"},
      {"--level", "1", "--fast"},
      {"--campaign"},  // the campaign run is tv_campaign's
  };
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(sim::parseCommandLine(args, error)) << ::testing::PrintToString(args);
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
