/// @file scene_builder.h How every game scene is made: an engine scene holding the game's one
/// layer, built in two phases so the layer can register timers and listeners on itself once it
/// is owned.
#pragma once

#include <functional>
#include <memory>

#include "eng/input.h"
#include "eng/scene.h"

namespace shell {

/// Wraps a set-up layer in a new engine scene.
std::shared_ptr<eng::Scene> sceneWithLayer(std::shared_ptr<eng::Node> layer);

/// Adds a centred title label to a screen that is not built yet.
void addPlaceholderTitle(eng::Node& layer, const char* text);

/// Registers the input every game scene takes on its layer: a key listener whose releases go
/// to onKey, and a swallowing single-touch listener whose began goes to onTouch (moved and
/// ended do nothing).
void addSceneListeners(eng::Node& layer, std::function<bool(eng::Touch&)> onTouch,
                       std::function<void(eng::KeyCode)> onKey);

/// Creates the layer T (whose constructor may be protected), runs its init() and wraps it in a
/// scene.
template <class T>
std::shared_ptr<eng::Scene> createLayerScene() {
  std::shared_ptr<T> layer(new T());
  layer->init();
  return sceneWithLayer(std::move(layer));
}

}  // namespace shell
