/// @file menu_item.cpp Buttons: the callback, the touch area and the pressed look.
#include <memory>

#include "eng/menu.h"
#include "eng/sprite.h"

namespace eng {

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may remove this item (or its whole scene) and even replace the callback.
  const NodePtr keep = weak_from_this().lock();
  const MenuCallback cb = callback_;
  cb(this);
}

Rect MenuItem::worldRect() const {
  const Size s = getContentSize();
  return transformRect(nodeToWorldTransform(), Rect(0, 0, s.width, s.height));
}

namespace {

/// A button is centred on its position and tints its looks with its own colour.
void setUp(MenuItemSprite& item, NodePtr normal, NodePtr pressed, MenuCallback cb) {
  item.setAnchorPoint({0.5f, 0.5f});
  item.setCascadeColorEnabled(true);
  item.setNormalImage(std::move(normal));
  item.setSelectedImage(std::move(pressed));
  item.setCallback(std::move(cb));
}

/// Replaces one of the item's looks: the old one leaves, the new one sits at the item's origin.
void swapImage(Node& item, NodePtr& slot, NodePtr image) {
  if (slot == image) return;
  if (slot && slot->getParent() == &item) item.removeChild(slot.get());
  slot = std::move(image);
  if (!slot) return;
  slot->removeFromParent();
  slot->setAnchorPoint({0, 0});
  slot->setPosition(0, 0);
  item.addChild(slot);
}

}  // namespace

std::shared_ptr<MenuItemSprite> MenuItemSprite::create(NodePtr normal, NodePtr pressed,
                                                       MenuCallback cb) {
  auto item = std::shared_ptr<MenuItemSprite>(new MenuItemSprite());
  setUp(*item, std::move(normal), std::move(pressed), std::move(cb));
  return item;
}

void MenuItemSprite::setNormalImage(NodePtr n) {
  swapImage(*this, normal_, std::move(n));
  setContentSize(normal_ ? normal_->getContentSize() : Size{});
  applyLook();
}

void MenuItemSprite::setSelectedImage(NodePtr n) {
  swapImage(*this, pressed_, std::move(n));
  applyLook();
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  applyLook();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  applyLook();
}

void MenuItemSprite::applyLook() {
  const bool pressedLook = isSelected() && pressed_;
  if (normal_) normal_->setVisible(!pressedLook);
  if (pressed_) pressed_->setVisible(pressedLook);
}

std::shared_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalFile,
                                                     const std::string& pressedFile,
                                                     MenuCallback cb) {
  auto item = std::shared_ptr<MenuItemImage>(new MenuItemImage());
  setUp(*item, Sprite::create(normalFile),
        pressedFile.empty() ? nullptr : Sprite::create(pressedFile), std::move(cb));
  return item;
}

}  // namespace eng
