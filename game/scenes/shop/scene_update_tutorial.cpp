/// @file scene_update_tutorial.cpp The shop's part of the first-run tutorial: the hand points
/// at the first card, the player buys it, and after a pause the hand shows the way back to the
/// map, where the map's tutorial goes on.
#include "scenes/shop/scene_update.h"
#include "shell/store_keys.h"
#include "shell/tutorial_hand.h"

namespace {

/// Drawing order of the hand among the scene's children.
constexpr int kZHand = 5;

}  // namespace

void SceneUpdate::initTutorial() {
  isTutorialUpdate = keys::read(keys::kMapTutorial);
  if (!isTutorialUpdate) return;
  if (!shell::isFirstRunPlayer()) {
    keys::write(keys::kMapTutorial, false);
    isTutorialUpdate = false;
    return;
  }
  stepTutorial = 0;
  timeTutorial = 0;
  auto hand = shell::createTutorialHand("tutorial_02", true);
  nodeTutorial = hand.get();
  addChild(std::move(hand), kZHand);
}

void SceneUpdate::updateTutorial(float dt) {
  if (!isTutorialUpdate || stepTutorial != 1) return;
  timeTutorial += dt;
  if (timeTutorial <= TUTORIAL_PAUSE) return;
  stepTutorial = 2;
  timeTutorial = 0;
  if (nodeTutorial) {
    nodeTutorial->setVisible(true);
    nodeTutorial->setAnimation(0, "tutorial_03", true);
  }
}
