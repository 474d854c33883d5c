/// @file maps_daily_reward.cpp The daily reward: the icon with its countdown, the panel that
/// drops in once a day, and the free claim (the video bonus is in maps_coin_shop.cpp).
#include <cstdio>

#include "eng/actions.h"
#include "eng/engine.h"
#include "scenes/map/maps_progress.h"
#include "scenes/map/maps_widgets.h"
#include "scenes/map/scene_maps.h"
#include "shell/control_data.h"
#include "shell/economy.h"
#include "shell/palette.h"
#include "shell/safe_math.h"
#include "shell/store_keys.h"

namespace {

constexpr eng::Color3B kGold{241, 187, 38};
constexpr int kMoneyReward = 1000;
constexpr int kMoneyBonus = 3000;
constexpr int kZPanel = 40;

/// "h:m:s" without leading zeros, as in 23:5:9.
std::string countdownText(long long r) {
  char text[48];
  std::snprintf(text, sizeof text, "%lld:%lld:%lld", r / 3600, (r % 3600) / 60, r % 60);
  return text;
}

}  // namespace

void SceneMaps::initDailyReward() {
  timeReward = keys::read(keys::kDailyRewardTime);
  if (timeReward == 0) {
    keys::write(keys::kDailyRewardTime, eng::wallTime());
    timeReward = keys::read(keys::kDailyRewardTime);
  }
  isRewardOpen = false;
  auto icon = eng::Sprite::create("maps/ic_daily_reward.png");
  icon->setPosition(170, 615);
  spriteReward = icon.get();
  addChild(icon, 3);
  auto label = maps::text("Open", 30, kGold, {230, 615});
  labelReward = label.get();
  addChild(label, 4);
}

void SceneMaps::updateTimeNotice(float) {
  const long long elapsed = maps::stampAge(eng::wallTime(), timeReward);
  if (elapsed < 0 || elapsed > TIME_WINDOW) {
    // A lost reward, a clock moved back or a stamp that is no time at all: count from now.
    keys::write(keys::kDailyRewardTime, eng::wallTime());
    timeReward = keys::read(keys::kDailyRewardTime);
    return;
  }
  if (elapsed < TIME_DAY) {
    if (labelReward) labelReward->setString(countdownText(TIME_DAY - elapsed));
    isRewardOpen = false;
    return;
  }
  if (labelReward) labelReward->setString("Open");
  isRewardOpen = true;
}

void SceneMaps::initReward() {
  if (!isMenuReady()) return;
  statusMaps = STATUS_REWARD;
  auto panel = eng::LayerColor::create({0, 0, 0, 200}, 1280, 768);
  panel->setAnchorPoint({0, 0});
  panel->setPosition(0, 0);
  layerReward = panel.get();
  auto slide = eng::LayerColor::create({0, 0, 0, 0}, 4, 4);
  slide->setAnchorPoint({0, 0});
  slide->setPosition(0, 768);
  moneyReward = kMoneyReward;
  moneyVideo = kMoneyBonus;

  auto tab = eng::Sprite::create("reward/tab_reward.png");
  tab->setPosition(640, 444);
  slide->addChild(tab);
  slide->addChild(maps::text("DAILY REWARD", 30, kGold, {660, 715}));
  auto amount = maps::text(std::to_string(moneyReward), 40, palette::kRewardGreen, {640, 320});
  amount->setAnchorPoint({0, 0});
  slide->addChild(amount);
  slide->addChild(maps::text("Free Crate", 32, kGold, {660, 640}));
  auto times = maps::text("x3", 30, palette::kRewardGreen, {500, 180});
  times->setAnchorPoint({0, 0});
  slide->addChild(times, 3);
  auto picture = eng::Sprite::create("reward/iconnormalreward.png");
  picture->setPosition(680, 464);
  slide->addChild(picture);

  auto menu = eng::Menu::create();
  auto pressedBonus = maps::picture("reward/button_bonus.png");
  pressedBonus->setColor(palette::kGrey);
  menu->addItem(maps::button(maps::picture("reward/button_bonus.png"), pressedBonus, {500, 210},
                             [this](eng::MenuItem* s) { buttonOpenVideoAds(s); }));
  menu->addItem(maps::dimmedButton("reward/button_claim.png", {820, 210},
                                   [this](eng::MenuItem* s) { buttonClaim(s); }));
  slide->addChild(menu);

  slide->runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.4f, {0, 0})));
  panel->addChild(slide, kZPanel);
  addChild(panel, kZPanel);
}

void SceneMaps::buttonClaim(eng::MenuItem*) {
  if (statusMaps != STATUS_REWARD) return;
  statusMaps = STATUS_IDLE;
  economy::earn(moneyReward, economy::Keep::Store);
  keys::write(keys::kDailyRewardTime, eng::wallTime());
  // The coins and the claim's time stamp reach the disk together before the reward is shown:
  // a lost stamp would let the day's reward be claimed again, lost coins would cheat the player.
  economy::save();
  showMoney();
  showToast("Add " + std::to_string(moneyReward) + " Coins", palette::kCoinGreen);
  timeReward = keys::read(keys::kDailyRewardTime);
  removeRewardPanel();
}

void SceneMaps::removeRewardPanel() {
  if (!layerReward) return;
  layerReward->removeAllChildren();
  layerReward->removeFromParent();
  layerReward = nullptr;
}
