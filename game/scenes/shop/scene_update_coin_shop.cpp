/// @file scene_update_coin_shop.cpp The shop's coin-pack panel: opening and closing it, choosing
/// a pack, and the store's result, after which the locks follow the new coins.
#include "scenes/shop/scene_update.h"

void SceneUpdate::initBuyCard() {
  panelBuyCard.initBuyCard(*this, [this](eng::MenuItem* s) { hiddenBuyCard(s); });
}

void SceneUpdate::displayBuyCard() {
  panelBuyCard.display();
}

void SceneUpdate::hiddenBuyCard(eng::MenuItem*) {
  panelBuyCard.hide();
}

void SceneUpdate::setTouchBegan(eng::Vec2 location) {
  panelBuyCard.setTouchBegan(location);
}

bool SceneUpdate::receivePurchase(bool ok) {
  didPurchaseItem(ok);
  return true;
}

void SceneUpdate::receiveVideo(bool) {}

void SceneUpdate::didPurchaseItem(bool success) {
  if (!CoinShopPanel::didPurchaseItem(success)) return;
  showMoney();
  loadAllItem();
}
