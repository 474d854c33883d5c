/// @file maps_coin_shop.cpp The map's coin shop (the shared coin-pack panel and its purchase
/// protocol), the free-coins button with its cool-down, and the rewarded videos of both
/// sources: the free-coins button and the daily bonus.
#include "audio/control_audio.h"
#include "bridge/trade_helper.h"
#include "eng/engine.h"
#include "scenes/map/maps_progress.h"
#include "scenes/map/scene_maps.h"
#include "shell/control_data.h"
#include "shell/economy.h"
#include "shell/palette.h"
#include "shell/safe_math.h"
#include "shell/store_keys.h"

namespace {

constexpr eng::Vec2 kFreeVideoShown{620, 630};
constexpr eng::Vec2 kFreeVideoHidden{620, 900};
constexpr eng::Color3B kVideoColor{248, 73, 30};

}  // namespace

void SceneMaps::initBuyCard() {
  panelBuyCard.initBuyCard(*this, [this](eng::MenuItem* s) { hiddenBuyCard(s); });
}

void SceneMaps::displayBuyCard() {
  statusMaps = STATUS_BUY_CARD;
  panelBuyCard.display();
}

void SceneMaps::hiddenBuyCard(eng::MenuItem*) {
  panelBuyCard.hide();
  statusMaps = STATUS_IDLE;
}

void SceneMaps::buttonAdd(eng::MenuItem*) {
  if (!isMenuReady()) return;
  ControlAudio::runSoundButton();
  displayBuyCard();
}

void SceneMaps::setTouchBegan(eng::Vec2 location) {
  panelBuyCard.setTouchBegan(location);
}

bool SceneMaps::receivePurchase(bool ok) {
  didPurchaseItem(ok);
  return true;
}

void SceneMaps::receiveVideo(bool ok) {
  didGetRewardedAds(ok);
}

void SceneMaps::didPurchaseItem(bool success) {
  if (CoinShopPanel::didPurchaseItem(success)) showMoney();
}

void SceneMaps::updateVideoAds(float) {
  if (!itemFreeVideo) return;
  const double now = eng::wallTime();
  const long long elapsed = maps::stampAge(now, keys::read(keys::kFreeVideoTime));
  const bool shown = itemFreeVideo->getTag() != 0;
  if (elapsed < 0 || elapsed > TIME_WINDOW) {
    keys::write(keys::kFreeVideoTime, now);
  } else if (elapsed > TIME_FREE_VIDEO) {
    if (!shown) {
      itemFreeVideo->setPosition(kFreeVideoShown);
      itemFreeVideo->setTag(1);
    }
    return;
  }
  if (shown) {
    itemFreeVideo->setPosition(kFreeVideoHidden);
    itemFreeVideo->setTag(0);
  }
}

void SceneMaps::buttonFreeVideo(eng::MenuItem*) {
  if (!isMenuReady()) return;
  if (!TradeHelper::isOnline()) {
    showToast("No Internet Connection", palette::kCoinGreen);
    return;
  }
  isVideoReward = false;
  moneyVideo = safe::satMul(safe::satAdd(maps::readFrontier(), 50), 4);
  TradeHelper::showIntertitial();
}

void SceneMaps::buttonOpenVideoAds(eng::MenuItem*) {
  if (statusMaps != STATUS_REWARD) return;
  if (!TradeHelper::isOnline()) {
    showToast("No Internet Connection", palette::kCoinGreen);
    return;
  }
  isVideoReward = true;
  TradeHelper::showIntertitial();
}

void SceneMaps::didGetRewardedAds(bool success) {
  if (!success) return;
  economy::earn(moneyVideo, economy::Keep::Store);
  // The video's time stamp goes to the disk with the coins, so that neither can be lost alone
  // (coins without the stamp could be earned twice), and before either is shown.
  if (isVideoReward) {
    if (layerReward) keys::write(keys::kDailyRewardTime, eng::wallTime());
  } else {
    keys::write(keys::kFreeVideoTime, eng::wallTime());
  }
  economy::save();
  showMoney();
  showToast("Add " + std::to_string(moneyVideo) + " Coins", kVideoColor);
  if (!isVideoReward) {
    if (itemFreeVideo && itemFreeVideo->getTag() != 0) {
      itemFreeVideo->setPosition(kFreeVideoHidden);
      itemFreeVideo->setTag(0);
    }
    return;
  }
  if (!layerReward) return;
  timeReward = keys::read(keys::kDailyRewardTime);
  removeRewardPanel();
  // Only closing the daily panel returns the map to idle: a free video that completes while
  // another panel or the loading is under way must not unlock input around it.
  statusMaps = STATUS_IDLE;
}
