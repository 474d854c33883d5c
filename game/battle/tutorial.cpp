/// @file tutorial.cpp The first battle's tutorial hand, and the auto switch that lets the
/// battle buy soldiers by itself.
#include "battle/scene_play.h"
#include "battle/ui_parts.h"
#include "shell/store_keys.h"

void ScenePlay::initTutorial() {
  isTutorialPlay = keys::read(keys::kBattleTutorial);
  if (!isTutorialPlay) return;
  const bool noBattleWon =
      keys::read(keys::kFrontier) < 2 && keys::read(keys::kDefenseFrontier) <= 1;
  if (!noBattleWon) {
    // A player who has already won somewhere never sees the hand.
    keys::write(keys::kBattleTutorial, false);
    isTutorialPlay = false;
    return;
  }
  auto hand = eng::SkeletonAnimation::createWithJsonFile("spine/tutorial_hand.json",
                                                         "spine/tutorial_hand.atlas", 1.0f);
  hand->setSkin("default");
  hand->setAnimation(0, "tutorial_06", true);
  hand->setPosition(640, 384);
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
