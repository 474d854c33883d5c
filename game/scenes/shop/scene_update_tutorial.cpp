/// @file scene_update_tutorial.cpp The shop's part of the first-run tutorial: the hand points
/// at the first card, the player buys it, and after a pause the hand shows the way back to the
/// map, where the map's tutorial goes on.
#include "scenes/shop/scene_update.h"
#include "shell/store_keys.h"

namespace {

/// Drawing order of the hand among the scene's children.
constexpr int kZHand = 5;

}  // namespace

void SceneUpdate::initTutorial() {
  isTutorialUpdate = keys::read(keys::kMapTutorial);
  if (!isTutorialUpdate) return;
  // Only a player who has won nothing in either mode is still a first-run player.
  if (keys::read(keys::kFrontier) >= 2 || keys::read(keys::kDefenseFrontier) > 1) {
    keys::write(keys::kMapTutorial, false);
    isTutorialUpdate = false;
    return;
  }
  stepTutorial = 0;
  timeTutorial = 0;
  auto hand = eng::SkeletonAnimation::createWithJsonFile("spine/tutorial_hand.json",
                                                         "spine/tutorial_hand.atlas", 1.0f);
  hand->setSkin("default");
  hand->setAnimation(0, "tutorial_02", true);
  hand->setPosition(640, 384);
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
