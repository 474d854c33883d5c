// The reward panel of a won battle: the formula, first and repeated clears, the claim, the
// rewarded video that pays three times (once), and the message without a network.
#include <gtest/gtest.h>

#include <set>

#include "bridge/host_runtime.h"
#include "bridge/native_callbacks.h"
#include "scenes/load/scene_load.h"
#include "scenes/map/scene_maps.h"
#include "shell/control_data.h"
#include "support/battle_ui_fixture.h"
#include "support/fake_host.h"
#include "support/saved_coins.h"

namespace {

// Wins battles by felling the gate, then taps the claim or the video button and follows the coins
// from ControlData::varMoneyGame into the store key "z" and on to the map scene. winToReward is
// the common way to the panel; RewardAmounts sends a table of levels and stages through it. Kills
// can add coins too, so most tests read the balance once the panel is up and check the payment as
// a difference from it. The video tests attach a FakeHost and call callFunRewardsAds themselves in
// place of a real report.
class RewardTest : public BattleUiFixture {
 protected:
  void TearDown() override {
    HostRuntime::attach(nullptr);
    BattleUiFixture::TearDown();
  }

  /// Wins the battle at once and waits for the reward panel to settle.
  ScenePlay& winToReward(int mode, int number) {
    ScenePlay& battle = openBattle(mode, number);
    fellGate();
    seconds(6.1);
    // An ASSERT macro returns without a value and so cannot be used in a function that returns a
    // reference; a failure here is recorded and the test goes on.
    EXPECT_TRUE(now().isRewardShown);
    seconds(0.5);
    return battle;
  }

  bool shows(const std::string& text) { return runner().findText(text) != nullptr; }
  bool drawsPicture(const std::string& file) { return runner().find("sprite", file) != nullptr; }
};

struct RewardCase {
  int mode;
  int number;
  bool first;
  int reward;
  // The key is "k", the mode and the unpadded number: mode 0 with number 10 gives k010, mode 1
  // with number 10 gives k110.
  const char* key;
  const char* levelText;
};

class RewardAmounts : public RewardTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardAmounts, ThePanelShowsTheRewardAndTheClaimPaysAndStoresIt) {
  const RewardCase c = GetParam();
  store().setIntegerForKey("z", 1000);
  // A missing key counts as a first clear still to come, so only the repeated cases have to write
  // anything.
  if (!c.first) store().setBoolForKey(c.key, false);
  ScenePlay& battle = winToReward(c.mode, c.number);
  const int coinsBefore = ControlData::varMoneyGame;  // the kills of the battle count too

  EXPECT_EQ(now().rewardCoins, c.reward);
  EXPECT_TRUE(shows(std::to_string(c.reward)));
  EXPECT_TRUE(shows("MISSION COMPLETE"));
  EXPECT_TRUE(shows(c.levelText));
  EXPECT_TRUE(shows("x3"));
  // The first-clear pictures and the normal one exclude each other, so each case checks both what
  // is drawn and what is absent.
  EXPECT_EQ(drawsPicture("reward/iconfirstreward.png"), c.first);
  EXPECT_EQ(drawsPicture("reward/text_first_clear_bonus.png"), c.first);
  EXPECT_EQ(drawsPicture("reward/iconnormalreward.png"), !c.first);
  // The first-clear bonus is spent as soon as the panel opens.
  EXPECT_FALSE(store().getBoolForKey(c.key, true));
  EXPECT_EQ(battle.layerReward->getPosition(), (eng::Vec2{0, 0}));

  {
    // Still the battle's screen when the reward is saved; the map shows it afterwards.
    SavedCoins saved(store(), [&] { return layer<ScenePlay>() ? "battle" : "elsewhere"; });
    runner().tap(kClaim);
    // The reward has to reach the store while the battle is still on screen; saving only after the
    // scene change would report "elsewhere".
    saved.expectSavedBeforeShown(coinsBefore + c.reward, "battle");
  }
  EXPECT_EQ(ControlData::varMoneyGame, coinsBefore + c.reward);
  EXPECT_EQ(store().getIntegerForKey("z", -1), coinsBefore + c.reward);
  EXPECT_FALSE(SceneLoad::isClearMaps);
  EXPECT_NE(layer<SceneLoad>(), nullptr);
  EXPECT_GT(stepUntil<SceneMaps>(300), 0);
}

// Level 1 appears both ways: 132 for the first clear and 33 for a repeat, a factor of four. The
// level text pads the number to two digits, unlike the key.
INSTANTIATE_TEST_SUITE_P(LevelsAndStages, RewardAmounts,
                         ::testing::Values(RewardCase{0, 1, true, 132, "k01", "Level : 01"},
                                           RewardCase{0, 1, false, 33, "k01", "Level : 01"},
                                           RewardCase{0, 5, true, 356, "k05", "Level : 05"},
                                           RewardCase{0, 9, false, 145, "k09", "Level : 09"},
                                           RewardCase{0, 10, true, 644, "k010", "Level : 10"},
                                           RewardCase{0, 12, false, 193, "k012", "Level : 12"},
                                           RewardCase{0, 45, true, 2660, "k045", "Level : 45"},
                                           RewardCase{1, 1, true, 116, "k11", "Level : 01"},
                                           RewardCase{1, 10, false, 65, "k110", "Level : 10"}));

TEST_F(RewardTest, ALevelAndTheStageOfTheSameNumberHaveSeparateFirstClears) {
  // Only the stage's bonus is spent beforehand, so level 1 must still pay its full 132 and then
  // spend its own key.
  store().setBoolForKey("k11", false);
  winToReward(0, 1);
  EXPECT_EQ(now().rewardCoins, 132);
  EXPECT_FALSE(store().getBoolForKey("k01", true));
  EXPECT_FALSE(store().getBoolForKey("k11", true));
}

TEST_F(RewardTest, ADamagedLevelNumberPaysNothingRatherThanTakingCoins) {
  store().setIntegerForKey("z", 400);
  // For a number as far below the range as -40 the reward has to stop at 0, and the claim must
  // leave the balance and the store unchanged.
  winToReward(0, -40);
  EXPECT_EQ(now().rewardCoins, 0);
  const int coins = ControlData::varMoneyGame;
  runner().tap(kClaim);
  EXPECT_EQ(ControlData::varMoneyGame, coins);
  EXPECT_EQ(store().getIntegerForKey("z", -1), coins);
}

TEST_F(RewardTest, TheFirstClearSignKeepsBlinking) {
  ScenePlay& battle = winToReward(0, 1);
  const eng::Sprite* sign = nullptr;
  // The sign is looked up by its picture among the children of the panel; the cast skips children
  // that are not sprites.
  for (const eng::NodePtr& child : battle.layerReward->getChildren()) {
    const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
    if (sprite && sprite->getFileName() == "reward/text_first_clear_bonus.png") sign = sprite;
  }
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->getPosition(), (eng::Vec2{470, 500}));
  // After half a minute a blink that ran only a limited time would have ended, so an action still
  // running means it repeats.
  seconds(30);
  EXPECT_GT(sign->getNumberOfRunningActions(), 0u);
  std::set<int> seen;
  for (int frame = 0; frame < 16; ++frame) {
    runner().step(1);
    seen.insert(sign->getOpacity());
  }
  // More than four different opacities in sixteen frames show a gradual fade, not a switch between
  // two values.
  EXPECT_GT(seen.size(), 4u);
}

TEST_F(RewardTest, AWatchedVideoPaysThreeTimesOnlyOnce) {
  FakeHost host;
  host.results["isConnected"] = true;
  ScenePlay& battle = winToReward(0, 1);
  HostRuntime::attach(&host);
  const int coinsBefore = ControlData::varMoneyGame;

  runner().tap(kBonus);
  EXPECT_EQ(host.calls["showIntertitial"], 1);
  EXPECT_EQ(layer<ScenePlay>(), &battle);  // the panel waits for the video
  EXPECT_EQ(ControlData::varMoneyGame, coinsBefore);

  {
    SavedCoins saved(store(), [&] { return layer<ScenePlay>() ? "battle" : "elsewhere"; });
    callFunRewardsAds(true);
    callFunRewardsAds(true);  // a second report before the scene changed
    // The tripled first clear is 3 * 132 = 396, and the second report must not add another 396.
    saved.expectSavedBeforeShown(coinsBefore + 3 * 132, "battle");
  }
  EXPECT_EQ(ControlData::varMoneyGame, coinsBefore + 3 * 132);
  EXPECT_EQ(store().getIntegerForKey("z", -1), coinsBefore + 3 * 132);
  // One step lets the scene change happen, so the next report arrives with no battle to pay.
  runner().step(1);
  callFunRewardsAds(true);  // and one after the battle is gone
  EXPECT_EQ(ControlData::varMoneyGame, coinsBefore + 3 * 132);
  EXPECT_GT(stepUntil<SceneMaps>(300), 0);
}

TEST_F(RewardTest, AVideoClosedEarlyOrReportedBeforeThePanelPaysNothing) {
  FakeHost host;
  host.results["isConnected"] = true;
  store().setIntegerForKey("z", 500);
  ScenePlay& battle = quietBattle();
  HostRuntime::attach(&host);
  callFunRewardsAds(true);  // no panel yet
  EXPECT_EQ(ControlData::varMoneyGame, 500);

  fellGate();
  // The same 6.1 + 0.5 seconds as in winToReward, which cannot be used here because the early
  // report needs the battle open before the gate falls.
  seconds(6.6);
  ASSERT_TRUE(now().isRewardShown);
  const int coins = ControlData::varMoneyGame;
  runner().tap(kBonus);
  // A false report pays nothing and leaves the panel standing on the same battle.
  callFunRewardsAds(false);
  EXPECT_EQ(ControlData::varMoneyGame, coins);
  EXPECT_EQ(layer<ScenePlay>(), &battle);
  ASSERT_NE(battle.layerReward, nullptr);
}

TEST_F(RewardTest, WithoutANetworkTheVideoIsNotOfferedAndTheClaimStillWorks) {
  FakeHost host;  // answers isConnected with nothing: offline
  ScenePlay& battle = winToReward(0, 1);
  HostRuntime::attach(&host);
  const int coins = ControlData::varMoneyGame;
  runner().tap(kBonus);
  EXPECT_EQ(host.calls["showIntertitial"], 0);
  runner().step(1);
  EXPECT_TRUE(shows("No Internet Connection"));
  // The message goes away by itself while the battle stays, so the plain claim below is still
  // possible.
  seconds(2.6);
  EXPECT_FALSE(shows("No Internet Connection"));
  ASSERT_EQ(layer<ScenePlay>(), &battle);

  runner().tap(kClaim);
  EXPECT_EQ(ControlData::varMoneyGame, coins + 132);
}

TEST_F(RewardTest, ALostBattleShowsNoPanelAndKeepsTheFirstClearBonus) {
  openBattle(0, 1);
  fellBase();
  seconds(6.1);
  EXPECT_NE(layer<SceneLoad>(), nullptr);
  // The fallback of true matches how a missing key is read: the bonus is still open.
  EXPECT_TRUE(store().getBoolForKey("k01", true));
}

}  // namespace
