/// @file profile_test.cpp Store profiles and the command line of tv_simulate.
#include "simulator/profile.h"

#include <gtest/gtest.h>

#include "eng/store.h"
#include "simulator/command_line.h"

namespace {

TEST(SimulatorProfile, FileSetsCoinsFrontiersAndUpgradesInShopOrder) {
  std::string error;
  // The text after # is ignored. Items without an upgrade line stay at level 1, as the check of c0
  // below shows.
  const auto profile = sim::parseProfile(
      "coins 5000\nfrontier 12 # x\ndefence 3\nupgrade 4 6\nupgrade 9 2\n", error);
  ASSERT_TRUE(profile) << error;
  eng::MemoryStore store;
  profile->writeTo(store);
  EXPECT_EQ(store.getIntegerForKey("z", 0), 5000);
  EXPECT_EQ(store.getIntegerForKey("x", 0), 12);
  EXPECT_EQ(store.getIntegerForKey("g", 0), 3);
  // The number in a store key is not the item's number: item 4 is kept under c8 and item 9 under
  // c10. A change to that mapping would put upgrades on the wrong items.
  EXPECT_EQ(store.getIntegerForKey("c8", 0), 6);   // item 4, the Healer
  EXPECT_EQ(store.getIntegerForKey("c10", 0), 2);  // item 9, the Commander
  EXPECT_EQ(store.getIntegerForKey("c0", 0), 1);
  // The default passed is true, so false can only come from a value the profile wrote.
  EXPECT_FALSE(store.getBoolForKey("m6", true));  // no battle tutorial in a simulation
}

TEST(SimulatorProfile, RejectsBadSettings) {
  // Covers values that are negative, not numeric or out of range, a missing or surplus value, and
  // an unknown name. Items run from 0 to 9, so 10 is the first one refused, and level 0 lies below
  // the lowest level, 1.
  const char* bad[] = {"coins -1\n",   "coins lots\n",   "frontier 47\n",
                       "frontier 0\n", "upgrade 10 2\n", "upgrade 1 0\n",
                       "upgrade 1\n",  "gems 5\n",       "coins 5 6\n"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(sim::parseProfile(text, error)) << text;
    // Each text has its fault on its first line, and the message must begin with that line's
    // number.
    EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << text << " gave: " << error;
  }
}

TEST(SimulatorCommandLine, ReadsABattleAndItsPlayer) {
  sim::CommandLine line;
  // Both ways of giving a value are used here, "--stage 4" and "--seed=77". An upgrade is written
  // as item=level, so "7=3" puts item 7 at level 3.
  const cli::Outcome parsed = sim::parseCommandLine(
      {"--stage", "4", "--seed=77", "--auto", "--general", "--coins", "900", "--upgrade", "7=3",
       "--json", "--trace", "t.jsonl", "--max-seconds", "90"},
      line);
  ASSERT_FALSE(parsed.done()) << parsed.err;
  const std::vector<sim::SimOptions> runs = line.runs();
  // A single battle also goes through runs(), as a list of one.
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].setup.defence);
  EXPECT_EQ(runs[0].setup.number, 4);
  EXPECT_EQ(runs[0].setup.seed, 77u);
  EXPECT_TRUE(runs[0].player.autoMode);
  EXPECT_TRUE(runs[0].player.general);
  EXPECT_EQ(runs[0].setup.profile.coins, 900);
  EXPECT_EQ(runs[0].setup.profile.upgrades[7], 3);
  EXPECT_TRUE(line.json);
  EXPECT_EQ(line.tracePath, "t.jsonl");
  EXPECT_EQ(runs[0].maxSeconds, 90);
}

TEST(SimulatorCommandLine, SeveralLevelsStagesAndSeedsPlayEveryPairInOrder) {
  sim::CommandLine line;
  ASSERT_FALSE(
      sim::parseCommandLine({"--level=2,5-6", "--stage", "3", "--seed", "8-9"}, line).done());
  std::vector<std::string> got;
  for (const sim::SimOptions& o : line.runs()) {
    got.push_back((o.setup.defence ? "d" : "l") + std::to_string(o.setup.number) + "/" +
                  std::to_string(o.setup.seed));
  }
  // The levels come before the stage, and the seeds change fastest. Levels 2, 5 and 6 and stage 3,
  // each with seeds 8 and 9, give eight battles.
  EXPECT_EQ(got, (std::vector<std::string>{"l2/8", "l2/9", "l5/8", "l5/9", "l6/8", "l6/9", "d3/8",
                                           "d3/9"}));
}

TEST(SimulatorCommandLine, RejectsBadArguments) {
  // Besides malformed values, this holds well-formed options that do not go together, such as
  // --replay or --serve with --level, a range that runs backwards, a range that is too long and a
  // value given to a plain switch.
  const std::vector<std::vector<std::string>> bad{
      {},
      {"--level"},
      {"--level", "0"},
      {"--level", "3x"},
      {"--level", "5-3"},
      {"--level", "1,"},
      {"--level", "1-1000000"},
      {"--level", "1", "--seed", "-2"},
      {"--level", "1", "--max-seconds", "0"},
      {"--level", "1", "--upgrade", "7"},
      {"--level", "1", "--fast"},
      {"--lev", "1"},  // a name is given whole
      {"--level", "1", "--auto=yes"},
      {"--level", "1", "--replay", "x.replay"},
      {"--serve", "--level", "1"},
      {"--campaign"},  // the campaign run is tv_campaign's
  };
  for (const auto& args : bad) {
    sim::CommandLine line;
    const cli::Outcome parsed = sim::parseCommandLine(args, line);
    // Each of these ends parsing with code 2 and shows the usage, the empty command line included.
    EXPECT_EQ(parsed.exitCode, 2) << ::testing::PrintToString(args);
    EXPECT_NE(parsed.err.find("usage: tv_simulate"), std::string::npos);
  }
}

TEST(SimulatorCommandLine, AFileThatCannotBeReadIsNamedAndNoUsageError) {
  for (const char* option : {"--script", "--profile"}) {
    sim::CommandLine line;
    // The path is an existing folder, so the command line itself is well formed and parsing does
    // not end the program. The failure is left in fileError, which a caller must check before it
    // plays the runs.
    const cli::Outcome parsed =
        sim::parseCommandLine({"--level", "1", option, TV_TEST_DATA_DIR}, line);
    EXPECT_FALSE(parsed.done());
    EXPECT_NE(line.fileError.find(TV_TEST_DATA_DIR), std::string::npos) << line.fileError;
    EXPECT_NE(line.fileError.find("directory"), std::string::npos) << line.fileError;
  }
}

}  // namespace
