/// @file menu.cpp A menu claims a touch that begins on one of its enabled, visible items. The
/// claimed item shows its pressed look while the finger is on it and runs its callback when the
/// finger is lifted inside it.
#include "eng/menu.h"

#include "eng/director.h"
#include "eng/input.h"
#include "view_query.h"

namespace eng {

std::shared_ptr<Menu> Menu::create(std::vector<std::shared_ptr<MenuItem>> items) {
  auto menu = std::shared_ptr<Menu>(new Menu());
  menu->setPosition(0, 0);
  menu->setAnchorPoint({0, 0});
  menu->setContentSize(currentDesignSize());
  menu->setCascadeColorEnabled(true);
  // Null items are ignored by addChild, and an item that already has a parent is refused there.
  for (auto& item : items) menu->addItem(std::move(item));
  return menu;
}

void Menu::addItem(std::shared_ptr<MenuItem> item, int localZOrder) {
  addChild(std::move(item), localZOrder);
}

MenuItem* Menu::itemAt(Vec2 world) const {
  const auto& children = getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {  // front-most first
    // Children that are not menu items are passed over, as are disabled items, so neither blocks
    // an enabled item behind it.
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (item && item->isEnabled() && item->isVisibleInTree() &&
        item->worldRect().containsPoint(world)) {
      return item;
    }
  }
  return nullptr;
}

namespace {

/// The claimed item, if it still belongs to the menu.
std::shared_ptr<MenuItem> claimedItem(const Menu& menu, const std::weak_ptr<Node>& selected) {
  // Gives null when the item was destroyed or moved to another parent in mid-touch, so the
  // handlers leave it alone.
  auto item = std::dynamic_pointer_cast<MenuItem>(selected.lock());
  return item && item->getParent() == &menu ? item : nullptr;
}

}  // namespace

void Menu::onEnter() {
  Node::onEnter();
  Director* director = Director::getInstance();
  // An existing listener is kept, so entering again does not register a second one.
  if (listener_ || !director) return;
  listener_ = TouchListener::create();
  listener_->swallowTouches = true;
  // The menu owns the listener and the listener owns these handlers; a strong pointer here would
  // form a cycle and the menu would never be freed. shared_from_this needs the menu to be held by
  // a shared_ptr.
  const std::weak_ptr<Menu> weak = std::static_pointer_cast<Menu>(shared_from_this());
  listener_->onTouchBegan = [weak](Touch& t) {
    const auto menu = weak.lock();
    // Returning false leaves the touch to the listeners behind; once an item is hit,
    // swallowTouches ends the delivery.
    if (!menu || !menu->enabled_) return false;
    MenuItem* item = menu->itemAt(t.location);
    if (!item) return false;
    menu->selectedItem_ = item->weak_from_this();
    item->selected();
    return true;
  };
  listener_->onTouchMoved = [weak](Touch& t) {
    const auto menu = weak.lock();
    const auto item = menu ? claimedItem(*menu, menu->selectedItem_) : nullptr;
    if (!item) return;
    const bool inside = item->worldRect().containsPoint(t.location);
    // Acts only when the finger crosses the item's edge, and sliding back in presses the item
    // again.
    if (inside && !item->isSelected()) item->selected();
    if (!inside && item->isSelected()) item->unselected();
  };
  listener_->onTouchEnded = [weak](Touch& t) {
    const auto menu = weak.lock();
    const auto item = menu ? claimedItem(*menu, menu->selectedItem_) : nullptr;
    if (!menu) return;
    // The claim is dropped and the look restored before activate(), whose callback may remove the
    // item or the whole menu. The local shared pointers keep both alive until the handler returns.
    menu->selectedItem_.reset();
    if (!item) return;
    item->unselected();
    if (item->worldRect().containsPoint(t.location)) item->activate();
  };
  listener_->onTouchCancelled = [weak](Touch&) {
    const auto menu = weak.lock();
    const auto item = menu ? claimedItem(*menu, menu->selectedItem_) : nullptr;
    if (menu) menu->selectedItem_.reset();
    if (item) item->unselected();
  };
  director->getEventDispatcher().addTouchListener(listener_, this);
}

void Menu::onExit() {
  // Leaving in mid-touch drops the listener, so no end or cancellation will arrive to restore the
  // item's look; it is done here.
  if (const auto item = claimedItem(*this, selectedItem_)) item->unselected();
  selectedItem_.reset();
  if (listener_) {
    if (Director* director = Director::getInstance()) {
      director->getEventDispatcher().removeListener(listener_.get());
    }
    // Must be empty again, or the next onEnter would return early and the menu would stay deaf.
    listener_.reset();
  }
  Node::onExit();
}

}  // namespace eng
