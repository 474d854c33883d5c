// Reading level and stage texts into the two wave lists, including hostile texts.
#include "battle/level_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Records = std::vector<WaveRecord>;

// Feeds short texts to parseLevelText() and compares the two wave lists, the energy and the flags
// it returns. used() cuts each fixed-size list at its end marker, so a case names only the records
// it expects.
Records used(const std::array<WaveRecord, WAVE_SLOTS>& list) {
  Records out;
  for (const WaveRecord& r : list) {
    // The end marker has -1 in all three fields; a record with a single negative field, such as
    // {3, -2, 4}, still counts as used.
    if (r.second == -1 && r.kind == -1 && r.count == -1) break;
    out.push_back(r);
  }
  return out;
}

struct ParseCase {
  const char* name;
  std::string text;
  bool defence;
  Records first;
  Records loop;
  bool hasEnergy = false;
  int energy = 0;
  bool truncated = false;
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, GivesTheRecordsAndEnergy) {
  const ParseCase& c = GetParam();
  const WaveScript s = parseLevelText(c.text, c.defence);
  EXPECT_EQ(used(s.first), c.first);
  EXPECT_EQ(used(s.loop), c.loop);
  EXPECT_EQ(s.hasEnergy, c.hasEnergy);
  // The energy value is compared only when the text supplied one; otherwise the flag alone is
  // checked.
  if (c.hasEnergy) {
    EXPECT_EQ(s.energy, c.energy);
  }
  EXPECT_EQ(s.truncatedRecord, c.truncated);
  // Whatever was read, the end markers behind the records are intact.
  EXPECT_EQ(s.first[WAVE_RECORDS_MAX].second, -1);
  EXPECT_EQ(s.loop[WAVE_RECORDS_MAX].second, -1);
}

// Numbers follow atoi: "3x" gives 3, "abc" gives 0, "7-" gives 7, and values too large for an int
// stop at its limits. An unknown token ends the reading, so the F record after X is lost. The text
// with a NUL byte passes its length, 8, because a plain literal would be cut at that byte.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTest,
    ::testing::Values(
        ParseCase{"DefenceEnergyThenRecord", "12 F 1 0 3", true, {{1, 0, 3}}, {}, true, 12},
        ParseCase{"CampaignStopsAtANumber", "12 F 1 0 3", false, {}, {}},
        ParseCase{"StopsAtAnUnknownToken", "F 2 1 3 X F 5 1 1", false, {{2, 1, 3}}, {}},
        ParseCase{"InterleavedListsAnyWhiteSpace",
                  "L 10 2 6\r\n\tF 3 0 4\vL 20 24 1",
                  false,
                  {{3, 0, 4}},
                  {{10, 2, 6}, {20, 24, 1}}},
        ParseCase{
            "RecordCutShortIsDropped", "F 1 0 3 L 5 2", false, {{1, 0, 3}}, {}, false, 0, true},
        ParseCase{"NumbersByTheAtoiRule",
                  "F 3x -2 +4 L abc 7- 99999999999",
                  false,
                  {{3, -2, 4}},
                  {{0, 7, 2147483647}}},
        ParseCase{"ANegativeOverflowSaturates",
                  "F -99999999999 1 1",
                  false,
                  {{-2147483647 - 1, 1, 1}},
                  {}},
        ParseCase{"LowerCaseIsNotARecord", "f 1 0 3", false, {}, {}},
        ParseCase{"EmptyDefenceTextKeepsTheEnergy", "", true, {}, {}, false},
        ParseCase{"GarbageWithNulBytes", std::string("F\0 1 2 3", 8), false, {}, {}}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(LevelFile, ListsStopAt24RecordsAndTheOtherListStillFills) {
  std::string text;
  // Records are numbered from 1, so index 23 holds 24, and records 25 to 30 are the six dropped.
  // The L line comes last to show that reading goes on past a full list.
  for (int i = 1; i <= 30; ++i) text += "F " + std::to_string(i) + " 0 1\n";
  text += "L 7 3 2\n";
  const WaveScript s = parseLevelText(text, false);
  EXPECT_EQ(s.countFirst, 24);
  EXPECT_EQ(s.droppedRecords, 6);
  EXPECT_EQ(s.first[23].second, 24);
  EXPECT_EQ(s.first[24].second, -1);
  EXPECT_EQ(used(s.loop), (Records{{7, 3, 2}}));
}

TEST(LevelFile, FileNames) {
  EXPECT_EQ(levelFileName(false, 7), "level7.txt");
  EXPECT_EQ(levelFileName(true, 12), "dmode/d12.txt");
  // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
  // minus sign is applied.
  EXPECT_EQ(levelFileName(false, -2147483647 - 1), "level-2147483648.txt");
}

}  // namespace
