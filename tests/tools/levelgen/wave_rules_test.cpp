#include "levelgen/wave_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace levelgen {
namespace {

std::string joined(const std::vector<std::string>& problems) {
  std::string out;
  for (const auto& p : problems) out += p + "\n";
  return out;
}

TEST(WaveRules, SoundFilesHaveNoProblems) {
  EXPECT_EQ(joined(checkWaveFile("F 3 0 2\nF 6 24 1\nL 4 1 3\nL 9 50 1\n", Mode::Campaign)), "");
  std::string stage = "1500\n";
  for (int s = 1; s <= 11; ++s) stage += "F " + std::to_string(5 * s) + " 0 1\n";
  EXPECT_EQ(joined(checkWaveFile(stage, Mode::Defence)), "");
}

struct BadCase {
  const char* text;
  Mode mode;
  const char* expected;  // part of the problem reported
};

class WaveRulesBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(WaveRulesBad, ReportsTheFault) {
  const BadCase& c = GetParam();
  EXPECT_NE(joined(checkWaveFile(c.text, c.mode)).find(c.expected), std::string::npos)
      << "text: " << c.text << "\ngot:\n"
      << joined(checkWaveFile(c.text, c.mode));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaveRulesBad,
    ::testing::Values(
        BadCase{"F 3 21 1 L 4 0 1", Mode::Campaign, "kind code 21"},
        BadCase{"F 3 17 1 L 4 0 1", Mode::Campaign, "kind code 17"},
        BadCase{"F 3 51 1 L 4 0 1", Mode::Campaign, "kind code 51"},
        BadCase{"F 0 0 1 L 4 0 1", Mode::Campaign, "second below 1"},
        BadCase{"F 5 0 1 F 5 0 1 L 4 0 1", Mode::Campaign, "not after"},
        BadCase{"F 3 0 0 L 4 0 1", Mode::Campaign, "count below 1"},
        // Ten zombies need six wave seconds; the next record takes over after three.
        BadCase{"F 3 0 10 F 6 0 1 L 9 0 1", Mode::Campaign, "before all 10 are born"},
        // The loop's first record replaces the last first-phase record one tick after its
        // second: at second 1 of the loop that is two ticks, too few for four zombies.
        BadCase{"F 3 0 4 L 1 0 1", Mode::Campaign, "before all 4 are born"},
        BadCase{"F 3 0 1", Mode::Campaign, "no loop records"},
        BadCase{"L 3 0 1", Mode::Campaign, "no first-phase records"},
        BadCase{"F 3 0 1 # comment L 4 0 1", Mode::Campaign, "never read"},
        BadCase{"F 3 0 1 L 4 0", Mode::Campaign, "inside a record"},
        BadCase{"F 3 0 1 L 4 O 1", Mode::Campaign, "\"O\" is not a plain integer"},
        BadCase{"1000 F 1 0 1 F 2 0 1 F 3 0 1", Mode::Defence, "can never be won"},
        BadCase{"50 F 1 0 1", Mode::Defence, "buys no soldier"},
        BadCase{"1000 F 1 0 1 L 2 0 1", Mode::Defence, "never played"},
        // Births stop for good on the tick after a stage's last record.
        BadCase{"1000 F 1 0 3", Mode::Defence, "before all 3 are born"}));

TEST(WaveRules, AListMayHoldTwentyFourRecordsButNotMore) {
  std::string text;
  for (int s = 1; s <= 24; ++s) text += "F " + std::to_string(s) + " 0 1 ";
  EXPECT_EQ(joined(checkWaveFile(text + "L 1 0 1", Mode::Campaign)), "");
  EXPECT_NE(joined(checkWaveFile(text + "F 25 0 1 L 1 0 1", Mode::Campaign)).find("25 records"),
            std::string::npos);
}

TEST(WaveRules, BirthSecondsAllowForThePausedClock) {
  EXPECT_EQ(birthSeconds(1), 1);
  EXPECT_EQ(birthSeconds(2), 2);
  EXPECT_EQ(birthSeconds(10), 6);
  EXPECT_EQ(birthSeconds(0), 0);
}

}  // namespace
}  // namespace levelgen
