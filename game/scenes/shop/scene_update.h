/// @file scene_update.h The upgrade shop. For now a title screen holding the shop's tables.
#pragma once

#include <array>
#include <memory>

#include "eng/scene.h"
#include "shell/scene_builder.h"

class SceneUpdate : public eng::Layer {
 public:
  static std::shared_ptr<eng::Scene> createScene();

  /// Shop names of upgrade items 0 to 9.
  static const std::array<const char*, 10> arrNameUpgrade;
  /// Card descriptions of upgrade items 0 to 9.
  static const std::array<const char*, 10> arrDescription;
  /// Figure of each item: 10 records of (skeleton file, atlas file, skin, animation).
  static const std::array<const char*, 40> arrFileSpine;
  /// Highest level of each item.
  static const std::array<int, 10> arrObjectLevelMax;

  void init();

 protected:
  SceneUpdate() = default;
  template <class T>
  friend std::shared_ptr<eng::Scene> shell::createLayerScene();
};
