/// @file coin_shop_panel.cpp The coin-pack panel's layout and its store purchase protocol.
#include "scenes/common/coin_shop_panel.h"

#include <cstdio>

#include "audio/control_audio.h"
#include "bridge/trade_helper.h"
#include "eng/label.h"
#include "scenes/map/scene_maps.h"
#include "shell/control_data.h"
#include "shell/economy.h"
#include "shell/game_font.h"
#include "shell/palette.h"
#include "shell/safe_math.h"

namespace {

bool isPack(int pack) {
  return pack >= 0 && pack < CoinShopPanel::NUM_PACK;
}

float packX(int pack) {
  // The packs' centres are 400, 560, 720 and 880, which lie evenly about the panel's middle at
  // 640.
  return 400.0f + 160.0f * static_cast<float>(pack);
}

void addLabel(eng::Node& parent, const std::string& text, float size, eng::Vec2 at,
              eng::Color3B color, int z = 0) {
  auto label = eng::Label::createWithTTF(text, shell::kGameFont, size);
  label->setPosition(at);
  label->setColor(color);
  parent.addChild(std::move(label), z);
}

// The parent takes ownership; the returned pointer is valid only while the sprite lives in the
// scene graph.
eng::Sprite* addSprite(eng::Node& parent, const std::string& file, eng::Vec2 at) {
  auto sprite = eng::Sprite::create(file);
  sprite->setPosition(at);
  eng::Sprite* raw = sprite.get();
  parent.addChild(std::move(sprite));
  return raw;
}

}  // namespace

std::int32_t CoinShopPanel::packCoins(int pack) {
  if (!isPack(pack)) return 0;
  // arrCostBuy holds pairs, coins and then price: pack 2 has its coins at index 4 and its price at
  // 5.
  return safe::satTrunc(SceneMaps::arrCostBuy[static_cast<std::size_t>(pack * 2)]);
}

std::string CoinShopPanel::packPriceText(int pack) {
  if (!isPack(pack)) return "";
  char text[32];
  std::snprintf(text, sizeof text, "$%.2f",
                static_cast<double>(SceneMaps::arrCostBuy[static_cast<std::size_t>(pack * 2 + 1)]));
  return text;
}

void CoinShopPanel::initBuyCard(eng::Node& parent, std::function<void(eng::MenuItem*)> onHide) {
  onHide_ = std::move(onHide);
  auto layer = eng::LayerColor::create(eng::Color4B{0, 0, 0, 160});
  eng::LayerColor& panel = *layer;
  addSprite(panel, "buycard/tbc.png", {640, 384});
  addLabel(panel, "BUY CREDITS", 30, {640, 560}, palette::kBlue);
  addLabel(panel, "Purchase additional credits to upgrade your ally", 24, {640, 520},
           palette::kCyan);

  auto close = eng::MenuItemImage::create("buycard/bc01.png", "buycard/bc02.png",
                                          [this](eng::MenuItem* sender) {
                                            if (onHide_) onHide_(sender);
                                          });
  close->setPosition(1000, 560);
  panel.addChild(eng::Menu::create({std::move(close)}));

  for (int i = 0; i < NUM_PACK; ++i) {
    const float x = packX(i);
    // Two areas per pack, picture then price tag, so pack 3 fills slots 6 and 7; packAt relies on
    // this order.
    const auto slot = static_cast<std::size_t>(i * 2);
    arrBuyCard[slot] = addSprite(panel, "buycard/tp" + std::to_string(i) + ".png", {x, 400});
    arrBuyCard[slot + 1] = addSprite(panel, "buycard/tp.png", {x, 280});
    // Both texts are added at z 1, above the pack sprites at 0.
    addLabel(panel, std::to_string(packCoins(i)), 30, {x, 280}, palette::kCoinGreen, 1);
    addLabel(panel, packPriceText(i), 30, {x, 220}, eng::Color3B::white(), 1);
  }

  // Taken before layer is moved from, and before the hide call below: hide() does nothing while
  // layerBuyCard is null, and the new panel would stay on screen.
  layerBuyCard = layer.get();
  parent.addChild(std::move(layer), Z_PANEL);
  if (onHide_) {
    onHide_(nullptr);
  } else {
    hide();
  }
}

void CoinShopPanel::display() {
  if (!layerBuyCard) return;
  layerBuyCard->setPosition(X_SHOWN, 0);
  layerBuyCard->setVisible(true);
}

void CoinShopPanel::hide() {
  if (!layerBuyCard) return;
  // Moving the panel matters as well as hiding it, because packAt does not look at visibility.
  // With the parent at the origin, a touch at x 400 becomes 1680 in the hidden panel, far right of
  // the last pack's centre at 880.
  layerBuyCard->setPosition(X_HIDDEN, 0);
  layerBuyCard->setVisible(false);
}

bool CoinShopPanel::isShown() const {
  return layerBuyCard && layerBuyCard->isVisible();
}

// Packs are tried in ascending order, so where areas overlap the lower index wins.
int CoinShopPanel::packAt(eng::Vec2 location) const {
  if (!layerBuyCard) return -1;
  // The touch is in the scene's space; the packs are placed in the panel's.
  const eng::Vec2 local = layerBuyCard->convertToNodeSpace(location);
  for (int i = 0; i < NUM_PACK; ++i) {
    for (int part = 0; part < 2; ++part) {
      const eng::Sprite* area = arrBuyCard[static_cast<std::size_t>(i * 2 + part)];
      if (area && area->getBoundingBox().containsPoint(local)) return i;
    }
  }
  return -1;
}

bool CoinShopPanel::setTouchBegan(eng::Vec2 location) {
  const int pack = packAt(location);
  // inItemBuy is -1 while no purchase is pending. It is shared by all panels, so a purchase begun
  // in one scene also blocks the other.
  if (pack < 0 || ControlData::inItemBuy != -1) return false;
  ControlAudio::runSoundButton();
  // Set before the store is called: a result that arrives during callBuyItem must already find its
  // pack, since didPurchaseItem credits whatever is pending here.
  ControlData::inItemBuy = pack;
  if (onHide_) {
    onHide_(nullptr);
  } else {
    hide();
  }
  TradeHelper::callBuyItem(pack);
  return true;
}

bool CoinShopPanel::didPurchaseItem(bool success) {
  const int pack = ControlData::inItemBuy;
  // Cleared whatever the result, so a failed purchase does not block the next one. A repeated
  // success then finds -1, fails isPack and credits nothing.
  ControlData::inItemBuy = -1;
  if (!success || !isPack(pack)) return false;
  // A paid pack reaches the disk before the new balance is shown.
  economy::earn(packCoins(pack), economy::Keep::Disk);
  return true;
}
