/// @file scene_maps.h The world map: level pages, battle start, rewards, coin shop and menus.
/// For now a title screen holding the map's shared statics.
#pragma once

#include <array>
#include <memory>

#include "eng/scene.h"
#include "shell/scene_builder.h"

class SceneMaps : public eng::Layer {
 public:
  static std::shared_ptr<eng::Scene> createScene();

  /// Set by the battle when a won level advanced the frontier; the map then plays its unlock.
  static bool isNextMaps;
  /// Map tutorial phase (store key "j").
  static int inTutorial;
  /// Coin packs sold through the host store: (coins, price in US dollars) for packs 0 to 3.
  static const std::array<float, 8> arrCostBuy;
  /// Boss picture of each map page.
  static const std::array<const char*, 9> arrFileBossIcon;

  void init();

 protected:
  SceneMaps() = default;
  template <class T>
  friend std::shared_ptr<eng::Scene> shell::createLayerScene();
};
