/// @file shop_fixture.cpp Opening the shop and pressing its buttons.
#include "support/shop_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "eng/director.h"

// The steps depend on their order: the host is attached before any scene runs, the map is reached
// before the shop replaces it, and the recorded calls are cleared last.
SceneUpdate& ShopFixture::openShop() {
  // The fixture's reset of the shared statics detached the host made with the fixture.
  HostRuntime::attach(&host);
  launchToMaps();
  inNextFrame([] { eng::Director::getInstance()->replaceScene(SceneUpdate::createScene()); });
  EXPECT_NE(layer<SceneUpdate>(), nullptr);
  // The set-up takes some frames, so the flag is polled for 20 at most; the check below tells a
  // shop that became ready from a wait that ran out.
  for (int i = 0; i < 20 && !shop().isReadyUpdate; ++i) runner().step(1);
  EXPECT_TRUE(shop().isReadyUpdate);
  // Sounds and host calls of the loading and the map are dropped here, so effectsPlayed counts
  // from the open shop on.
  runner().clearAudioCalls();
  host.calls.clear();
  return shop();
}

SceneUpdate& ShopFixture::openShopWith(std::int32_t coins) {
  store().setBoolForKey("n", false);
  store().setIntegerForKey("z", coins);
  return openShop();
}

SceneUpdate& ShopFixture::shop() {
  SceneUpdate* s = layer<SceneUpdate>();
  // gtest reports the exception as a failure of the running test.
  if (!s) throw std::runtime_error("the shop is not running");
  return *s;
}

void ShopFixture::tapButton(const eng::MenuItem& item) {
  const eng::Rect r = item.worldRect();
  runner().tap(r.minX() + r.size.width / 2, r.minY() + r.size.height / 2);
}

eng::MenuItem* ShopFixture::buyButton(int i) {
  eng::Menu* menu = shop().arrMenuBuy[static_cast<std::size_t>(i)];
  // An empty menu counts as no button, and so does a first child that is not a MenuItem, since the
  // cast then gives nullptr.
  if (!menu || menu->getChildren().empty()) return nullptr;
  return dynamic_cast<eng::MenuItem*>(menu->getChildren().front().get());
}

void ShopFixture::tapNode(const eng::Node& node) {
  const eng::Rect box = node.getBoundingBox();
  const eng::Vec2 centre{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
  // The bounding box is in the parent's coordinates, so the parent converts the centre; without a
  // parent it is used as it is.
  const eng::Node* parent = node.getParent();
  runner().tap(parent ? parent->convertToWorldSpace(centre) : centre);
}

void ShopFixture::pressBackKey() {
  runner().platform().backKey();
  runner().step(1);
}

void ShopFixture::tapBuy(int i) {
  eng::MenuItem* buy = buyButton(i);
  ASSERT_NE(buy, nullptr) << "card " << i << " has no buy button";
  tapButton(*buy);
}

void ShopFixture::settle() {
  runner().stepSeconds(SceneUpdate::PAGE_MOVE_TIME + 0.05);
}

void ShopFixture::showCard(int i) {
  // Cards after PAGE_LAST have no page of their own: they are reached on the last page, where they
  // are not the leftmost.
  const int page = std::min(i, SceneUpdate::PAGE_LAST);
  // The bound ends the loop when the presses do not bring the wanted page; the check after it then
  // fails.
  for (int n = 0; n < 2 * SceneUpdate::PAGE_LAST && shop().inPage != page; ++n) {
    tapButton(shop().inPage < page ? *shop().itemRight : *shop().itemLeft);
  }
  EXPECT_EQ(shop().inPage, page);
  settle();
}

std::string ShopFixture::text(const eng::Label* label) {
  return label ? label->getString() : "";
}

std::int32_t ShopFixture::storedInt(const std::string& key, std::int32_t def) {
  return store().getIntegerForKey(key, def);
}

bool ShopFixture::storedBool(const std::string& key, bool def) {
  return store().getBoolForKey(key, def);
}

int ShopFixture::effectsPlayed(const std::string& name) {
  return runner().audio().count("playEffect", name);
}
