// A purchase button: its layout, the white and grey looks by energy, the flash, and the
// siblings that leave the scene with it.
#include <gtest/gtest.h>

#include "battle/units/object_buy.h"
#include "support/battle_ui_fixture.h"

namespace {

// Checks the purchase buttons on a quiet battle: some tests read the five the battle holds in
// arrObjectBuy, others create one more on the same scene. A button is a sprite with an overlay and
// a price label that are children of the battle, not of the button, so their positions are scene
// positions and their removal has to be tested separately. The look follows the energy passed to
// updateSchedule, while the flash runs as an action on the overlay.
class ObjectBuyTest : public BattleUiFixture {};

TEST_F(ObjectBuyTest, EachKindSitsAtItsPlaceWithItsOverlayAndPrice) {
  ScenePlay& battle = quietBattle();
  for (int k = 0; k < 5; ++k) {
    const ObjectBuy* button = battle.arrObjectBuy[static_cast<std::size_t>(k)];
    ASSERT_NE(button, nullptr);
    // Buttons stand 170 apart: kind 0 at 385, kind 4 at 385 + 4 * 170 = 1065.
    const float x = 385.0f + 170.0f * static_cast<float>(k);
    EXPECT_EQ(button->kindRobot, k);
    EXPECT_EQ(button->varCost, 100);
    EXPECT_EQ(button->getFileName(), "play/ic" + std::to_string(k) + ".png");
    EXPECT_EQ(button->getPosition(), (eng::Vec2{x, 190}));
    EXPECT_EQ(button->getLocalZOrder(), 1);
    EXPECT_EQ(button->getParent(), &battle);
    EXPECT_EQ(button->spriteEffect->getFileName(), "play/ei.png");
    EXPECT_EQ(button->spriteEffect->getPosition(), (eng::Vec2{x, 190}));
    EXPECT_EQ(button->spriteEffect->getLocalZOrder(), 2);
    EXPECT_EQ(button->labelCost->getString(), "100");
    EXPECT_EQ(button->labelCost->getPosition(), (eng::Vec2{x, 150}));
    EXPECT_EQ(button->labelCost->getFontSize(), 30);
    EXPECT_EQ(button->labelCost->getColor(), (eng::Color3B{99, 255, 253}));
    EXPECT_EQ(button->labelCost->getParent(), &battle);
  }
}

struct LookCase {
  bool enabledBefore;
  int energy;
  bool enabledAfter;
};

class ObjectBuyLooks : public ObjectBuyTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ObjectBuyLooks, WhiteExactlyWhileTheEnergyCoversThePrice) {
  const LookCase c = GetParam();
  ObjectBuy* button = ObjectBuy::create(&quietBattle(), 3);
  // Brings the button into its starting look: 100 equals the price and enables it, 0 disables it.
  // The energy is an argument, so the battle's own amount plays no part.
  button->updateSchedule(0, c.enabledBefore ? 100 : 0);
  ASSERT_EQ(button->isEnable, c.enabledBefore);
  button->updateSchedule(5.0f, c.energy);
  EXPECT_EQ(button->isEnable, c.enabledAfter);
  EXPECT_EQ(button->getColor(),
            c.enabledAfter ? eng::Color3B::white() : (eng::Color3B{166, 166, 166}));
}

// 99 and 100 lie on either side of the price and are each tried from both looks, so a change and a
// look that stays are both covered.
INSTANTIATE_TEST_SUITE_P(Energy, ObjectBuyLooks,
                         ::testing::Values(LookCase{true, 100, true}, LookCase{true, 99, false},
                                           LookCase{false, 99, false}, LookCase{false, 100, true},
                                           LookCase{true, -5, false},
                                           LookCase{false, 1000000, true}));

TEST_F(ObjectBuyTest, TheFlashFadesInAndOutInAFifthOfASecond) {
  ScenePlay& battle = quietBattle();
  ObjectBuy* button = battle.arrObjectBuy[1];
  button->actionTouch();
  button->actionTouch();  // a second touch restarts the flash instead of stacking it
  EXPECT_EQ(button->spriteEffect->getNumberOfRunningActions(), 1u);
  runner().step(2);
  EXPECT_GT(button->spriteEffect->getOpacity(), 0);
  // Longer than the 0.2 s flash, so the action must have finished and left the overlay
  // transparent.
  seconds(0.25);
  EXPECT_EQ(button->spriteEffect->getOpacity(), 0);
  EXPECT_EQ(button->spriteEffect->getNumberOfRunningActions(), 0u);
}

TEST_F(ObjectBuyTest, TheOverlayAndThePriceLeaveTheSceneWithTheButton) {
  ScenePlay& battle = quietBattle();
  const std::size_t before = battle.getChildren().size();
  ObjectBuy* button = ObjectBuy::create(&battle, 4);
  // Three new children: the button, its overlay and its price label.
  ASSERT_EQ(battle.getChildren().size(), before + 3);
  button->removeFromParent();
  EXPECT_EQ(battle.getChildren().size(), before);
  EXPECT_EQ(ObjectBuy::create(nullptr, 0), nullptr);
}

}  // namespace
