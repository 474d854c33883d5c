/// @file hud.cpp The battle's head-up display: the coin and soldier read-outs, the battle menu
/// with the pause and energy purchase buttons, and the opening "mission start" banner.
#include <string>

#include "battle/scene_play.h"
#include "battle/ui_parts.h"
#include "eng/actions.h"
#include "shell/control_data.h"
#include "shell/palette.h"
#include "shell/skeleton_cache.h"

void ScenePlay::initFontsGames() {
  battleui::addSprite(*this, "play/money_bar.png", {660, 720}, 0);
  battleui::addSprite(*this, "play/tab_amount.png", {460, 725}, 0);

  auto soldiers = battleui::makeLabel("", 24, {255, 113, 112});
  soldiers->setAnchorPoint({0.5f, 1.0f});
  soldiers->setPosition(485, 736);
  labelSoldier = soldiers.get();
  addChild(std::move(soldiers), 10);
  // The same form as every count after it: nobody is out yet, whatever waits (the tutorial,
  // the opening banner) before the first step counts them.
  shownSoldiers = -1;
  showSoldierCount(0);

  auto money =
      battleui::makeLabel(std::to_string(ControlData::varMoneyGame), 32, palette::kCoinGreen);
  money->setPosition(680, 726);
  labelMoney = money.get();
  addChild(std::move(money), 10);
}

void ScenePlay::showSoldierCount(int soldiers) {
  if (!labelSoldier || soldiers == shownSoldiers) return;
  shownSoldiers = soldiers;
  labelSoldier->setString(std::to_string(soldiers) + "/30");
}

void ScenePlay::initButtonMenuGame() {
  auto pause = battleui::greyPressedButton("play/bs.png",
                                           [this](eng::MenuItem* sender) { buttonPause(sender); });
  pause->setPosition(40, 730);
  itemPause = pause.get();
  auto buyEnergy = battleui::fadedPressedButton(
      "play/bbb.png", [this](eng::MenuItem* sender) { buttonBuyEnergy(sender); });
  buyEnergy->setPosition(215, 190);
  itemBuyEnergy = buyEnergy.get();
  auto menu = eng::Menu::create({std::move(pause), std::move(buyEnergy)});
  menuGame = menu.get();
  addChild(std::move(menu), 3);

  // The banner goes away on its own clock, whatever the battle does meanwhile.
  auto banner =
      SkeletonCache::createEffect(SkeletonCache::RECORD_START_GAME, "mission_start", false);
  banner->setPosition(640, 384);
  banner->setPace(1);  // the interface's, not the battle's: fast-forward leaves it alone
  banner->runAction(
      eng::Sequence::create({eng::DelayTime::create(6.0f), eng::RemoveSelf::create()}));
  addChild(std::move(banner), 25);
}
