/// @file maps_tutorial.cpp The first-run tutorial on the map: the guide introduces the game in
/// three touches and points at the upgrade button; back from the shop it points at level 1,
/// whose panel's play button ends the map tutorial.
#include "scenes/map/scene_maps.h"
#include "shell/store_keys.h"
#include "shell/tutorial_hand.h"

namespace {

constexpr int kZGuide = 11;
/// The guide's tag at the step that points at the upgrade button.
constexpr int kTagUpgrade = 3;

}  // namespace

void SceneMaps::initTutorialMaps() {
  isTutorialMaps = keys::read(keys::kMapTutorial);
  inTutorial = keys::read(keys::kMapTutorialStep);
  if (!isTutorialMaps) return;
  if (!shell::isFirstRunPlayer()) {
    keys::write(keys::kMapTutorial, false);
    isTutorialMaps = false;
    return;
  }
  auto guide = shell::createTutorialHand(
      inTutorial == 0 ? "introduce_01" : (inTutorial == 1 ? "tutorial_04" : nullptr), true);
  if (inTutorial == 0) guide->setTag(0);
  skeleTutorial = guide.get();
  addChild(std::move(guide), kZGuide);
}

void SceneMaps::updateTutorialTouch(eng::Vec2 location) {
  if (!skeleTutorial) return;
  if (inTutorial == 0) {
    static constexpr const char* kSteps[kTagUpgrade] = {"introduce_02", "introduce_03",
                                                        "tutorial_01"};
    const int tag = skeleTutorial->getTag();
    if (tag < 0 || tag >= kTagUpgrade) return;
    skeleTutorial->setTag(tag + 1);
    skeleTutorial->setAnimation(0, kSteps[tag], true);
    return;
  }
  if (inTutorial != 1 || !arrIconLevel[0]) return;
  if (!arrIconLevel[0]->getBoundingBox().containsPoint(location)) return;
  levelChoose = arrIconLevel[0]->getTag();
  inTutorial = 2;
  skeleTutorial->setAnimation(0, "tutorial_05", true);
  showLevelChoose();
}
