// The head-up display's read-outs and the opening banner.
#include <gtest/gtest.h>

#include "eng/progress_timer.h"
#include "eng/skeleton/skeleton_animation.h"
#include "support/battle_ui_fixture.h"

namespace {

// Pins the layout and texts of the battle screen: pictures, labels, the hidden pause panel and the
// opening banner. The helpers search the direct children of a node, by file name or by type and z
// order, because not every item is reached through a named field of the battle. Most tests open a
// quiet battle and compare exact values; the last two also let time run, to follow the soldier
// count and the banner's removal.
class HudTest : public BattleUiFixture {
 protected:
  /// The opening banner: the skeleton the battle layer holds at z 25.
  eng::Node* banner() {
    for (const eng::NodePtr& child : play().getChildren()) {
      // The z order alone does not identify the banner, since the pause panel also lies at 25; the
      // type check tells them apart.
      if (child->getLocalZOrder() == 25 &&
          dynamic_cast<eng::SkeletonAnimation*>(child.get()) != nullptr) {
        return child.get();
      }
    }
    return nullptr;
  }

  /// The pictures of a file among a parent's children.
  static std::vector<const eng::Sprite*> pictures(const eng::Node& parent,
                                                  const std::string& file) {
    // Matches keep the order of the parent's children, and callers that index the result depend on
    // it. Pictures nested deeper are not found.
    std::vector<const eng::Sprite*> found;
    for (const eng::NodePtr& child : parent.getChildren()) {
      const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
      if (sprite && sprite->getFileName() == file) found.push_back(sprite);
    }
    return found;
  }

  // The null check is fatal but ends only this helper, not the calling test. The text goes into
  // each later message, because several labels pass through the same lines.
  static void expectLabel(const eng::Label* label, const std::string& text, float size,
                          eng::Color3B colour, eng::Vec2 pos, int z) {
    ASSERT_NE(label, nullptr) << text;
    EXPECT_EQ(label->getString(), text);
    EXPECT_EQ(label->getFontSize(), size) << text;
    EXPECT_EQ(label->getColor(), colour) << text;
    EXPECT_EQ(label->getPosition(), pos) << text;
    EXPECT_EQ(label->getLocalZOrder(), z) << text;
  }
};

struct PictureCase {
  const char* file;
  eng::Vec2 pos;
  int z;
};

TEST_F(HudTest, ThePicturesOfTheBattleScreenSitWhereTheLayoutPutsThem) {
  ScenePlay& battle = quietBattle();
  const PictureCase cases[] = {
      {"play/money_bar.png", {660, 720}, 0}, {"play/tab_amount.png", {460, 725}, 0},
      {"play/ig2.png", {97, 86}, 10},        {"play/icon_battery.png", {130, 700}, 11},
      {"play/isl.png", {1183, 86}, 20},      {"play/auto_off.png", {840, 720}, 0},
  };
  for (const PictureCase& c : cases) {
    const auto found = pictures(battle, c.file);
    // The count must be fatal: the lines below index found[0], and a second copy of the picture
    // would also be an error.
    ASSERT_EQ(found.size(), 1u) << c.file;
    EXPECT_EQ(found[0]->getPosition(), c.pos) << c.file;
    EXPECT_EQ(found[0]->getLocalZOrder(), c.z) << c.file;
  }
  // One picture serves both sides, so the search gives two. The left one comes first, and the
  // right one is the same file mirrored.
  const auto frames = pictures(battle, "play/tsf.png");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0]->getPosition(), (eng::Vec2{205, 99}));
  EXPECT_FALSE(frames[0]->isFlippedX());
  EXPECT_EQ(frames[1]->getPosition(), (eng::Vec2{1075, 99}));
  EXPECT_TRUE(frames[1]->isFlippedX());
  EXPECT_EQ(frames[1]->getLocalZOrder(), 10);

  EXPECT_EQ(battle.progressGeneral->getPosition(), (eng::Vec2{97, 86}));
  EXPECT_EQ(battle.progressGeneral->getLocalZOrder(), 11);
  EXPECT_EQ(battle.menuGame->getLocalZOrder(), 3);
  EXPECT_EQ(battle.itemBuyEnergy->getPosition(), (eng::Vec2{215, 190}));
}

TEST_F(HudTest, TheReadOutsHaveTheirTextSizeColourAndPlace) {
  store().setIntegerForKey("z", 250);
  ScenePlay& battle = quietBattle();
  expectLabel(battle.labelEnergy, "150", 30, {79, 188, 255}, {162, 683}, 10);
  EXPECT_EQ(battle.labelEnergy->getAnchorPoint(), (eng::Vec2{0, 0}));
  expectLabel(battle.labelEnergyAdd, "+150", 20, {99, 255, 253}, {750, 580}, 2);
  // The label is in place from the start but fully transparent; it becomes opaque when an income
  // is paid.
  EXPECT_EQ(battle.labelEnergyAdd->getOpacity(), 0);
  expectLabel(battle.labelCostGeneral, "300", 24, {138, 255, 0}, {180, 25}, 12);
  expectLabel(battle.labelMoney, "250", 32, {138, 255, 0}, {680, 726}, 10);
  expectLabel(battle.labelSkillLeader, "600", 24, {0, 255, 0}, {1092, 24}, 21);
  ASSERT_NE(battle.labelSoldier, nullptr);
  EXPECT_EQ(battle.labelSoldier->getFontSize(), 24);
  EXPECT_EQ(battle.labelSoldier->getColor(), (eng::Color3B{255, 113, 112}));
  EXPECT_EQ(battle.labelSoldier->getPosition(), (eng::Vec2{485, 736}));
  EXPECT_EQ(battle.labelSoldier->getAnchorPoint(), (eng::Vec2{0.5f, 1.0f}));
  EXPECT_EQ(battle.labelSoldier->getLocalZOrder(), 10);
}

TEST_F(HudTest, ThePausePanelIsBuiltHiddenWithItsFrameTitleAndIcons) {
  ScenePlay& battle = quietBattle();
  const eng::LayerColor& panel = *battle.layerPause;
  EXPECT_FALSE(panel.isVisible());
  EXPECT_EQ(panel.getPosition(), (eng::Vec2{-768, 0}));
  EXPECT_EQ(panel.getLocalZOrder(), 25);
  EXPECT_EQ(panel.getOpacity(), 150);
  ASSERT_EQ(pictures(panel, "play/pop_up.png").size(), 1u);
  EXPECT_EQ(pictures(panel, "play/pop_up.png")[0]->getPosition(), (eng::Vec2{640, 384}));
  const std::pair<const char*, float> icons[] = {{"set/button_replay.png", 360},
                                                 {"set/sa0.png", 500},
                                                 {"set/button_rate.png", 640},
                                                 {"set/button_download.png", 780},
                                                 {"set/button_exit.png", 920}};
  for (const auto& [file, x] : icons) {
    const auto found = pictures(panel, file);
    ASSERT_EQ(found.size(), 1u) << file;
    EXPECT_EQ(found[0]->getPosition(), (eng::Vec2{x, 360})) << file;
  }
  const eng::Label* title = nullptr;
  // The loop keeps the last label it meets, so the title has to be the last label directly under
  // the panel.
  for (const eng::NodePtr& child : panel.getChildren()) {
    if (const auto* label = dynamic_cast<const eng::Label*>(child.get())) title = label;
  }
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), "SETTING");
  EXPECT_EQ(title->getFontSize(), 35);
  EXPECT_EQ(title->getColor(), (eng::Color3B{99, 255, 253}));
  EXPECT_EQ(title->getPosition(), (eng::Vec2{640, 440}));
}

TEST_F(HudTest, ReadOutsShowTheSavedCoins) {
  // A fresh profile has 200 coins, so 4321 can only appear if the label shows the stored amount.
  store().setIntegerForKey("z", 4321);
  ScenePlay& battle = quietBattle();
  EXPECT_EQ(battle.labelMoney->getString(), "4321");
  EXPECT_NE(battle.labelSoldier, nullptr);
}

// The first battle's tutorial holds the field before any step counts the soldiers: the
// read-out still shows the count's own form, and the first purchase adds one to it.
TEST_F(HudTest, TheSoldierCountShowsOneFormFromTheFirstFrameToTheFirstPurchase) {
  // With this key set the battle opens waiting in its tutorial, and the count shown is then the
  // one the label was built with.
  store().setBoolForKey("m6", true);
  openBattle(0, 1);
  ASSERT_TRUE(now().isTutorial);
  // Looks at once, after one second and after two, so a later rewrite of the label in another form
  // would be noticed too.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(runner().findText("0/30"), nullptr);
    EXPECT_EQ(runner().findText("00/30"), nullptr);
    seconds(1);
  }
  // This touch ends the tutorial and buys the soldier; the step after it lets the read-out follow.
  runner().tap(buyButton(0));
  steps(1);
  EXPECT_NE(runner().findText("1/30"), nullptr);
  // The old text must be gone, which shows that the label was changed and not joined by a second
  // one.
  EXPECT_EQ(runner().findText("0/30"), nullptr);
}

TEST_F(HudTest, TheOpeningBannerLeavesSixSecondsAfterTheMenuWasBuiltWhateverHappens) {
  quietBattle();
  ASSERT_NE(banner(), nullptr);
  press(kPause);  // a pause does not hold the banner back
  ASSERT_TRUE(now().isPaused);
  // The two waits add up to 5.9 s, not six, because opening the battle and pressing pause have
  // already used part of the banner's time. Changing how long the fixture takes to open a battle
  // shifts both checks.
  seconds(5.4);
  EXPECT_NE(banner(), nullptr);
  seconds(0.5);
  EXPECT_EQ(banner(), nullptr);
}

}  // namespace
