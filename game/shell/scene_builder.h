/// @file scene_builder.h How every game scene is made: an engine scene holding the game's one
/// layer, built in two phases so the layer can register timers and listeners on itself once it
/// is owned.
#pragma once

#include <memory>

#include "eng/scene.h"

namespace shell {

/// Wraps a set-up layer in a new engine scene.
std::shared_ptr<eng::Scene> sceneWithLayer(std::shared_ptr<eng::Node> layer);

/// Adds a centred title label to a screen that is not built yet.
void addPlaceholderTitle(eng::Node& layer, const char* text);

/// Creates the layer T (whose constructor may be protected), runs its init() and wraps it in a
/// scene.
template <class T>
std::shared_ptr<eng::Scene> createLayerScene() {
  std::shared_ptr<T> layer(new T());
  layer->init();
  return sceneWithLayer(std::move(layer));
}

}  // namespace shell
