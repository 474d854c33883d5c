// The shop's cost rule, its delayed set-up and its step.
#include "scenes/shop/scene_update.h"

#include <gtest/gtest.h>

#include <climits>

#include "eng/director.h"
#include "shell/control_data.h"
#include "support/shop_fixture.h"

namespace {

TEST(SceneUpdateCostTest, PricesFollowTheLevelAndNeverLeaveTheTable) {
  struct Case {
    int item, level, price;
  };
  const Case cases[] = {
      {0, 1, 150},
      {0, 2, 250},
      {0, 14, 12000},
      {0, 15, 15000},
      {0, 16, 15000},
      {0, 34, 15000},
      {8, 1, 150},
      {8, 14, 12000},
      {9, 1, 2000},
      {9, 9, 35000},
      {9, 5, 12000},
      // Hostile stored levels: never below the first entry, never past the rule's entry.
      {0, 0, 150},
      {0, -7, 150},
      {0, INT_MIN, 150},
      {0, INT_MAX, 15000},
      {9, INT_MIN, 2000},
      {9, 0, 2000},
      // An item out of range is read from the nearest row.
      {-1, 1, 150},
      {12, 9, 35000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SceneUpdate::costUpgrade(c.item, c.level), c.price)
        << "item " << c.item << " level " << c.level;
  }
}

class SceneUpdateTest : public ShopFixture {};

TEST_F(SceneUpdateTest, BuildsOnlyAfterATenthOfASecond) {
  launchToMaps();
  inNextFrame([] { eng::Director::getInstance()->replaceScene(SceneUpdate::createScene()); });
  ASSERT_NE(layer<SceneUpdate>(), nullptr);
  // 0.1 s is four frames of 0.025 s; the one-shot fires when its time is exceeded.
  runner().step(3);
  EXPECT_FALSE(shop().isReadyUpdate);
  EXPECT_EQ(shop().layerItems, nullptr);
  runner().tap(34, 728);  // the back button's place: nothing is there yet
  ASSERT_NE(layer<SceneUpdate>(), nullptr);
  runner().step(3);
  EXPECT_TRUE(shop().isReadyUpdate);
  EXPECT_NE(shop().layerItems, nullptr);
  EXPECT_NE(runner().findText("UPGRADE"), nullptr);
}

TEST_F(SceneUpdateTest, EveryStepAddsItsTimeToTheAdTimer) {
  openShop();
  const float before = ControlData::timeShowAdd;
  runner().stepSeconds(0.6);
  // Ten steps of 0.06 s in 0.6 s (each step receives the time since the previous one).
  EXPECT_NEAR(ControlData::timeShowAdd - before, 0.6f, 0.061f);
  EXPECT_GT(ControlData::timeShowAdd - before, 0.5f);
}

}  // namespace
