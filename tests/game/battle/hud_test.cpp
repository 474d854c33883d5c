// The head-up display's read-outs and the opening banner.
#include <gtest/gtest.h>

#include "eng/skeleton/skeleton_animation.h"
#include "support/battle_ui_fixture.h"

namespace {

class HudTest : public BattleUiFixture {
 protected:
  /// The opening banner: the skeleton the battle layer holds at z 25.
  eng::Node* banner() {
    for (const eng::NodePtr& child : play().getChildren()) {
      if (child->getLocalZOrder() == 25 &&
          dynamic_cast<eng::SkeletonAnimation*>(child.get()) != nullptr) {
        return child.get();
      }
    }
    return nullptr;
  }
};

TEST_F(HudTest, ReadOutsShowTheSavedCoins) {
  store().setIntegerForKey("z", 4321);
  ScenePlay& battle = quietBattle();
  EXPECT_EQ(battle.labelMoney->getString(), "4321");
  EXPECT_NE(battle.labelSoldier, nullptr);
}

TEST_F(HudTest, TheOpeningBannerLeavesSixSecondsAfterTheMenuWasBuiltWhateverHappens) {
  quietBattle();
  ASSERT_NE(banner(), nullptr);
  press(kPause);  // a pause does not hold the banner back
  ASSERT_TRUE(play().layerPause->isVisible());
  seconds(5.4);
  EXPECT_NE(banner(), nullptr);
  seconds(0.5);
  EXPECT_EQ(banner(), nullptr);
}

}  // namespace
