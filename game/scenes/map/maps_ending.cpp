/// @file maps_ending.cpp The ending story, played by the guide once every level is won: four
/// touches step through its parts, then the map is back.
#include "scenes/map/scene_maps.h"
#include "shell/tutorial_hand.h"

namespace {

constexpr int kZGuide = 11;

}  // namespace

void SceneMaps::sendStatusEndFinish() {
  if (statusMaps != STATUS_IDLE) return;
  lineEndFinish = 0;
  statusMaps = STATUS_END_FINISH;
  if (skeleTutorial) skeleTutorial->removeFromParent();
  auto guide = shell::createTutorialHand("ending_01", false);
  skeleTutorial = guide.get();
  addChild(std::move(guide), kZGuide);
}

void SceneMaps::endStatusEndFinish() {
  static constexpr const char* kParts[] = {"ending_02", "ending_03", "ending_04"};
  const int s = lineEndFinish++;
  if (s >= 0 && s < 3 && skeleTutorial) {
    skeleTutorial->setAnimation(0, kParts[s], false);
    return;
  }
  if (s < 3) return;
  if (skeleTutorial) skeleTutorial->removeFromParent();
  skeleTutorial = nullptr;
  statusMaps = STATUS_IDLE;
}
