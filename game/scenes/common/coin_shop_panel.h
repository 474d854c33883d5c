/// @file coin_shop_panel.h The coin-pack panel that the world map and the upgrade shop both
/// open: a dimmed full-screen layer with the four packs of SceneMaps::arrCostBuy, and the
/// purchase protocol around the host store (one pending purchase at a time, shared through
/// ControlData::inItemBuy). The scene that owns a panel keeps its own state (the map's
/// statusMaps, the shop's locks) and passes its hide handler in, so choosing a pack hides the
/// panel the same way the close button does.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "eng/menu.h"
#include "eng/scene.h"
#include "eng/sprite.h"

class CoinShopPanel {
 public:
  static constexpr int NUM_PACK = 4;
  /// Drawing order of the panel among the owning scene's children.
  static constexpr int Z_PANEL = 10;
  /// Where the panel sits while shown and while hidden (left of the screen).
  static constexpr float X_SHOWN = 0;
  static constexpr float X_HIDDEN = -1280;

  /// Coins a pack credits, as a whole number; 0 for an index that is not a pack.
  static std::int32_t packCoins(int pack);
  /// Price of a pack in US dollars as shown ("$4.99"); "" for an index that is not a pack.
  static std::string packPriceText(int pack);

  /// Builds the panel (frame, titles, close button, four packs) on parent at z 10, then hides
  /// it through onHide. onHide is the owning scene's hiddenBuyCard: the close button calls it
  /// with itself, a chosen pack with nullptr. The close button refers to this object, so it
  /// must stay where it is (a member of its scene) once built.
  void initBuyCard(eng::Node& parent, std::function<void(eng::MenuItem*)> onHide);

  /// Panel at (0, 0) and visible / at (-1280, 0) and invisible. Nothing else changes.
  void display();
  void hide();
  bool isShown() const;

  /// The first pack (0..3) whose picture or price tag contains the location, -1 for none.
  int packAt(eng::Vec2 location) const;

  /// A touch on the shown panel. On a pack, and only while no purchase is pending: the button
  /// sound, ControlData::inItemBuy = the pack, the owner's hide handler, then the store call
  /// TradeHelper::callBuyItem(pack). True when a purchase was started; a touch on nothing, or
  /// on a pack while another purchase is pending, changes nothing (the panel stays open).
  bool setTouchBegan(eng::Vec2 location);

  /// The store's result for the pending purchase. On success with a pack 0..3 pending, that
  /// pack's coins are added to ControlData::varMoneyGame as integers (saturating), stored
  /// under "z" and flushed. ControlData::inItemBuy is -1 afterwards in every case. True when coins
  /// were credited: the owner then refreshes its coin label (and whatever follows the coins).
  static bool didPurchaseItem(bool success);

  /// The panel layer (dimmed, full screen) and the touch areas of the packs in pack order:
  /// picture, then price tag, for packs 0..3. Owned by the scene graph; null before building.
  eng::LayerColor* layerBuyCard = nullptr;
  std::array<eng::Sprite*, NUM_PACK * 2> arrBuyCard{};

 private:
  std::function<void(eng::MenuItem*)> onHide_;
};
