#include "levelgen/zombie_codes.h"

#include <gtest/gtest.h>

#include "shell/unit_kinds.h"

namespace levelgen {
namespace {

// The codes are the game's table; what the generator needs of them is checked here.
TEST(ZombieCodes, OnlyTheCodesAScriptMayUse) {
  for (int code = -2; code <= 60; ++code) {
    const bool expected =
        (code >= 0 && code <= 14) || code == 20 || (code >= 22 && code <= 34) || code == 50;
    EXPECT_EQ(kinds::isScriptCode(code), expected) << code;
  }
}

TEST(ZombieCodes, BossesAndFlyersByTheirBaseKind) {
  EXPECT_TRUE(kinds::isScriptBossCode(20));
  // The boss-sized child is started as a boss by the game, but no script names it.
  EXPECT_TRUE(kinds::isBossCode(21));
  EXPECT_FALSE(kinds::isScriptBossCode(21));
  EXPECT_FALSE(kinds::isBossCode(14));
  EXPECT_FALSE(kinds::isBossCode(50));
  EXPECT_EQ(kinds::baseKindOfCode(21), 11);
  EXPECT_EQ(kinds::baseKindOfCode(33), 13);
  EXPECT_EQ(kinds::baseKindOfCode(50), -1);
  for (int code : {5, 12, 25, 32}) EXPECT_TRUE(kinds::isFlyerCode(code)) << code;
  for (int code : {0, 4, 24, 50}) EXPECT_FALSE(kinds::isFlyerCode(code)) << code;
}

TEST(ZombieCodes, RecordHitPointsCountTheBossOnceThenItsBaseKind) {
  EXPECT_EQ(recordHitPoints(0, 4), 600);
  EXPECT_EQ(recordHitPoints(24, 3), 50000 + 2 * 900);
  EXPECT_EQ(recordHitPoints(23, 2), 450 * 11 + 450);
  // The bomb thrower boss rises again as the heavy boss; the rest of its record births nothing.
  EXPECT_EQ(recordHitPoints(33, 5), 400000);
  // A mother counts the two children she leaves behind; the boss mother two boss-sized ones.
  EXPECT_EQ(recordHitPoints(10, 1), 5000);
  EXPECT_EQ(recordHitPoints(30, 1), 26000 + 2 * 15000);
  // Any hit sets the bomber boss off; the burrower's shield is not counted.
  EXPECT_EQ(recordHitPoints(22, 1), 30);
  EXPECT_EQ(recordHitPoints(1, 1), 250);
  EXPECT_EQ(recordHitPoints(50, 3), 0);
}

}  // namespace
}  // namespace levelgen
