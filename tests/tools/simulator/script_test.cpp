/// @file script_test.cpp The scripted player's file format.
#include "simulator/script.h"

#include <gtest/gtest.h>

namespace {

using Kind = sim::ScriptAction::Kind;

TEST(SimulatorScript, ReadsEveryActionWithCommentsAndBlankLines) {
  std::string error;
  const auto script = sim::parseScript(
      "# opening\n"
      "1 buy 2\n"
      "\n"
      "1.5 general   # when charged\n"
      "2 leader\n"
      "2 auto\n"
      "3.25 tap 640 384\n"
      "4 energy\n"
      "4 pause\n"
      "5 continue\n"
      "5.5 speed\n",
      error);
  ASSERT_TRUE(script) << error;
  // The fields run second, kind, button, x, y, so "1 buy 2" becomes {1.0, Buy, 2, 0, 0} and "3.25
  // tap 640 384" fills only the last two; whatever an action does not take stays 0. The vectors
  // compare in order, so the pairs at 2 and at 4 seconds must also keep their order in the file.
  const std::vector<sim::ScriptAction> expected{
      {1.0, Kind::Buy, 2, 0, 0},   {1.5, Kind::General, 0, 0, 0},  {2.0, Kind::Leader, 0, 0, 0},
      {2.0, Kind::Auto, 0, 0, 0},  {3.25, Kind::Tap, 0, 640, 384}, {4.0, Kind::Energy, 0, 0, 0},
      {4.0, Kind::Pause, 0, 0, 0}, {5.0, Kind::Continue, 0, 0, 0}, {5.5, Kind::Speed, 0, 0, 0}};
  EXPECT_EQ(script->actions, expected);
}

TEST(SimulatorScript, RejectsBadLinesNamingTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"x buy 1\n", "line 1: a line starts with its battle second"},
      {"-1 buy 1\n", "line 1: a line starts with its battle second"},
      {"1 buy 5\n", "line 1: buy needs a purchase button 0..4"},
      {"1 buy 1.5\n", "line 1: buy needs a purchase button 0..4"},
      {"1 buy\n", "line 1: buy needs a purchase button 0..4"},
      {"1 dance\n", "line 1: unknown action \"dance\""},
      {"1\n", "line 1: an action is missing"},
      {"1 tap 5\n", "line 1: tap needs a design point"},
      {"1 tap 5 nan\n", "line 1: tap needs a design point"},
      {"1 auto now\n", "line 1: unexpected \"now\""},
      {"2 auto\n1 auto\n", "line 2: actions go back in time"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(sim::parseScript(c.text, error)) << c.text;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the message may go on after the expected words.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
  }
}

TEST(SimulatorScript, AMissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(sim::loadScript("/nonexistent/script.txt", error));
  EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

}  // namespace
