/*
 * Drives a menu of image buttons with simulated touches and observes it in two ways: the ids that
 * the callbacks append, and the picture names that a draw records. The fixture puts an empty menu
 * into the scene, and each test adds its own buttons. Between them the tests cover the pressed
 * look, activation on release, which of two overlapping items gets the touch, touch swallowing,
 * and a callback that destroys its own menu.
 */
#include "eng/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/input.h"
#include "eng/scene.h"
#include "eng/sprite.h"
#include "support/engine_fixture.h"

namespace {

class MenuTest : public enginetest::EngineFixture {
 protected:
  MenuTest() {
    addPicture("btn.png", 100, 50);
    addPicture("btn_on.png", 100, 50);
    menu = eng::Menu::create();
    scene().addChild(menu);
  }
  // The callback copies the id, because it runs long after this call has returned. It also appends
  // to the fixture's list, so the order of activations can be compared.
  std::shared_ptr<eng::MenuItemImage> button(const std::string& id, eng::Vec2 at, int z = 0) {
    auto item = eng::MenuItemImage::create("btn.png", "btn_on.png",
                                           [this, id](eng::MenuItem*) { pressed.push_back(id); });
    item->setPosition(at);
    menu->addItem(item, z);
    return item;
  }
  // Draws a frame and returns the record names in drawing order, which tells which of the two
  // button pictures is showing.
  std::vector<std::string> drawnPictures() {
    std::vector<std::string> out;
    for (const auto& r : draw()) out.push_back(r.name);
    return out;
  }
  std::shared_ptr<eng::Menu> menu;
  std::vector<std::string> pressed;
};

TEST_F(MenuTest, ItemsTakeTheNormalPictureSizeAndAreCentred) {
  auto item = button("ok", {200, 100});
  EXPECT_EQ(item->getContentSize(), eng::Size(100, 50));
  // The item is centred on its position: 200 - 50 = 150 and 100 - 25 = 75.
  EXPECT_EQ(item->worldRect(), eng::Rect(150, 75, 100, 50));
  EXPECT_EQ(menu->getPosition(), eng::Vec2(0, 0));
  EXPECT_EQ(menu->getContentSize(), eng::Size(1280, 768));
}

TEST_F(MenuTest, PressedLookOnlyWhileTheFingerIsOnTheItem) {
  auto item = button("ok", {200, 100});
  EXPECT_EQ(drawnPictures(), (std::vector<std::string>{"btn.png"}));
  dispatcher().touchBegan({200, 100});
  EXPECT_TRUE(item->isSelected());
  EXPECT_EQ(drawnPictures(), (std::vector<std::string>{"btn_on.png"}));
  // The button spans x from 150 to 250, so x = 400 is well outside it. Leaving drops the pressed
  // look but not the touch, as the return below shows.
  dispatcher().touchMoved({400, 100});  // finger leaves
  EXPECT_EQ(drawnPictures(), (std::vector<std::string>{"btn.png"}));
  dispatcher().touchMoved({210, 90});  // and comes back
  EXPECT_EQ(drawnPictures(), (std::vector<std::string>{"btn_on.png"}));
  dispatcher().touchEnded({210, 90});
  EXPECT_FALSE(item->isSelected());
  EXPECT_EQ(drawnPictures(), (std::vector<std::string>{"btn.png"}));
  EXPECT_EQ(pressed, (std::vector<std::string>{"ok"}));
}

// The item that took the press stays the one in question until release. Sliding from one button to
// another therefore activates neither.
TEST_F(MenuTest, ActivatesOnlyOnReleaseInsideTheItemThatWasPressed) {
  button("left", {200, 100});
  button("right", {400, 100});
  dispatcher().touchBegan({200, 100});
  EXPECT_TRUE(pressed.empty());  // not on the press
  dispatcher().touchMoved({400, 100});
  dispatcher().touchEnded({400, 100});  // released on another item
  EXPECT_TRUE(pressed.empty());
  dispatcher().touchBegan({200, 100});
  dispatcher().touchEnded({249, 124});  // the edge counts as inside
  EXPECT_EQ(pressed, (std::vector<std::string>{"left"}));
}

// The two buttons overlap between x = 170 and x = 250, so a touch at 210 lies on both. A disabled
// or hidden front item does not block the one behind it.
TEST_F(MenuTest, FrontMostEnabledVisibleItemWins) {
  button("back", {200, 100}, 0);
  auto front = button("front", {220, 100}, 1);
  dispatcher().touchBegan({210, 100});
  dispatcher().touchEnded({210, 100});
  front->setEnabled(false);
  dispatcher().touchBegan({210, 100});
  dispatcher().touchEnded({210, 100});
  front->setEnabled(true);
  front->setVisible(false);
  dispatcher().touchBegan({210, 100});
  dispatcher().touchEnded({210, 100});
  EXPECT_EQ(pressed, (std::vector<std::string>{"front", "back", "back"}));
}

TEST_F(MenuTest, SwallowsTouchesOnItemsOnlyAndButtonsUnderAHiddenPanelAreDead) {
  // A full-screen touch layer behind the menu, as the game scenes have.
  int behind = 0;
  auto layer = eng::Layer::create();
  scene().addChild(layer, -1);
  auto l = eng::TouchListener::create();
  l->swallowTouches = true;
  // Counts the touches that get past the menu. Returning false leaves the touch unclaimed.
  l->onTouchBegan = [&](eng::Touch&) { return ++behind, false; };
  dispatcher().addTouchListener(l, layer.get());
  // The menu sits on a panel.
  auto panel = eng::LayerColor::create({0, 0, 0, 150});
  // The menu has to leave the scene first, since a node that already has a parent is refused by a
  // second one.
  menu->removeFromParent();
  scene().addChild(panel, 5);
  panel->addChild(menu);
  button("ok", {200, 100});

  dispatcher().touchBegan({200, 100});
  dispatcher().touchEnded({200, 100});
  dispatcher().touchBegan({600, 600});  // on no item: goes through
  dispatcher().touchEnded({600, 600});
  EXPECT_EQ(pressed.size(), 1u);
  EXPECT_EQ(behind, 1);

  // The menu's own visible flag is untouched. Hiding its ancestor is enough to make the button
  // dead, and the touch now reaches the layer behind.
  panel->setVisible(false);
  dispatcher().touchBegan({200, 100});
  dispatcher().touchEnded({200, 100});
  EXPECT_EQ(pressed.size(), 1u);
  EXPECT_EQ(behind, 2);
}

// The callback drops the scene's and the fixture's references to the menu and then still reads its
// sender. The item must therefore outlive its own callback, and its selection must be cleared
// before the callback starts.
TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
  auto item = eng::MenuItemImage::create("btn.png", "", [this](eng::MenuItem* sender) {
    menu->removeFromParent();
    menu.reset();
    pressed.push_back(sender->isSelected() ? "selected" : "released");
  });
  item->setPosition(200, 100);
  menu->addItem(item);
  // Without this local reference, the menu is what keeps the item alive.
  item.reset();
  dispatcher().touchBegan({200, 100});
  EXPECT_EQ(drawnPictures(), (std::vector<std::string>{"btn.png"}));  // no pressed picture
  dispatcher().touchEnded({200, 100});
  EXPECT_EQ(pressed, (std::vector<std::string>{"released"}));
  EXPECT_TRUE(draw().empty());
}

TEST_F(MenuTest, ItemColourTintsItsPictures) {
  auto item = button("ok", {200, 100});
  item->setColor({166, 166, 166});
  draw();
  ASSERT_EQ(renderer().calls.size(), 1u);
  // The colour set on the item reaches the vertices of the picture it draws, with alpha left at
  // 255.
  EXPECT_EQ(renderer().calls[0].vertices[0].color, (eng::Color4B{166, 166, 166, 255}));
}

}  // namespace
