/// @file maps_file_test.cpp Reading the world-map table from good, short, long and hostile text.
#include "scenes/map/maps_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

// Pins down the text reader of the world-map table at three depths. One token becomes a number, a
// whole text becomes a fixed table of three-number records, and the same text can be checked for a
// fault worth reporting. The reader accepts damaged input and leaves zeros where numbers run out,
// so the separate fault check is what tells a short or broken table from a good one.
TEST(MapsFile, TokenValueTakesLeadingDigitsOnly) {
  const struct {
    const char* token;
    int value;
  } cases[] = {{"12", 12},
               {"-7", -7},
               {"+3", 3},
               {"abc", 0},
               {"4x2", 4},
               {"-", 0},
               {"", 0},
               {"007", 7},
               {"99999999999", INT_MAX},
               {"-99999999999", INT_MIN},
               {"--5", 0}};
  // Values beyond int are clamped, not wrapped: "99999999999" gives INT_MAX. The token is printed
  // because a bare number would not tell which case failed.
  for (const auto& c : cases) EXPECT_EQ(mapsTokenValue(c.token), c.value) << c.token;
}

TEST(MapsFile, RecordsAreTakenThreeTokensAtATimeAcrossAnyWhitespace) {
  const MapsTable t = parseMapsTable("1 210 330\r\n2\t420\n\n 460 3 640");
  EXPECT_EQ(t[0], (MapsRecord{1, 210, 330}));
  EXPECT_EQ(t[1], (MapsRecord{2, 420, 460}));
  EXPECT_EQ(t[2], (MapsRecord{3, 640, 0}));  // a short last record keeps what it has
  EXPECT_EQ(t[3], (MapsRecord{0, 0, 0}));
}

TEST(MapsFile, EmptyTextLeavesEveryRecordZero) {
  for (const char* text : {"", "   \n\t"}) {
    const MapsTable t = parseMapsTable(text);
    for (const MapsRecord& r : t) EXPECT_EQ(r, (MapsRecord{0, 0, 0}));
  }
}

TEST(MapsFile, ALongerTableStopsAtItsLastRecord) {
  // Each row starts with its own index, so the last slot must hold NUM_MAPS_RECORD - 1; a reader
  // that ran on or shifted rows would show another number.
  std::string text;
  for (int k = 0; k < 200; ++k) text += std::to_string(k) + " 1 2\n";
  const MapsTable t = parseMapsTable(text);
  EXPECT_EQ(t[NUM_MAPS_RECORD - 1], (MapsRecord{NUM_MAPS_RECORD - 1, 1, 2}));
}

TEST(MapsFile, BinaryGarbageNeverCrashes) {
  std::string text(4096, '\0');
  // 131 is odd, so each run of 256 characters holds every byte value once, zero bytes included.
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>((i * 131) % 256);
  const MapsTable t = parseMapsTable(text);
  (void)t;
  SUCCEED();
}

TEST(MapsFile, AFaultyTableIsNamedWithoutQuotingIt) {
  std::string full;
  for (int i = 1; i <= NUM_MAPS_USED; ++i) full += std::to_string(i) + " 10 20\n";
  const struct {
    std::string text;
    std::string fault;
  } cases[] = {{full, ""},
               {full + "garbage after the used records", ""},
               {"", "is empty"},
               {" \n\t ", "is empty"},
               {"1 210 330\n2 420 460\n", "has 2 of the 45 records the map needs"},
               {"1 210 330\n2 420", "has 1 and a part of the 45 records the map needs"},
               {"1 210 330\n2 4x0 460\n", "record 2 holds something that is not a number"},
               {"\x01\x02\xff secret", "record 1 holds something that is not a number"}};
  // The whole message is compared, so a fault that echoed part of the text, such as "secret",
  // would fail here.
  for (const auto& c : cases) EXPECT_EQ(mapsTableFault(c.text), c.fault) << c.text;
}
