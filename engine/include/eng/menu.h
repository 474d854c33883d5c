/// @file menu.h Menus of picture buttons. A menu claims a touch that begins on one of its
/// enabled, visible items; the item shows its pressed look while the finger is on it, and its
/// callback runs when the finger is lifted inside it. Items are placed in the menu's space.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/node.h"

namespace eng {

class MenuItem;
using MenuCallback = std::function<void(MenuItem* sender)>;

class MenuItem : public Node {
 public:
  const char* kindName() const override { return "menuitem"; }
  void setCallback(MenuCallback cb) { callback_ = std::move(cb); }
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  /// Runs the callback (the menu calls it on release inside the item).
  virtual void activate();
  /// The touchable area in world (scene) space.
  Rect worldRect() const;

 protected:
  MenuItem() = default;

 private:
  MenuCallback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

/// A button made of two nodes: the normal look and the pressed look (either may be null).
/// The item takes the normal node's size and anchor (0.5, 0.5).
class MenuItemSprite : public MenuItem {
 public:
  static std::shared_ptr<MenuItemSprite> create(NodePtr normal, NodePtr pressed, MenuCallback cb);
  void selected() override;
  void unselected() override;
  Node* getNormalImage() const { return normal_.get(); }
  Node* getSelectedImage() const { return pressed_.get(); }
  void setNormalImage(NodePtr n);
  void setSelectedImage(NodePtr n);

 protected:
  MenuItemSprite() = default;
  void applyLook();

 private:
  NodePtr normal_;
  NodePtr pressed_;
};

/// A button made from two picture files.
class MenuItemImage : public MenuItemSprite {
 public:
  static std::shared_ptr<MenuItemImage> create(const std::string& normalFile,
                                               const std::string& pressedFile, MenuCallback cb);

 protected:
  MenuItemImage() = default;
};

class Menu : public Node {
 public:
  /// A menu at (0, 0) with anchor (0, 0) holding the items.
  static std::shared_ptr<Menu> create(std::vector<std::shared_ptr<MenuItem>> items = {});
  const char* kindName() const override { return "menu"; }
  void addItem(std::shared_ptr<MenuItem> item, int localZOrder = 0);
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }
  void onEnter() override;
  void onExit() override;

 protected:
  Menu() = default;

 private:
  MenuItem* itemAt(Vec2 world) const;
  bool enabled_ = true;
  std::weak_ptr<Node> selectedItem_;
  std::shared_ptr<class TouchListener> listener_;
};

}  // namespace eng
