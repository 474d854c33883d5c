/// @file battle_opening.cpp Finding the world map and opening the battle from it.
#include "replay/battle_opening.h"

#include "eng/director.h"
#include "eng/scene.h"
#include "scenes/load/scene_load.h"
#include "scenes/map/scene_maps.h"

namespace replay {

bool worldMapRunning(const eng::Director& director) {
  const eng::Scene* scene = director.getRunningScene();
  if (!scene) return false;
  for (const eng::NodePtr& child : scene->getChildren()) {
    if (dynamic_cast<const SceneMaps*>(child.get())) return true;
  }
  return false;
}

void openBattleAsTheMapDoes(eng::Director& director) {
  SceneLoad::isClearMaps = true;
  director.replaceScene(SceneLoad::createScene());
}

}  // namespace replay
