// The simulator's command line for one campaign battle, and reading its JSON result.
#include "campaign/battle_run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace campaign {
namespace {

// Only upgrades that differ from a fresh purse reach the command line. Untouched items stand at
// level 1 and are left out, so levels 4 and 2 give just "0=4" and "7=2", in item order.
TEST(BattleRun, CommandCarriesThePurseAndThePlayer) {
  Purse purse;
  purse.coins = 1234;
  purse.levels[0] = 4;
  purse.levels[7] = 2;
  Player player;
  player.simulator = "/opt/tv_simulate";
  // The single level argument, 12, fills both --level and --frontier; the last argument, 3, is the
  // seed. The vectors are compared whole, so a change in option order fails here too.
  const std::vector<std::string> argv = simulateCommand(player, purse, 12, 3);
  const std::vector<std::string> expected = {"/opt/tv_simulate",
                                             "--level",
                                             "12",
                                             "--seed",
                                             "3",
                                             "--coins",
                                             "1234",
                                             "--frontier",
                                             "12",
                                             "--max-seconds",
                                             "900",
                                             "--json",
                                             "--auto",
                                             "--general",
                                             "--upgrade",
                                             "0=4",
                                             "--upgrade",
                                             "7=2"};
  EXPECT_EQ(argv, expected);
  // Both flags are on in a fresh Player, which is why the command above carries --auto and
  // --general without setting them.
  player.autoMode = player.general = false;
  const auto plain = simulateCommand(player, Purse{}, 1, 1);
  EXPECT_EQ(std::count(plain.begin(), plain.end(), "--auto"), 0);
  EXPECT_EQ(std::count(plain.begin(), plain.end(), "--upgrade"), 0);
}

TEST(BattleRun, ReadsTheSimulatorsResult) {
  // The coins object holds several amounts, and 334 proves that "end" is the one taken, not
  // "start" (200) or "earned" (134).
  const BattleOutcome r = parseOutcome(
      R"({"mode":"campaign","number":1,"seed":1,"outcome":"victory","battleSeconds":39.50,)"
      R"("hitPoints":[{"second":0.00,"base":5000,"gate":5500}],"zombiesKilled":10,)"
      R"("coins":{"start":200,"earned":134,"fromKills":2,"reward":132,"spent":0,"end":334}})");
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.won);
  EXPECT_DOUBLE_EQ(r.seconds, 39.5);
  EXPECT_EQ(r.coinsEnd, 334);
  EXPECT_EQ(r.killed, 10);
  // A defeat is still a readable result, with whole seconds and no start or earned coins; it just
  // isn't won.
  EXPECT_FALSE(parseOutcome(R"({"outcome":"defeat","battleSeconds":3,"zombiesKilled":1,)"
                            R"("coins":{"end":5}})")
                   .won);
}

TEST(BattleRun, AnythingElseIsNoResult) {
  // In turn: no text, a plain message, missing fields, an outcome without quotes and seconds that
  // aren't a number. Each must clear ok, since levelStats leaves such runs out of its counts.
  for (const char* text :
       {"", "tv_simulate: no such level", R"({"outcome":"victory"})",
        R"({"outcome":victory,"battleSeconds":1,"zombiesKilled":1,"end":1})",
        R"({"outcome":"victory","battleSeconds":x,"zombiesKilled":1,"end":1})"}) {
    EXPECT_FALSE(parseOutcome(text).ok) << text;
  }
  // Absurd coin counts are held within an int rather than overflowing it.
  EXPECT_EQ(parseOutcome(R"({"outcome":"victory","battleSeconds":1,"zombiesKilled":1,)"
                         R"("end":1e30})")
                .coinsEnd,
            2000000000);
}

}  // namespace
}  // namespace campaign
