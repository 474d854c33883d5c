/// @file scene_play.cpp The battle scene's factory and set-up (being built).
#include "battle/scene_play.h"

std::shared_ptr<eng::Scene> ScenePlay::createScene() {
  return shell::createLayerScene<ScenePlay>();
}

ScenePlay::ScenePlay() = default;
ScenePlay::~ScenePlay() = default;

void ScenePlay::init() {
  shell::addPlaceholderTitle(*this, "Battle");
}
