/// @file scene_load.h The loading scene shown at process start and between the world map and
/// the battle. It does one item of work per frame, so the screen stays alive while it loads:
/// at the first start the sounds, the saved values, the skeleton cache and the shared
/// textures; later the texture swap between the scene being left and the one being entered.
#pragma once

#include <array>
#include <memory>

#include "eng/scene.h"
#include "shell/scene_builder.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class SceneLoad : public eng::Layer {
 public:
  /// A scene holding a new loading layer; the caller hands it to the director.
  static std::shared_ptr<eng::Scene> createScene();

  /// The next loading scene is the first of the process.
  static bool isStartFirst;
  /// Direction of the next loading scene: true map -> battle, false battle -> map.
  static bool isClearMaps;

  /// Sound effects pre-loaded at the first start.
  static const std::array<const char*, 18> arrFileSound;
  /// Textures loaded once at the first start.
  static const std::array<const char*, 12> arrSpineLoadGeneral;
  /// Textures of the world map and the upgrade shop.
  static const std::array<const char*, 29> arrFileLoadMaps;
  /// Textures of the battle; the last ("sp.jpg") is left to load on first use.
  static const std::array<const char*, 27> arrFileLoadPlay;

  /// Steps of the per-frame state machine.
  enum LoadState {
    STATE_SOUNDS = 0,
    STATE_DATA = 1,
    STATE_SKELETONS = 2,
    STATE_GENERAL_TEXTURES = 3,
    STATE_DROP_PLAY = 4,
    STATE_DROP_MAPS = 5,
    STATE_OPENING = 6,
    STATE_LOAD_MAPS = 9,
    STATE_LOAD_PLAY = 10,
  };

  int varLoadState = STATE_SOUNDS;
  int varLoadCount = 0;
  eng::Label* labelLoading = nullptr;
  eng::Sprite* spritePicture = nullptr;

  void initStart();
  /// The per-frame step: at most one item of work.
  void update(float dt) override;
  void onEnter() override;
  void onExit() override;

 protected:
  SceneLoad() = default;
  template <class T>
  friend std::shared_ptr<eng::Scene> shell::createLayerScene();
  void init();

 private:
  void updateDataTask();
};
