/// @file tutorial.cpp The first battle's tutorial hand, and the auto switch that lets the
/// battle buy soldiers by itself.
#include "battle/scene_play.h"
#include "battle/ui_parts.h"
#include "shell/store_keys.h"
#include "shell/tutorial_hand.h"

void ScenePlay::initTutorial() {
  isTutorialPlay = keys::read(keys::kBattleTutorial);
  if (!isTutorialPlay) return;
  if (!shell::isFirstRunPlayer()) {
    // A player who has already won somewhere never sees the hand.
    keys::write(keys::kBattleTutorial, false);
    isTutorialPlay = false;
    return;
  }
  auto hand = shell::createTutorialHand("tutorial_06", true);
  nodeTutorial = hand.get();
  addChild(std::move(hand), 30);
}

void ScenePlay::initAuto() {
  isAutoPlay = false;
  buttonAuto = battleui::addSprite(*this, "play/auto_off.png", {840, 720}, 0);
}

void ScenePlay::loadAuto() {
  isAutoPlay = !isAutoPlay;
  if (buttonAuto) buttonAuto->setTexture(isAutoPlay ? "play/auto_on.png" : "play/auto_off.png");
}
