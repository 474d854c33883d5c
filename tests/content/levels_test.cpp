// Every campaign level and defence stage in the asset folder reads, under the battle's own
// parser, into the records it was written with, and those records play: seconds from 1 and
// rising, only the codes a script may use, a boss on every fifth level, defence stages that
// start with energy and can be won.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "battle/level_file.h"
#include "content/content_files.h"
#include "levelcheck/level_check.h"
#include "shell/unit_kinds.h"

namespace content {
namespace {

constexpr int kLevels = 45;
constexpr int kStages = 300;
// A defence stage is won only once more than this many first-phase records have started.
constexpr int kDefenceWinRecords = 10;
// Starting energy below the cheapest soldier leaves the player watching.
constexpr int kCheapestSoldier = 100;

int recordTokens(const std::string& text) {
  std::istringstream in(text);
  int n = 0;
  for (std::string t; in >> t;) n += (t == "F" || t == "L") ? 1 : 0;
  return n;
}

void checkList(const std::string& file, char tag, const std::array<WaveRecord, WAVE_SLOTS>& list,
               int count) {
  for (int i = 0; i < count; ++i) {
    const WaveRecord& r = list[static_cast<std::size_t>(i)];
    const std::string where = file + ": " + tag + " record " + std::to_string(i + 1) + ": ";
    if (r.second < 1) ADD_FAILURE() << where << "second " << r.second << " never starts";
    if (i > 0 && r.second <= list[static_cast<std::size_t>(i - 1)].second)
      ADD_FAILURE() << where << "second " << r.second << " not after the previous record's";
    if (!kinds::isScriptCode(r.kind))
      ADD_FAILURE() << where << "kind code " << r.kind << " not allowed";
    if (r.count < 1) ADD_FAILURE() << where << "count " << r.count << " births nothing";
  }
}

/// Reads one file and checks what every script must hold; returns the parsed script.
WaveScript checkFile(const std::string& file, bool defence) {
  const std::string text = readAssetText(file);
  if (text.empty()) {
    ADD_FAILURE() << file << ": missing or empty";
    return {};
  }
  const WaveScript s = parseLevelText(text, defence);
  if (s.truncatedRecord) ADD_FAILURE() << file << ": the text ends inside a record";
  if (s.droppedRecords > 0)
    ADD_FAILURE() << file << ": more than " << WAVE_RECORDS_MAX << " records in a list";
  if (recordTokens(text) > s.countFirst + s.countLoop + s.droppedRecords)
    ADD_FAILURE() << file << ": records after the end of the script are never read";
  if (s.countFirst == 0) ADD_FAILURE() << file << ": no first-phase records";
  checkList(file, 'F', s.first, s.countFirst);
  checkList(file, 'L', s.loop, s.countLoop);
  return s;
}

bool hasBoss(const WaveScript& s) {
  for (int i = 0; i < s.countFirst; ++i) {
    if (kinds::isScriptBossCode(s.first[static_cast<std::size_t>(i)].kind)) return true;
  }
  for (int i = 0; i < s.countLoop; ++i) {
    if (kinds::isScriptBossCode(s.loop[static_cast<std::size_t>(i)].kind)) return true;
  }
  return false;
}

TEST(Levels, EveryCampaignLevelPlaysAndEveryFifthHasABoss) {
  for (int n = 1; n <= kLevels; ++n) {
    const std::string file = levelFileName(false, n);
    const WaveScript s = checkFile(file, false);
    if (s.countFirst == 0) continue;
    if (s.countLoop == 0) ADD_FAILURE() << file << ": no loop records, the zombies stop coming";
    if (hasBoss(s) != (n % 5 == 0)) {
      ADD_FAILURE() << file
                    << (n % 5 == 0 ? ": a boss level without a boss code"
                                   : ": a boss code outside the boss levels");
    }
  }
}

TEST(Levels, EveryDefenceStageStartsWithEnergyAndCanBeWon) {
  for (int n = 1; n <= kStages; ++n) {
    const std::string file = levelFileName(true, n);
    const WaveScript s = checkFile(file, true);
    if (s.countFirst == 0) continue;
    if (!s.hasEnergy || s.energy < kCheapestSoldier)
      ADD_FAILURE() << file << ": starting energy " << s.energy << " buys no soldier";
    if (s.countFirst <= kDefenceWinRecords) {
      ADD_FAILURE() << file << ": only " << s.countFirst
                    << " first-phase records, the stage can never be won";
    }
    if (s.countLoop > 0) ADD_FAILURE() << file << ": loop records are never played";
  }
}

// The level checker (the tool level makers run) finds nothing in any file the game ships.
TEST(Levels, TheLevelCheckerFindsNoFault) {
  for (const bool defence : {false, true}) {
    for (int n = 1; n <= (defence ? kStages : kLevels); ++n) {
      const std::string file = levelFileName(defence, n);
      for (const levelcheck::Finding& f : levelcheck::checkLevelText(readAssetText(file), defence))
        ADD_FAILURE() << levelcheck::formatFinding(file, f);
    }
  }
}

// "maps/maps.txt" as the map reads it: three integers a record, the second and third the centre
// of a level icon; the 45 levels' icons lie wholly on the screen.
TEST(WorldMap, TheTableHoldsFortyFiveOnScreenRecords) {
  const std::string text = readAssetText("maps/maps.txt");
  std::istringstream in(text);
  std::vector<int> values;
  for (std::string t; in >> t;) values.push_back(atoiToken(t));
  ASSERT_GE(values.size(), 45u * 3) << "maps/maps.txt: fewer than 45 records";
  constexpr int kIconHalf = 50;
  for (int level = 1; level <= kLevels; ++level) {
    const int x = values[static_cast<std::size_t>(level * 3 - 2)];
    const int y = values[static_cast<std::size_t>(level * 3 - 1)];
    const bool onScreen =
        x - kIconHalf >= 0 && x + kIconHalf <= 1280 && y - kIconHalf >= 0 && y + kIconHalf <= 768;
    EXPECT_TRUE(onScreen) << "maps/maps.txt: record " << level << " places its icon at (" << x
                          << ", " << y << "), off the screen";
  }
}

}  // namespace
}  // namespace content
