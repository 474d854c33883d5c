/// @file reward.cpp The reward panel of a won battle: the coins earned, the first-clear bonus,
/// the claim and the rewarded video that pays three times.
#include <algorithm>
#include <string>

#include "battle/scene_play.h"
#include "battle/ui_parts.h"
#include "bridge/trade_helper.h"
#include "eng/actions.h"
#include "eng/director.h"
#include "eng/engine.h"
#include "scenes/load/scene_load.h"
#include "shell/control_data.h"
#include "shell/economy.h"
#include "shell/palette.h"
#include "shell/safe_math.h"
#include "shell/store_keys.h"

namespace {

constexpr eng::Color3B kTitleCyan{43, 247, 255};

/// Coins for clearing level (or stage) b; a repeated clear pays a quarter. A level number
/// below zero (a damaged store) pays nothing rather than taking coins away.
std::int32_t rewardFor(bool defence, std::int32_t b, bool first) {
  const std::int64_t n = b;
  const std::int32_t r = defence ? safe::satAdd(safe::satMul(16, n), 100)
                                 : safe::satAdd(safe::satMul(32, n + n / 3 + n / 4 + n / 5), 100);
  return std::max<std::int32_t>(0, first ? r : r / 4);
}

std::string levelText(std::int32_t b) {
  return (b <= 9 ? "Level : 0" : "Level : ") + std::to_string(b);
}

eng::Label* addLabel(eng::Node& parent, const std::string& text, float size, eng::Color3B colour,
                     eng::Vec2 pos, int z = 0) {
  auto label = battleui::makeLabel(text, size, colour);
  label->setPosition(pos);
  eng::Label* raw = label.get();
  parent.addChild(std::move(label), z);
  return raw;
}

}  // namespace

void ScenePlay::initReward() {
  isShowReward = true;
  auto panel = eng::LayerColor::create({0, 0, 0, 0}, 4, 4);
  panel->setAnchorPoint({0, 0});
  panel->setPosition(0, 768);
  layerReward = panel.get();
  layerReward->setPace(1);  // shown at the pace of the screen, whatever the battle's
  addChild(panel, 40);
  battleui::addSprite(*panel, "reward/tab_reward.png", {640, 444});

  const std::int32_t b = keys::read(keys::kLevelPlay);
  // The bonus is spent as soon as the panel shows, claimed or not.
  const bool first = keys::readFirstClear(isModeDefense, b);
  keys::writeFirstClear(isModeDefense, b, false);
  varMoneyReward = rewardFor(isModeDefense != 0, b, first);

  addLabel(*panel, "MISSION COMPLETE", 30, kTitleCyan, {660, 715});
  addLabel(*panel, std::to_string(varMoneyReward), 40, palette::kRewardGreen, {640, 320})
      ->setAnchorPoint({0, 0});
  addLabel(*panel, levelText(b), 40, kTitleCyan, {660, 640});
  addLabel(*panel, "x3", 30, palette::kRewardGreen, {500, 180}, 3)->setAnchorPoint({0, 0});

  if (first) {
    battleui::addSprite(*panel, "reward/iconfirstreward.png", {680, 464});
    battleui::addSprite(*panel, "reward/text_first_clear_bonus.png", {470, 500})
        ->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::FadeIn::create(0.2f), eng::FadeOut::create(0.2f)})));
  } else {
    battleui::addSprite(*panel, "reward/iconnormalreward.png", {680, 464});
  }

  auto bonus = battleui::greyPressedButton("reward/button_bonus.png",
                                           [this](eng::MenuItem* s) { buttonOpenVideoAds(s); });
  bonus->setPosition(500, 210);
  auto claim = battleui::fadedPressedButton("reward/button_claim.png",
                                            [this](eng::MenuItem* s) { buttonClaim(s); });
  claim->setPosition(820, 210);
  panel->addChild(eng::Menu::create({std::move(bonus), std::move(claim)}));

  panel->runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.4f, {0, 0})));
}

namespace {

/// Pays the reward (times factor), stores the coins and heads back to the world map.
void payAndLeave(ScenePlay& scene, std::int32_t factor) {
  scene.layerReward->removeFromParent();
  scene.layerReward = nullptr;
  // The battle is over: the reward reaches the disk before the map shows it.
  economy::earn(safe::satMul(scene.varMoneyReward, factor), economy::Keep::Disk);
  SceneLoad::isClearMaps = false;
  eng::Engine::get().director().replaceScene(SceneLoad::createScene());
}

}  // namespace

void ScenePlay::buttonClaim(eng::MenuItem*) {
  if (layerReward) payAndLeave(*this, 1);
}

void ScenePlay::buttonOpenVideoAds(eng::MenuItem*) {
  if (TradeHelper::isOnline()) {
    // The panel stays; the coins come only when the host reports the video watched.
    TradeHelper::showIntertitial();
    return;
  }
  battleui::addToast(*this, "No Internet Connection", 40)
      ->runAction(eng::Sequence::create(
          {eng::DelayTime::create(2.0f), eng::FadeOut::create(0.5f), eng::RemoveSelf::create()}));
}

bool ScenePlay::receivePurchase(bool) {
  return false;
}

void ScenePlay::receiveVideo(bool ok) {
  // Paid only for a video watched to the end; closed early, the reward panel stays open.
  if (ok) didGetRewardedAds();
}

void ScenePlay::didGetRewardedAds() {
  if (isShowReward && layerReward) payAndLeave(*this, 3);
}
