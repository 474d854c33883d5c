// The campaign's committed level files: every one must play as written, and together they must
// make a campaign that rises in difficulty and brings its zombies in a few at a time.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data_files.h"
#include "levelgen/wave_rules.h"
#include "levelgen/zombie_codes.h"
#include "shell/unit_kinds.h"

namespace levelgen {
namespace {

constexpr int kLevels = 45;

// Returns the script alone and drops whatever else the parser reports. A missing file reads as
// empty text, so EveryLevelPlaysAsWritten is the test that catches absent or faulty files.
WaveScript level(int n) {
  return parseWaveScript(testing::readDataFile("level" + std::to_string(n) + ".txt"),
                         Mode::Campaign)
      .script;
}

// First-phase hit points without the bosses: the weight of the ordinary waves.
long ordinaryHitPoints(const WaveScript& s) {
  long hp = 0;
  for (const WaveRecord& r : s.first) {
    if (!kinds::isScriptBossCode(r.kind)) hp += recordHitPoints(r.kind, r.count);
  }
  return hp;
}

// Adds each boss record once, whatever its count, and leaves out loop records, as the sum for
// ordinary waves does.
long bossHitPoints(const WaveScript& s) {
  long hp = 0;
  for (const WaveRecord& r : s.first) {
    if (kinds::isScriptBossCode(r.kind)) hp += effectiveHitPoints(r.kind, true);
  }
  return hp;
}

TEST(CampaignLevels, EveryLevelPlaysAsWritten) {
  for (int n = 1; n <= kLevels; ++n) {
    const std::string text = testing::readDataFile("level" + std::to_string(n) + ".txt");
    // Stops at the first missing file, while rule problems are collected over all levels.
    ASSERT_FALSE(text.empty()) << "level " << n << " is missing";
    for (const std::string& p : checkWaveFile(text, Mode::Campaign))
      ADD_FAILURE() << "level " << n << ": " << p;
  }
}

TEST(CampaignLevels, EveryFifthLevelIsABossLevelAndNoOtherIs) {
  for (int n = 1; n <= kLevels; ++n) {
    const WaveScript s = level(n);
    bool boss = false;
    // Both lists are searched, so a boss that comes only in the loop still makes a boss level.
    for (const auto* list : {&s.first, &s.loop}) {
      for (const WaveRecord& r : *list) boss = boss || kinds::isScriptBossCode(r.kind);
    }
    EXPECT_EQ(boss, n % 5 == 0) << "level " << n;
  }
}

TEST(CampaignLevels, WavesAndBossesGrowHeavierLevelByLevel) {
  // Two separate series, each of which must rise strictly: level 10's bosses are compared with
  // level 5's, and level 6's waves with level 4's. The ordinary waves of a boss level are not
  // compared at all.
  long ordinary = 0;
  long bosses = 0;
  for (int n = 1; n <= kLevels; ++n) {
    const WaveScript s = level(n);
    if (n % 5 == 0) {
      EXPECT_GT(bossHitPoints(s), bosses) << "boss level " << n;
      bosses = bossHitPoints(s);
    } else {
      EXPECT_GT(ordinaryHitPoints(s), ordinary) << "level " << n;
      ordinary = ordinaryHitPoints(s);
    }
  }
}

TEST(CampaignLevels, NewKindsArriveOneOrTwoAtATimeAndFlyersOnlyLater) {
  std::set<int> seen;
  for (int n = 1; n <= kLevels; ++n) {
    const WaveScript s = level(n);
    // New kinds are gathered per level and join the seen ones only after the count, so a kind used
    // in several records of a level counts once. Codes without a base kind are negative and
    // skipped.
    std::set<int> fresh;
    for (const auto* list : {&s.first, &s.loop}) {
      for (const WaveRecord& r : *list) {
        const int base = kinds::baseKindOfCode(r.kind);
        if (base >= 0 && !seen.count(base)) fresh.insert(base);
        // Flyers are barred from levels 1 to 5 and allowed from level 6.
        if (n < 6) {
          EXPECT_FALSE(kinds::isFlyerCode(r.kind)) << "level " << n;
        }
      }
    }
    EXPECT_LE(fresh.size(), 2u) << "level " << n;
    seen.insert(fresh.begin(), fresh.end());
  }
  EXPECT_EQ(seen.size(), 15u) << "every zombie kind appears somewhere in the campaign";
}

}  // namespace
}  // namespace levelgen
