// Derived upgrade values from the stored levels.
#include "shell/control_data.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "shell/store_keys.h"
#include "support/game_fixture.h"

namespace {

using Derived = GameFixture;

// With nothing stored each level reads as 1. A value is base + (level - 1) * step, so level 1
// leaves exactly the bases listed here, which the other tests of this suite build on.
TEST_F(Derived, EmptyStoreGivesLevelOneValues) {
  runner();
  ControlData::loadObject();
  EXPECT_EQ(ControlData::arrRobotDamage, (std::array<std::int32_t, 6>{5, 30, 5, 80, 10, 50}));
  EXPECT_EQ(ControlData::arrRobotBlood, (std::array<std::int32_t, 6>{100, 200, 600, 20, 80, 2500}));
  EXPECT_EQ(ControlData::varEnergyHouse, 150);
  EXPECT_EQ(ControlData::varBloodCastle, 5000);
  EXPECT_EQ(ControlData::varTulletDame, 20);
  EXPECT_EQ(ControlData::varLeaderPercent, 12);
}

// Each item gets a different level, so two swapped keys would change the results. Item 4 reads
// "c8" at level 6, five steps above its base: damage 10 + 5 * 2 = 20 and blood 80 + 5 * 5 = 105.
TEST_F(Derived, EachItemReadsItsOwnKey) {
  // Levels 2..11 on items 0..9 through the non-numeric key order ("c8" is item 4, "c4" item 6).
  const char* keysInItemOrder[] = {"c0", "c1", "c2", "c3", "c8", "c9", "c4", "c5", "c6", "c10"};
  for (int i = 0; i < 10; ++i) store().setIntegerForKey(keysInItemOrder[i], i + 2);
  ControlData::loadObject();
  EXPECT_EQ(ControlData::arrRobotDamage, (std::array<std::int32_t, 6>{6, 36, 8, 100, 20, 80}));
  EXPECT_EQ(ControlData::arrRobotBlood,
            (std::array<std::int32_t, 6>{105, 230, 645, 40, 105, 3100}));
  EXPECT_EQ(ControlData::varEnergyHouse, 150 + 7 * 5);
  EXPECT_EQ(ControlData::varBloodCastle, 5000 + 8 * 200);
  EXPECT_EQ(ControlData::varTulletDame, 20 + 9 * 5);
  EXPECT_EQ(ControlData::varLeaderPercent, 12 + 10 * 2);
}

// The pointer is read after each load, so it must name the static value that loadObject() refills,
// not a copy.
struct LevelCase {
  const char* key;
  std::int32_t level;
  std::int32_t* value;
  std::int32_t expected;
};

// Levels below 1 are not raised to 1: level 0 takes one step off the base, as in 5000 - 200 =
// 4800. Extreme levels stop at the int32 limits instead of wrapping, because INT_MAX levels of 200
// each do not fit.
TEST_F(Derived, StoredLevelsIncludingHostileOnes) {
  const LevelCase cases[] = {
      {"c0", 35, &ControlData::arrRobotDamage[0], 39},
      {"c0", 35, &ControlData::arrRobotBlood[0], 270},
      {"c10", 10, &ControlData::varLeaderPercent, 30},
      {"c0", 0, &ControlData::arrRobotDamage[0], 4},
      {"c5", 0, &ControlData::varBloodCastle, 4800},
      {"c9", INT_MAX, &ControlData::arrRobotBlood[5], INT_MAX},
      {"c5", INT_MAX, &ControlData::varBloodCastle, INT_MAX},
      {"c5", INT_MIN, &ControlData::varBloodCastle, INT_MIN},
      {"c10", INT_MIN, &ControlData::varLeaderPercent, INT_MIN},
      {"c3", -5, &ControlData::arrRobotDamage[3], 80 - 6 * 5},
  };
  for (const LevelCase& c : cases) {
    store().setIntegerForKey(c.key, c.level);
    ControlData::loadObject();
    EXPECT_EQ(*c.value, c.expected) << c.key << " = " << c.level;
    // Back to level 1, so that each row runs with all other items at their base values.
    store().setIntegerForKey(c.key, 1);
  }
}

TEST(ControlDataTables, RowSearchOrderAndRecords) {
  // Distances never shrink along the list. The negative offset comes first in each pair except at
  // 4, where the positive one leads, so the order cannot be replaced by a regular formula.
  EXPECT_EQ(ControlData::arrAttackY, (std::array<int, 11>{0, -1, 1, -2, 2, -3, 3, 4, -4, -5, 5}));
  EXPECT_STREQ(ControlData::arrRobotAnimation[15], "attack_air");
  EXPECT_STREQ(ControlData::arrZombieAnimation[59], "appear");
  EXPECT_STREQ(ControlData::arrTextUpdateItemLevel[4], "c8");
  EXPECT_STREQ(ControlData::arrTextUpdateItemLevel[9], "c10");
}

}  // namespace
