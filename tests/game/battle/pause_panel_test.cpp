// The pause panel: what it freezes, its buttons (and that they are dead while it is hidden),
// replay, music, rate, download, exit and the back key.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "audio/control_audio.h"
#include "battle/units/object_buy.h"
#include "bridge/host_runtime.h"
#include "scenes/load/scene_load.h"
#include "scenes/map/scene_maps.h"
#include "shell/control_data.h"
#include "support/battle_ui_fixture.h"
#include "support/fake_host.h"

namespace {

// Plays battles headless by tapping fixed screen points, then reads the outcome from three places:
// the snapshot of now(), the scene that layer() finds, and the key store. The coin count and the
// music switch are statics that outlive a battle scene, so the replay, exit and music tests follow
// them across a scene change. AwayPauseTest reuses the same setup but sends platform events such
// as focusLost instead of taps, and compares the battle's standing before and after. WaysOfLeaving
// runs one such round trip for each row of a table.
class PausePanelTest : public BattleUiFixture {
 protected:
  void TearDown() override {
    // A FakeHost is a local of the test body and is already destroyed here, so the pointer to it
    // is dropped before the base teardown runs.
    HostRuntime::attach(nullptr);
    BattleUiFixture::TearDown();
  }
};

// The same ten seconds run twice, once under the panel and once after closing it. The second run
// shows that the values do move in this battle, so the first cannot pass merely because nothing
// was due.
TEST_F(PausePanelTest, ThePanelFreezesEnergyBirthsAndTheGeneralsCharge) {
  ScenePlay& battle = openBattle(0, 1);  // level 1: its first zombie comes at second 4
  press(kPause);
  ASSERT_TRUE(now().isPaused);
  EXPECT_EQ(battle.layerPause->getPosition(), (eng::Vec2{0, 0}));
  const float charge = now().generalCharge;
  seconds(10);
  EXPECT_EQ(now().energy, 150);
  EXPECT_EQ(now().generalCharge, charge);
  EXPECT_EQ(now().waveSecond, 0);
  EXPECT_EQ(zombies(), 0);

  press(kClose);
  EXPECT_FALSE(now().isPaused);
  seconds(10);
  EXPECT_GT(now().energy, 150);
  // The charge counts seconds, so ten of them must add more than 9; the slack of one absorbs step
  // rounding.
  EXPECT_GT(now().generalCharge, charge + 9);
  EXPECT_GT(now().waveSecond, 4);
}

TEST_F(PausePanelTest, PanelButtonsAreDeadWhileItIsHidden) {
  ScenePlay& battle = quietBattle();
  // Hidden, the panel lies 768 to the left: its exit and close buttons would be on screen.
  for (const eng::Vec2 p : {kExit, kClose, kReplay, kMusic, eng::Vec2{kExit.x - 768, kExit.y},
                            eng::Vec2{kClose.x - 768, kClose.y}}) {
    press(p);
  }
  // The address is compared, not just the scene type, because a replay would also leave a
  // ScenePlay on top, only a different one.
  EXPECT_EQ(layer<ScenePlay>(), &battle);
  EXPECT_TRUE(ControlAudio::isMusic);
  EXPECT_FALSE(now().isPaused);
}

TEST_F(PausePanelTest, BackKeyOpensThePanelAndASecondOneLeavesItOpen) {
  quietBattle();
  pressBack();
  EXPECT_TRUE(now().isPaused);
  pressBack();
  EXPECT_TRUE(now().isPaused);
  // Neither the back key nor the pause button is a toggle: pressing them again must not resume the
  // battle.
  press(kPause);
  EXPECT_TRUE(now().isPaused);
}

TEST_F(PausePanelTest, PauseIsRefusedDuringTheTutorialAndOnceACastleFell) {
  // The key has to be stored before the battle opens; the assertion below confirms that this
  // battle really started as a tutorial.
  store().setBoolForKey("m6", true);
  ScenePlay& tutorial = quietBattle();
  ASSERT_TRUE(tutorial.isTutorialPlay);
  pressBack();
  press(kPause);
  EXPECT_FALSE(tutorial.layerPause->isVisible());

  press(buyButton(0));  // ends the tutorial
  // The tutorial is over by now, so the second refusal can only come from the fallen gate.
  fellGate();
  pressBack();
  press(kPause);
  EXPECT_FALSE(now().isPaused);
}

TEST_F(PausePanelTest, ReplayRestartsEnergyGeneralAndLeaderButKeepsTheLevelAndTheSpending) {
  store().setIntegerForKey("z", 2000);
  ScenePlay& first = quietBattle();
  press(buyButton(1));
  press(kLeader);
  press(kBuyEnergy);
  // Sixty seconds is a full charge, set directly so that the general can be bought without
  // waiting.
  first.timeGeneral = 60;
  press(kGeneral);
  ASSERT_EQ(first.varCostGeneral, 500);
  ASSERT_TRUE(first.isSkillLeader);
  const int coins = ControlData::varMoneyGame;
  // The leader costs 600, the energy 100 and the first general 300, which leaves 1000. The soldier
  // is paid for in energy and does not appear here.
  ASSERT_EQ(coins, 2000 - 600 - 100 - 300);

  press(kPause);
  runner().tap(kReplay);
  runner().step(1);
  ScenePlay* second = layer<ScenePlay>();
  ASSERT_NE(second, nullptr);
  // Only the address of the first battle is used from here on; its members must not be read once
  // the scene has been replaced.
  EXPECT_NE(second, &first);
  EXPECT_EQ(store().getIntegerForKey("z", -1), coins);
  // Loading takes several frames, and the start values are checked only after it; the limit of 100
  // keeps a stuck load from hanging the test.
  for (int frames = 0; frames < 100 && second->isLoadGames; ++frames) runner().step(1);
  EXPECT_EQ(second->varEnergy, 150);
  EXPECT_EQ(second->varCostGeneral, 300);
  EXPECT_EQ(second->labelCostGeneral->getString(), "300");
  EXPECT_FALSE(second->isSkillLeader);
  EXPECT_EQ(second->varDamagePercent, 1.0f);
  EXPECT_EQ(second->itemBuyEnergy->getPosition(), (eng::Vec2{215, 190}));
  EXPECT_EQ(second->timeGeneral, 0.0f);
  EXPECT_EQ(store().getIntegerForKey("b", -1), kQuietLevel);
  EXPECT_EQ(ControlData::varMoneyGame, coins);
}

TEST_F(PausePanelTest, MusicSwitchedOffStaysOffInTheNextBattle) {
  ScenePlay& battle = quietBattle();
  press(kPause);
  press(kMusic);
  EXPECT_FALSE(ControlAudio::isMusic);
  // The fallback is the opposite of the expected value, so a key that was never written fails as
  // well.
  EXPECT_FALSE(store().getBoolForKey("a", true));
  EXPECT_EQ(battle.spriteAudio->getFileName(), "set/sa1.png");

  press(kExit);
  ASSERT_GT(stepUntil<SceneMaps>(200), 0);
  // Clearing the record here limits the count below to what entering the next battle plays.
  runner().clearAudioCalls();
  ScenePlay& next = enterBattle(0, kQuietLevel);
  EXPECT_FALSE(ControlAudio::isMusic);
  EXPECT_EQ(runner().audio().count("playMusic"), 0);
  press(kPause);
  EXPECT_EQ(next.spriteAudio->getFileName(), "set/sa1.png");
  press(kMusic);
  EXPECT_TRUE(ControlAudio::isMusic);
  EXPECT_TRUE(store().getBoolForKey("a", false));
  EXPECT_EQ(runner().audio().count("playMusic", "bgm_gp.mp3"), 1);
}

TEST_F(PausePanelTest, RateAndDownloadGoToTheHostAndKeepThePanelOpen) {
  FakeHost host;
  ScenePlay& battle = quietBattle();
  HostRuntime::attach(&host);
  press(kPause);
  press(kRate);
  press(kDownload);
  EXPECT_EQ(host.calls["openRate"], 1);
  EXPECT_EQ(host.calls["openDownload"], 1);
  EXPECT_TRUE(now().isPaused);
  EXPECT_EQ(layer<ScenePlay>(), &battle);
}

TEST_F(PausePanelTest, ExitStoresTheCoinsAndGoesBackThroughTheLoadingScene) {
  store().setIntegerForKey("z", 900);
  quietBattle();
  press(kBuyEnergy);
  press(kPause);
  runner().tap(kExit);
  // Nothing is stepped between the tap and these checks: 900 - 100 = 800 must already be stored
  // when the loading scene appears.
  EXPECT_EQ(store().getIntegerForKey("z", -1), 800);
  ASSERT_NE(layer<SceneLoad>(), nullptr);
  EXPECT_FALSE(SceneLoad::isClearMaps);
  EXPECT_EQ(ControlData::varNumRate, 0);  // neither won nor lost
  EXPECT_GT(stepUntil<SceneMaps>(200), 0);
}

}  // namespace

// Leaving the window or page (focus lost, hidden, minimised) is the background of the desktop
// and the browser; a running battle comes back paused.
class AwayPauseTest : public PausePanelTest {
 protected:
  // Values that advance while a battle runs. The floats are compared exactly on purpose, since a
  // paused battle may not move them by even one step.
  struct Standing {
    int energy;
    float charge;
    int waveSecond;
    float wave;
    bool operator==(const Standing&) const = default;
  };
  Standing standing() {
    const ScenePlay& b = play();
    return {b.varEnergy, b.timeGeneral, b.varWaveSecond, b.timeWave};
  }
  eng::headless::HeadlessPlatform& platform() { return runner().platform(); }
  /// The store without the two values every background writes.
  std::map<std::string, eng::MemoryStore::Value> storeBesidesBackground() {
    // This is a copy, so the erasing below leaves the store itself untouched.
    auto values = store().values();
    values.erase("d");
    values.erase("z");
    return values;
  }
};

TEST_F(AwayPauseTest, LeavingARunningBattleBringsItBackPausedAndContinueResumesExactly) {
  openBattle(0, 1);
  // Losing the focus pauses only a window that had it before, so it has to be gained first.
  platform().focusGained();
  seconds(3);
  const Standing left = standing();
  const auto kept = storeBesidesBackground();
  const int flushes = store().flushCount();
  platform().focusLost();
  runner().step(1);
  EXPECT_TRUE(now().isPaused);
  EXPECT_FALSE(runner().director().isAnimating());
  EXPECT_EQ(store().getIntegerForKey("z", -1), ControlData::varMoneyGame);  // as on the phone
  EXPECT_EQ(storeBesidesBackground(), kept);
  EXPECT_EQ(store().flushCount(), flushes + 1);  // the background's own flush, nothing more

  // Forty steps away and two seconds back under the panel must both leave the standing as it was;
  // only closing the panel lets time go on.
  runner().step(40);
  platform().focusGained();
  seconds(2);
  EXPECT_TRUE(runner().director().isAnimating());
  EXPECT_TRUE(now().isPaused);
  EXPECT_EQ(standing(), left);
  press(kClose);
  EXPECT_FALSE(now().isPaused);
  seconds(1);
  EXPECT_GT(now().generalCharge, left.charge + 0.9f);
}

using Platform = eng::headless::HeadlessPlatform;
// One row of the table: a way to leave and its counterpart as member pointers, whether the window
// gets the focus beforehand, and whether the battle should then be paused.
struct WayOfLeaving {
  const char* name;
  void (Platform::*leave)();
  void (Platform::*back)();
  bool focusedFirst;
  bool paused;
};

// GoogleTest finds this through the parameter's type and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const WayOfLeaving& w, std::ostream* os) {
  *os << w.name;
}

class WaysOfLeaving : public AwayPauseTest, public ::testing::WithParamInterface<WayOfLeaving> {};

TEST_P(WaysOfLeaving, PauseOnlyWhenThePlayerLeftAWindowOrPage) {
  const WayOfLeaving& c = GetParam();
  quietBattle();
  // FocusLost and FocusNeverHad make the same calls and differ only in this flag, yet expect
  // opposite results.
  if (c.focusedFirst) platform().focusGained();
  runner().step(1);
  (platform().*c.leave)();
  runner().step(1);
  EXPECT_EQ(now().isPaused, c.paused);
  (platform().*c.back)();
  runner().step(1);
  EXPECT_TRUE(runner().director().isAnimating());
  // Checked while away and again here, because coming back may neither open the panel nor close
  // it.
  EXPECT_EQ(now().isPaused, c.paused);
}

INSTANTIATE_TEST_SUITE_P(
    AwayPause, WaysOfLeaving,
    ::testing::Values(
        WayOfLeaving{"FocusLost", &Platform::focusLost, &Platform::focusGained, true, true},
        WayOfLeaving{"Hidden", &Platform::hide, &Platform::show, false, true},
        WayOfLeaving{"Minimised", &Platform::minimise, &Platform::restore, false, true},
        // A window that never had the focus (no window manager) is played.
        WayOfLeaving{"FocusNeverHad", &Platform::focusLost, &Platform::focusGained, false, false},
        // The phone's own background keeps its old behaviour.
        WayOfLeaving{"PhoneBackground", &Platform::background, &Platform::foreground, true, false}),
    [](const ::testing::TestParamInfo<WayOfLeaving>& p) { return p.param.name; });

TEST_F(AwayPauseTest, LeavingDuringTheTutorialOrTheEndingOpensNoPanel) {
  store().setBoolForKey("m6", true);
  ScenePlay& tutorial = quietBattle();
  platform().focusGained();
  platform().focusLost();
  runner().step(1);
  platform().focusGained();
  runner().step(1);
  EXPECT_FALSE(tutorial.layerPause->isVisible());
  EXPECT_TRUE(tutorial.isTutorialPlay);

  // Buying ends the tutorial, so the second departure tests the fallen gate alone.
  press(buyButton(0));
  fellGate();
  platform().focusLost();
  runner().step(1);
  platform().focusGained();
  runner().step(1);
  EXPECT_FALSE(now().isPaused);
}
