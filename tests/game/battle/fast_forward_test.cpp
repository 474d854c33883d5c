// The x2 switch: the battle runs two frames of time per frame shown, its interface one; when it
// is refused, kept and switched off; and the touch debounce it leaves alone.
#include <gtest/gtest.h>

#include <functional>

#include "battle/battle_face.h"
#include "eng/label.h"
#include "shell/control_data.h"
#include "support/battle_ui_fixture.h"

namespace {

constexpr eng::Vec2 kSpeed{840, 666};

class FastForwardTest : public BattleUiFixture {
 protected:
  /// Frames shown until pred() holds, at most limit.
  int framesUntil(const std::function<bool()>& pred, int limit = 400) {
    for (int n = 1; n <= limit; ++n) {
      runner().step(1);
      if (pred()) return n;
    }
    return -1;
  }
  bool toastShown() {
    for (const eng::NodePtr& child : play().getChildren()) {
      const auto* label = dynamic_cast<const eng::Label*>(child.get());
      if (label && label->getString() == "Not enough money") return true;
    }
    return false;
  }
};

TEST_F(FastForwardTest, OnTheBattleRunsTwiceAFrameAndTheMessagesKeepTheShownPace) {
  store().setIntegerForKey("z", 0);  // the energy purchase then shows "Not enough money"
  ScenePlay& battle = quietBattle();
  EXPECT_FALSE(battle.isFastForward);
  EXPECT_EQ(battle.buttonSpeed->getFileName(), "play/speed_off.png");
  EXPECT_EQ(battle.buttonSpeed->getPosition(), kSpeed);
  press(kSpeed);
  ASSERT_TRUE(battle.isFastForward);
  EXPECT_EQ(battle.buttonSpeed->getFileName(), "play/speed_on.png");

  const float charge = battle.timeGeneral;
  const float adTimer = ControlData::timeShowAdd;
  runner().step(40);  // one second shown
  EXPECT_NEAR(battle.timeGeneral - charge, 2.0f, 1e-3f);
  EXPECT_NEAR(ControlData::timeShowAdd - adTimer, 2.0f, 1e-3f);  // game time, not shown time

  runner().tap(kBuyEnergy);
  runner().step(1);
  ASSERT_TRUE(toastShown());
  // Its 1.3 s (52 frames) are shown in full, not in half.
  EXPECT_NEAR(framesUntil([&] { return !toastShown(); }), 52, 2);

  press(kSpeed);
  EXPECT_FALSE(battle.isFastForward);
  EXPECT_EQ(battle.buttonSpeed->getFileName(), "play/speed_off.png");
  const float slow = battle.timeGeneral;
  runner().step(40);
  EXPECT_NEAR(battle.timeGeneral - slow, 1.0f, 1e-3f);
}

TEST_F(FastForwardTest, PausingKeepsItAndAFallenCastleSwitchesItOff) {
  ScenePlay& battle = quietBattle();
  EXPECT_TRUE(battle::give(battle, battle::Command::Speed));
  steps(2);
  ASSERT_TRUE(battle.isFastForward);
  press(kPause);
  press(kSpeed);  // under the panel
  EXPECT_TRUE(battle.isFastForward);
  press(kClose);
  EXPECT_TRUE(battle.isFastForward);

  fellGate();
  steps(1);
  EXPECT_FALSE(battle.isFastForward);
  EXPECT_EQ(battle.buttonSpeed->getFileName(), "play/speed_off.png");
  press(kSpeed);  // the battle is decided
  EXPECT_FALSE(battle.isFastForward);
}

TEST_F(FastForwardTest, RefusedWhileTheTutorialWaitsAndOffInEveryNewBattle) {
  store().setBoolForKey("m6", true);
  ScenePlay& first = quietBattle();
  ASSERT_TRUE(first.isTutorialPlay);
  press(kSpeed);
  EXPECT_FALSE(first.isFastForward);
  press(buyButton(0));  // ends the tutorial
  press(kSpeed);
  ASSERT_TRUE(first.isFastForward);

  press(kPause);
  runner().tap(kReplay);
  runner().step(1);
  ScenePlay* second = layer<ScenePlay>();
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, &first);
  for (int frames = 0; frames < 100 && second->isLoadGames; ++frames) runner().step(1);
  EXPECT_FALSE(second->isFastForward);
  EXPECT_EQ(second->getPace(), 1);
}

TEST_F(FastForwardTest, TheDesktopsKeyTouchesTheSwitchAndNeverReachesTheKeyHandler) {
  store().setBoolForKey("m6", true);
  ScenePlay& battle = quietBattle();
  runner().platform().shortcut(eng::Shortcut::FastForward);
  steps(3);
  EXPECT_FALSE(battle.isFastForward);  // refused while the tutorial waits, like the touch
  press(buyButton(0));
  runner().platform().shortcut(eng::Shortcut::FastForward);
  steps(3);
  EXPECT_TRUE(battle.isFastForward);
  EXPECT_FALSE(battle.layerPause->isVisible());  // any key would have opened it
}

TEST_F(FastForwardTest, TheSwitchTakesNoTurnOfTheTouchDebounce) {
  ScenePlay& battle = quietBattle();
  runner().tap(kSpeed);
  runner().tap(buyButton(0));  // in the same frame: the purchase is still taken
  runner().step(1);
  EXPECT_TRUE(battle.isFastForward);
  EXPECT_EQ(battle.varEnergy, 50);
}

}  // namespace
