/// @file level_check_test.cpp The level checker on small fixtures, and on the shipped files.
#include "levelcheck/level_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using levelcheck::Fault;

struct Expected {
  int line;
  Fault fault;
};

// One text to check and the findings it must give, in order. With defence set, the text is read as
// a stage, which opens with its starting energy.
struct Case {
  const char* name;
  const char* text;
  bool defence;
  std::vector<Expected> findings;
};

// Joins the findings into readable lines, so that a failed comparison shows what the checker
// really said.
std::string describe(const std::vector<levelcheck::Finding>& found) {
  std::string out;
  for (const auto& f : found) out += levelcheck::formatFinding("f", f) + "\n";
  return out;
}

// A stage with energy 300 and F records at seconds 3, 6 and so on up to 33. Eleven records matter:
// the table below shows that a stage with ten can never be won.
std::string elevenFirstRecords() {
  std::string text = "300\n";
  for (int s = 1; s <= 11; ++s) text += "F " + std::to_string(s * 3) + " 0 1\n";
  return text;
}

TEST(LevelCheck, ReportsEachSilentFaultOnItsLine) {
  // F and L records keep separate clocks: L 3 may follow F 5, and L 7 may follow F 9, because
  // seconds need to rise only within one letter's list.
  const std::string sound = "F 2 0 3\nF 5 24 1\nL 3 50 1\nF 9 33 1\nL 7 21 2\n";
  std::string full;
  for (int s = 1; s <= 26; ++s) full += "F " + std::to_string(s) + " 1 1\n";
  const std::string stage = elevenFirstRecords();
  const std::string stageWithLoop = stage + "L 3 0 1\n";
  // Cuts off the three characters of "300" and keeps the line break, so only the energy changes
  // and the records stay on their lines.
  const std::string stageInDebt = "-5" + stage.substr(3);
  // The cases hold bare pointers into the strings built above, so those must outlive the table. A
  // record that cannot start also holds up those behind it in its list: with F seconds 3, 3, 9 the
  // second is out of order and the third never starts, while L 4 is unaffected.
  const Case cases[] = {
      {"sound level", sound.c_str(), false, {}},
      {"sound stage", stage.c_str(), true, {}},
      {"unknown kinds",
       "F 1 15 2\nF 2 -3 1\nF 3 19 1\nF 4 35 1\n",
       false,
       {{1, Fault::UnknownKind},
        {2, Fault::UnknownKind},
        {3, Fault::UnknownKind},
        {4, Fault::UnknownKind}}},
      {"equal seconds block the rest",
       "F 3 0 1\nF 3 0 1\nF 9 0 1\nL 4 0 1\n",
       false,
       {{2, Fault::SecondOrder}, {3, Fault::NeverStarts}}},
      {"seconds going back", "L 5 0 1\nL 4 0 1\n", false, {{2, Fault::SecondOrder}}},
      {"second zero",
       "F 0 0 1\nF 2 0 1\n",
       false,
       {{1, Fault::SecondTooSmall}, {2, Fault::NeverStarts}}},
      {"second -1 ends the list",
       "F 2 0 1\nF -1 0 1\nF 5 0 1\n",
       false,
       {{2, Fault::SecondTooSmall}, {3, Fault::NeverStarts}}},
      {"25th record dropped",
       full.c_str(),
       false,
       {{25, Fault::TooManyRecords}, {26, Fault::TooManyRecords}}},
      {"record cut short", "F 1 0 1\nL 2\n0", false, {{2, Fault::CutShort}}},
      {"stray token stops the reading", "F 1 0 1\nX\nF 5 1 1\n", false, {{2, Fault::StrayToken}}},
      {"a level has no starting energy",
       "12 F 1 0 3\n",
       false,
       {{1, Fault::StrayToken}, {0, Fault::NoRecord}}},
      {"bad numbers",
       "F 2s 0 1\nF 3 1x 1\n",
       false,
       {{1, Fault::BadNumber}, {2, Fault::BadNumber}}},
      {"stage energy missing",
       "F 1 0 3\n",
       true,
       {{1, Fault::BadNumber},
        {1, Fault::StrayToken},
        {0, Fault::NoRecord},
        {0, Fault::DefenceNeverWon}}},
      {"stage starting below zero energy", stageInDebt.c_str(), true, {{1, Fault::NegativeEnergy}}},
      {"stage with ten records",
       "100\nF 1 0 1\nF 2 0 1\nF 3 0 1\nF 4 0 1\nF 5 0 1\nF 6 0 1\n"
       "F 7 0 1\nF 8 0 1\nF 9 0 1\nF 10 0 1\n",
       true,
       {{0, Fault::DefenceNeverWon}}},
      {"stage L records never play", stageWithLoop.c_str(), true, {{13, Fault::NeverStarts}}},
      {"empty level", "", false, {{0, Fault::NoRecord}}},
      {"comments only", "# nothing here\n", false, {{1, Fault::StrayToken}, {0, Fault::NoRecord}}},
  };
  for (const Case& c : cases) {
    const auto found = levelcheck::checkLevelText(c.text, c.defence);
    std::vector<Expected> got;
    for (const auto& f : found) got.push_back({f.line, f.fault});
    // The sizes must agree before the loop indexes both lists. A mismatch ends the whole test, so
    // later cases are not run.
    ASSERT_EQ(got.size(), c.findings.size()) << c.name << ":\n" << describe(found);
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].line, c.findings[i].line) << c.name << " #" << i;
      EXPECT_EQ(got[i].fault, c.findings[i].fault) << c.name << " #" << i << "\n"
                                                   << describe(found);
    }
  }
}

TEST(LevelCheck, MessagesNameTheFileAndLine) {
  const auto found = levelcheck::checkLevelText("F 4 0 1\nF 4 0 1\n", false);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(levelcheck::formatFinding("data/level3.txt", found[0]),
            "data/level3.txt:2: F record at second 4 never starts: not after second 4 of the "
            "record before it");
}

TEST(LevelCheck, HostileBytesAreEscapedAndCutInMessages) {
  const std::string token = "\x1b[2J" + std::string(200, 'A');
  const auto found = levelcheck::checkLevelText("F 1 0 1\n" + token + "\n", false);
  ASSERT_EQ(found.size(), 1u);
  const std::string message = levelcheck::formatFinding("d\nx.txt", found[0]);
  EXPECT_EQ(message.find('\x1b'), std::string::npos) << message;
  EXPECT_NE(message.find("d\\nx.txt:2: \"\\x1b[2JAAA"), std::string::npos) << message;
  EXPECT_LT(message.size(), 150u);
}

TEST(LevelCheck, StageFilesAreToldByTheirName) {
  // Only the file name counts, not its folder: a "d", then digits, then ".txt". A missing number
  // or another letter in between rules it out.
  EXPECT_TRUE(levelcheck::isDefenceFileName("data/dmode/d12.txt"));
  EXPECT_TRUE(levelcheck::isDefenceFileName("d1.txt"));
  EXPECT_FALSE(levelcheck::isDefenceFileName("data/level12.txt"));
  EXPECT_FALSE(levelcheck::isDefenceFileName("dmode/d.txt"));
  EXPECT_FALSE(levelcheck::isDefenceFileName("dmode/dx1.txt"));
}

TEST(LevelCheck, TheShippedLevelsAndStagesAreSound) {
  namespace fs = std::filesystem;
  // Counts the files checked, so that a wrong folder or changed names cannot let the test pass
  // without reading anything.
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(TV_SOURCE_DIR) / "data")) {
    const std::string path = entry.path().string();
    const std::string name = entry.path().filename().string();
    // rfind from position 0 asks whether the name starts with "level". Files that are neither
    // levels nor stages are skipped.
    if (name.rfind("level", 0) != 0 && !levelcheck::isDefenceFileName(path)) continue;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto found = levelcheck::checkLevelText(text.str(), levelcheck::isDefenceFileName(path));
    EXPECT_TRUE(found.empty()) << path << ":\n" << describe(found);
    ++files;
  }
  EXPECT_GE(files, 45);
}

}  // namespace
