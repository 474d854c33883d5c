#include "levelgen/zombie_codes.h"

#include <gtest/gtest.h>

namespace levelgen {
namespace {

TEST(ZombieCodes, OnlyTheCodesAScriptMayUse) {
  for (int code = -2; code <= 60; ++code) {
    const bool expected =
        (code >= 0 && code <= 14) || code == 20 || (code >= 22 && code <= 34) || code == 50;
    EXPECT_EQ(isScriptCode(code), expected) << code;
  }
}

TEST(ZombieCodes, BossesAndFlyersByTheirBaseKind) {
  EXPECT_TRUE(isBossCode(20));
  EXPECT_FALSE(isBossCode(21));
  EXPECT_FALSE(isBossCode(14));
  EXPECT_EQ(baseKindOf(21), 11);
  EXPECT_EQ(baseKindOf(33), 13);
  EXPECT_EQ(baseKindOf(50), -1);
  for (int code : {5, 12, 25, 32}) EXPECT_TRUE(isFlyerCode(code)) << code;
  for (int code : {0, 4, 24, 50}) EXPECT_FALSE(isFlyerCode(code)) << code;
}

TEST(ZombieCodes, RecordHitPointsCountTheBossOnceThenItsBaseKind) {
  EXPECT_EQ(recordHitPoints(0, 4), 600);
  EXPECT_EQ(recordHitPoints(24, 3), 50000 + 2 * 900);
  EXPECT_EQ(recordHitPoints(23, 2), 450 * 11 + 450);
  // The bomb thrower boss rises again as the heavy boss; the rest of its record births nothing.
  EXPECT_EQ(recordHitPoints(33, 5), 400000);
  // A mother counts the two children she leaves behind.
  EXPECT_EQ(recordHitPoints(10, 1), 5000);
  EXPECT_EQ(recordHitPoints(50, 3), 0);
}

}  // namespace
}  // namespace levelgen
