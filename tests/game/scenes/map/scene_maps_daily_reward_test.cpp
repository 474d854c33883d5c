/// @file scene_maps_daily_reward_test.cpp The daily reward: countdown, opening, expiry, claim,
/// the video bonus, and stamps that are no time at all.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/control_data.h"
#include "support/map_fixture.h"
#include "support/saved_coins.h"

namespace {

// Checks the daily reward through one stored time, the stamp "l", whose age decides what the map
// shows. Under a day the label counts down, from one to two days the reward is open, and an older,
// future or non-finite stamp is replaced by the current time. Claiming the reward or finishing its
// bonus video pays coins, closes the panel and writes a new stamp, which starts the next
// countdown. The tests set the clock after the map has opened and then take a map step, because
// the label and the open flag are refreshed there.
class MapDailyReward : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    store().setBoolForKey("n", false);
  }
  /// Opens the map with the stamp "l" = now - age and shows the next step's state.
  SceneMaps& openWithStampAge(double age) {
    store().setDoubleForKey("l", kStart - age);
    SceneMaps& m = openMap();
    // Puts the clock where the test wants it just before the next map step.
    clock().set(kStart + 0.01);
    mapSteps(1);
    return m;
  }
  static constexpr double kStart = 5'000'000.0;
};

}  // namespace

TEST_F(MapDailyReward, FirstRunStampsNowAndCountsDownADay) {
  SceneMaps& m = openMap();
  const double stamp = store().getDoubleForKey("l", 0);
  EXPECT_GT(stamp, 0);
  EXPECT_DOUBLE_EQ(m.timeReward, stamp);
  // Only whole elapsed seconds count: 1.01 s is taken as 1, and 86400 - 1 = 86399 s reads
  // 23:59:59.
  clock().set(stamp + 1.01);
  mapSteps(1);
  EXPECT_EQ(text(m.labelReward), "23:59:59");
  EXPECT_FALSE(m.isRewardOpen);
}

TEST_F(MapDailyReward, CountdownTextOpenAndExpiry) {
  const struct {
    double age;
    const char* label;
    bool open;
  } cases[] = {{86399, "0:0:1", false},
               {86400, "Open", true},
               {172800, "Open", true},
               {86400 - 3909, "1:5:9", false}};
  // The parts are not padded with zeros. The last case leaves 3909 s, which is 1 h (3600), 5 min
  // (300) and 9 s, shown as "1:5:9".
  for (const auto& c : cases) {
    SceneMaps& m = openWithStampAge(c.age);
    EXPECT_EQ(text(m.labelReward), c.label) << c.age;
    EXPECT_EQ(m.isRewardOpen, c.open) << c.age;
    TearDown();
    SetUp();
  }
}

TEST_F(MapDailyReward, LostOrNonsenseStampRestartsTheCountdownFromNow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double age : {172801.0, -50.0, -1e12, nan, inf, -inf}) {
    // A negative age puts the stamp in the future, and an infinite age gives an infinite stamp of
    // the opposite sign.
    store().setDoubleForKey("l", std::isnan(age) ? nan : kStart - age);
    SceneMaps& m = openMap();
    clock().set(kStart);
    mapSteps(1);
    // The store and the map's own copy must agree, or the next opening would count from a
    // different time than this one.
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("l", 0), m.timeReward) << age;
    EXPECT_NEAR(m.timeReward, kStart, 1.0) << age;
    mapSteps(1);
    EXPECT_FALSE(m.isRewardOpen) << age;
    const std::string shown = text(m.labelReward);
    // Both texts are right, depending on whether a whole second has passed since the restart.
    EXPECT_TRUE(shown == "24:0:0" || shown == "23:59:59") << age << " " << shown;
    TearDown();
    SetUp();
  }
}

TEST_F(MapDailyReward, ClaimPaysAThousandCoinsAndRestartsTheDay) {
  store().setIntegerForKey("z", 500);
  // 90000 s is 25 hours, inside the open window of 86400 to 172800 s.
  SceneMaps& m = openWithStampAge(90000);
  ASSERT_TRUE(m.isRewardOpen);
  tapNode(*m.spriteReward);
  ASSERT_EQ(m.statusMaps, SceneMaps::STATUS_REWARD);
  ASSERT_NE(m.layerReward, nullptr);
  // This is what the bonus video would pay, set as soon as the panel opens; a plain claim pays
  // 1000 regardless, as the total of 1500 shows.
  EXPECT_EQ(m.moneyVideo, 3000);
  // While the panel is open, the level icons do not answer.
  tapNode(*m.arrIconLevel[0]);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_REWARD);
  runner().stepSeconds(0.5);  // the panel has dropped in
  runner().step(1);
  const eng::DrawRecord* claim = runner().find("sprite", "reward/button_claim.png");
  ASSERT_NE(claim, nullptr);
  double stampAtSave = 0;
  // The probe reads the stamp at the moment of saving. Reading it after the tap could not show
  // whether the stamp or the coins were written first.
  SavedCoins saved(store(), [&] {
    stampAtSave = store().getDoubleForKey("l", 0);
    return text(m.labelMoney);
  });
  runner().tap(claim->position);
  saved.expectSavedBeforeShown(1500, "500");
  // The claim's stamp was saved with the coins: a crash cannot give the day's reward twice.
  EXPECT_NEAR(stampAtSave, clock().now(), 1.0);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  EXPECT_EQ(ControlData::varMoneyGame, 1500);
  EXPECT_EQ(store().getIntegerForKey("z", 0), 1500);
  EXPECT_EQ(text(m.labelMoney), "1500");
  EXPECT_EQ(m.layerReward, nullptr);
  runner().step(1);
  EXPECT_NE(runner().findText("Add 1000 Coins"), nullptr);
  EXPECT_NEAR(store().getDoubleForKey("l", 0), clock().now(), 1.0);
  // The open flag is worked out again on a map step, so one is needed before the new stamp shows
  // its effect.
  mapSteps(1);
  EXPECT_FALSE(m.isRewardOpen);
  runner().stepSeconds(3);
  EXPECT_EQ(runner().findText("Add 1000 Coins"), nullptr);
}

TEST_F(MapDailyReward, BonusVideoPaysThreeThousandAndClosesThePanel) {
  store().setIntegerForKey("z", 0);
  SceneMaps& m = openWithStampAge(90000);
  tapNode(*m.spriteReward);
  // The button moves while the panel drops in; its position is read once it rests, or the tap
  // would miss.
  runner().stepSeconds(0.5);
  runner().step(1);
  const eng::DrawRecord* bonus = runner().find("sprite", "reward/button_bonus.png");
  ASSERT_NE(bonus, nullptr);

  host.online = false;
  runner().tap(bonus->position);
  EXPECT_EQ(host.count("showIntertitial"), 0);
  // Being offline must not use up the reward: the panel stays and the same button works once the
  // connection is back.
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_REWARD);
  runner().step(1);
  EXPECT_NE(runner().findText("No Internet Connection"), nullptr);

  host.online = true;
  runner().tap(bonus->position);
  EXPECT_EQ(host.count("showIntertitial"), 1);
  EXPECT_TRUE(m.isVideoReward);
  // A video that was not completed pays nothing and leaves the panel open, so the reward can still
  // be claimed.
  m.didGetRewardedAds(false);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_REWARD);
  EXPECT_NE(m.layerReward, nullptr);
  double stampAtSave = 0;
  SavedCoins saved(store(), [&] {
    stampAtSave = store().getDoubleForKey("l", 0);
    return text(m.labelMoney);
  });
  m.didGetRewardedAds(true);
  // The stamp is already checked at the save for the same reason as with a plain claim: coins and
  // stamp must reach the store together.
  saved.expectSavedBeforeShown(3000, "0");
  EXPECT_NEAR(stampAtSave, clock().now(), 1.0);
  EXPECT_EQ(ControlData::varMoneyGame, 3000);
  EXPECT_EQ(store().getIntegerForKey("z", 0), 3000);
  EXPECT_EQ(m.layerReward, nullptr);
  EXPECT_EQ(m.statusMaps, SceneMaps::STATUS_IDLE);
  EXPECT_NEAR(store().getDoubleForKey("l", 0), clock().now(), 1.0);
  runner().step(1);
  EXPECT_NE(runner().findText("Add 3000 Coins"), nullptr);
}
