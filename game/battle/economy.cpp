/// @file economy.cpp Energy, its income and read-out, the purchase bar with the General button,
/// the once-per-battle energy purchase, and the "Not enough money" message that the leader
/// skill shares.
#include <string>

#include "audio/control_audio.h"
#include "battle/scene_play.h"
#include "battle/ui_parts.h"
#include "battle/units/object_buy.h"
#include "battle/units/object_castle.h"
#include "eng/actions.h"
#include "shell/control_data.h"
#include "shell/economy.h"
#include "shell/palette.h"
#include "shell/safe_math.h"

namespace {

constexpr eng::Vec2 kIncomePopup{750, 580};
constexpr int kEnergyStart = 150;
constexpr int kEnergyBought = 1000;

}  // namespace

void ScenePlay::initEnergyGames() {
  timeEnergy = 0;
  timeEnergyStep = 4.0f;
  varEnergyAdd = ControlData::varEnergyHouse;

  auto income = battleui::makeLabel("+" + std::to_string(varEnergyAdd), 20, palette::kCyan);
  income->setPosition(kIncomePopup);
  income->setOpacity(0);
  income->setPace(1);  // a read-out: fast-forward leaves its animation at the shown pace
  labelEnergyAdd = income.get();
  addChild(std::move(income), 2);

  battleui::addSprite(*this, "play/icon_battery.png", {130, 700}, 11);

  varEnergyShow = varEnergy = kEnergyStart;
  auto energy = battleui::makeLabel(std::to_string(varEnergy), 30, palette::kBlue);
  energy->setAnchorPoint({0, 0});
  energy->setPosition(162, 683);
  labelEnergy = energy.get();
  addChild(std::move(energy), 10);
}

void ScenePlay::initObjectBuy() {
  for (int k = 0; k < 5; ++k)
    arrObjectBuy[static_cast<std::size_t>(k)] = ObjectBuy::create(this, k);
  battleui::addSprite(*this, "play/tsf.png", {205, 99}, 10);
  battleui::addSprite(*this, "play/tsf.png", {1075, 99}, 10)->setFlippedX(true);

  buttonGeneral = battleui::addSprite(*this, "play/ig2.png", {97, 86}, 10);
  timeGeneral = 0;

  auto bar = eng::ProgressTimer::create(eng::Sprite::create("play/ig1.png"));
  bar->setPosition(97, 86);
  bar->setAnchorPoint({0.5f, 0.5f});
  bar->setMidpoint({0.5f, 0});
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(100);
  progressGeneral = bar.get();
  addChild(std::move(bar), 11);

  varCostGeneral = 300;
  auto cost = battleui::makeLabel(std::to_string(varCostGeneral), 24, palette::kCoinGreen);
  cost->setPosition(180, 25);
  labelCostGeneral = cost.get();
  addChild(std::move(cost), 12);
}

void ScenePlay::updateEnergy(float dt) {
  if (isModeDefense == 0) {
    timeEnergy += dt;
    // At most one income per step: a long step carries its excess, it does not pay twice.
    if (timeEnergy > timeEnergyStep) {
      timeEnergy -= timeEnergyStep;
      if (castleRobot && castleRobot->varBlood > 0) {
        varEnergy = safe::satAdd(varEnergy, varEnergyAdd);
        if (labelEnergyAdd) {
          labelEnergyAdd->stopAllActions();
          labelEnergyAdd->setPosition(kIncomePopup);
          labelEnergyAdd->setOpacity(255);
          labelEnergyAdd->setScale(0.1f);
          // The same two every time, started again from their beginnings (stopped just above).
          if (!energyPopRise) {
            energyPopRise = eng::Sequence::create({eng::ScaleTo::create(0.3f, 1.0f),
                                                   eng::DelayTime::create(0.5f),
                                                   eng::MoveBy::create(1.0f, {0, 100})});
            energyPopFade =
                eng::Sequence::create({eng::DelayTime::create(0.8f), eng::FadeOut::create(1.0f)});
          }
          labelEnergyAdd->runAction(energyPopRise);
          labelEnergyAdd->runAction(energyPopFade);
        }
      }
    }
  }
  if (varEnergy != varEnergyShow) {
    varEnergyShow = varEnergy;
    if (labelEnergy) labelEnergy->setString(std::to_string(varEnergy));
  }
}

void ScenePlay::updateObjectBuy(float dt) {
  for (ObjectBuy* button : arrObjectBuy) {
    if (button) button->updateSchedule(dt, varEnergy);
  }
}

void ScenePlay::buttonBuyEnergy(eng::MenuItem*) {
  if (isTutorialPlay || !battleui::castlesStand(*this)) return;
  if (layerPause && layerPause->isVisible()) return;
  // A won defence stage leaves both castles standing, but the battle is over: energy bought
  // then (or under the reward panel) would only take the coins.
  if (isDefenseWin || isShowReward) return;
  if (!economy::canBuy(economy::coins(), economy::kEnergyPrice)) {
    showNotEnoughMoney();
    return;
  }
  ControlAudio::runSoundButton();
  economy::spend(economy::kEnergyPrice, economy::Keep::Memory);
  varEnergy = safe::satAdd(varEnergy, kEnergyBought);
  // Off the screen for the rest of the battle: the purchase is once per battle.
  if (itemBuyEnergy) itemBuyEnergy->setPosition(-300, 200);
  if (labelMoney) labelMoney->setString(std::to_string(ControlData::varMoneyGame));
}

void ScenePlay::showNotEnoughMoney() {
  eng::Label* toast = battleui::addToast(*this, "Not enough money", 28);
  toast->setScale(0.1f);
  toast->runAction(
      eng::Sequence::create({eng::EaseBounceOut::create(eng::ScaleTo::create(0.3f, 1.0f)),
                             eng::DelayTime::create(1.0f), eng::RemoveSelf::create()}));
}
