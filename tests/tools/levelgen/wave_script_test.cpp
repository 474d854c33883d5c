/*
 * Checks the reading and writing of wave scripts, whose text is an optional leading energy number
 * followed by F and L records of three numbers each. The parser is fed short texts in both modes,
 * and its script, its count of unread tokens and its flags for cut records and bad numbers are
 * compared with hand-worked values. The last test joins both directions by parsing what the
 * formatter wrote.
 */
#include "levelgen/wave_script.h"

#include <gtest/gtest.h>

namespace levelgen {
namespace {

TEST(WaveScript, DefenceStageStartsWithItsEnergy) {
  const ParsedScript p = parseWaveScript("12 F 1 0 3", Mode::Defence);
  EXPECT_EQ(p.script.energy, 12);
  EXPECT_EQ(p.script.first, (std::vector<WaveRecord>{{1, 0, 3}}));
  EXPECT_EQ(p.unreadTokens, 0u);
}

TEST(WaveScript, TheSameTextAsACampaignLevelStopsAtItsFirstToken) {
  const ParsedScript p = parseWaveScript("12 F 1 0 3", Mode::Campaign);
  EXPECT_TRUE(p.script.first.empty());
  // The token that stops the reading counts as unread too: 12, F, 1, 0 and 3 make five.
  EXPECT_EQ(p.unreadTokens, 5u);
}

TEST(WaveScript, AnyOtherTokenEndsTheScript) {
  const ParsedScript p = parseWaveScript("F 2 1 3 X F 5 1 1", Mode::Campaign);
  EXPECT_EQ(p.script.first, (std::vector<WaveRecord>{{2, 1, 3}}));
  EXPECT_EQ(p.unreadTokens, 5u);
}

TEST(WaveScript, ListsMayInterleaveAndAnyWhitespaceSeparates) {
  const ParsedScript p = parseWaveScript("F 1 0 2\tL 3 4 5\r\n\nF 6 2 1", Mode::Campaign);
  EXPECT_EQ(p.script.first, (std::vector<WaveRecord>{{1, 0, 2}, {6, 2, 1}}));
  EXPECT_EQ(p.script.loop, (std::vector<WaveRecord>{{3, 4, 5}}));
}

TEST(WaveScript, ReportsCutRecordsAndSloppyNumbers) {
  EXPECT_TRUE(parseWaveScript("F 1 0", Mode::Campaign).cutRecord);
  const ParsedScript p = parseWaveScript("F 3x 0 +2", Mode::Campaign);
  // Read as the game reads it (leading digits), but flagged.
  EXPECT_EQ(p.script.first, (std::vector<WaveRecord>{{3, 0, 2}}));
  EXPECT_EQ(p.badNumbers, (std::vector<std::string>{"3x"}));
}

TEST(WaveScript, FormatReadsBackToTheSameScript) {
  const WaveScript s{1500, {{5, 0, 3}, {12, 24, 2}}, {{3, 1, 1}}};
  for (Mode m : {Mode::Campaign, Mode::Defence}) {
    WaveScript expected = s;
    // Campaign text carries no energy, so 1500 comes back as 0.
    if (m == Mode::Campaign) expected.energy = 0;
    EXPECT_EQ(parseWaveScript(formatWaveScript(s, m), m).script, expected);
  }
  EXPECT_EQ(formatWaveScript(s, Mode::Defence), "1500\nF 5 0 3\nF 12 24 2\nL 3 1 1\n");
}

}  // namespace
}  // namespace levelgen
