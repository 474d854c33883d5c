/// @file scene_maps.cpp The world map's statics and its title screen.
#include "scenes/map/scene_maps.h"

bool SceneMaps::isNextMaps = false;
int SceneMaps::inTutorial = 0;

const std::array<float, 8> SceneMaps::arrCostBuy{5000.0f,   0.99f,  25000.0f,  4.99f,
                                                 100000.0f, 14.99f, 500000.0f, 59.99f};

const std::array<const char*, 9> SceneMaps::arrFileBossIcon{
    "maps/ils0.png", "maps/ils1.png", "maps/ils2.png", "maps/ils3.png", "maps/ils4.png",
    "maps/ils5.png", "maps/ils6.png", "maps/ils7.png", "maps/ils8.png"};

std::shared_ptr<eng::Scene> SceneMaps::createScene() {
  return shell::createLayerScene<SceneMaps>();
}

void SceneMaps::init() {
  shell::addPlaceholderTitle(*this, "World map");
}
