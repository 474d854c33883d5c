// The key catalogue: names, types and defaults on a fresh store, and the first-clear keys.
#include "shell/store_keys.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {

using StoreKeys = GameFixture;

// Defaults come from the catalogue, not from stored values, and several are not zero: 200 coins,
// level 1 for each upgrade, and true for a first clear. A default changed there changes what
// players without that key see.
TEST_F(StoreKeys, FreshStoreReadsEveryDefault) {
  runner();
  EXPECT_TRUE(keys::read(keys::kMusic));
  EXPECT_EQ(keys::read(keys::kLevelPlay), 1);
  EXPECT_EQ(keys::read(keys::kTimeShowAdd), 0.0f);
  EXPECT_FALSE(keys::read(keys::kRateAccepted));
  EXPECT_EQ(keys::read(keys::kDefenseFrontier), 1);
  EXPECT_EQ(keys::read(keys::kBattleMode), 0);
  EXPECT_EQ(keys::read(keys::kMapTutorialStep), 0);
  EXPECT_EQ(keys::read(keys::kDailyRewardTime), 0.0);
  EXPECT_TRUE(keys::read(keys::kBattleTutorial));
  EXPECT_TRUE(keys::read(keys::kMapTutorial));
  EXPECT_EQ(keys::read(keys::kFreeVideoTime), 0.0);
  EXPECT_EQ(keys::read(keys::kFrontier), 1);
  EXPECT_EQ(keys::read(keys::kCoins), 200);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(keys::read(keys::upgradeLevel(i)), 1) << i;
  EXPECT_TRUE(keys::readFirstClear(0, 1));
  // Reading never creates a key.
  EXPECT_TRUE(store().values().empty());
}

// Values are written through the catalogue but read back by literal name, so a renamed key fails
// here instead of losing saved progress. Each fallback differs from the value written, so a
// missing key cannot pass for a stored one.
TEST_F(StoreKeys, WritesLandUnderTheCatalogueNames) {
  runner();
  keys::write(keys::kCoins, 4321);
  keys::write(keys::kTimeShowAdd, 12.5f);
  keys::write(keys::kDailyRewardTime, 1.5e9);
  keys::write(keys::kMapTutorial, false);
  keys::write(keys::upgradeLevel(4), 7);
  EXPECT_EQ(store().getIntegerForKey("z", 0), 4321);
  EXPECT_EQ(store().getFloatForKey("d", 0), 12.5f);
  EXPECT_EQ(store().getDoubleForKey("l", 0), 1.5e9);
  EXPECT_FALSE(store().getBoolForKey("n", true));
  EXPECT_EQ(store().getIntegerForKey("c8", 0), 7);
  // Five writes, five entries: no write leaves a second key behind.
  EXPECT_EQ(store().values().size(), 5u);
}

// The name is "k", the mode and then the second number, unpadded and without a separator. It stays
// unique because the mode is a single digit: 0 and 12 give "k012", 1 and 12 give "k112". Clearing
// one must leave the other at its default of true.
TEST_F(StoreKeys, FirstClearKeysOfTheTwoModesNeverCollide) {
  EXPECT_EQ(keys::firstClearName(0, 5), "k05");
  EXPECT_EQ(keys::firstClearName(0, 12), "k012");
  EXPECT_EQ(keys::firstClearName(1, 12), "k112");
  runner();
  keys::writeFirstClear(0, 12, false);
  EXPECT_FALSE(keys::readFirstClear(0, 12));
  EXPECT_TRUE(keys::readFirstClear(1, 12));
  EXPECT_TRUE(store().has("k012"));
}

}  // namespace
