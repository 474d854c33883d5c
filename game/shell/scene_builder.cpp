/// @file scene_builder.cpp Scene wrapping and placeholder titles.
#include "shell/scene_builder.h"

#include "eng/director.h"
#include "eng/engine.h"
#include "eng/label.h"
#include "shell/game_font.h"

namespace shell {

// Puts a finished layer into a scene and gives layers their common title and input.
// createLayerScene calls the layer's init before sceneWithLayer, so code in init runs while the
// layer has no parent scene yet.
std::shared_ptr<eng::Scene> sceneWithLayer(std::shared_ptr<eng::Node> layer) {
  auto scene = eng::Scene::create();
  scene->addChild(std::move(layer));
  return scene;
}

void addPlaceholderTitle(eng::Node& layer, const char* text) {
  auto label = eng::Label::createWithTTF(text, shell::kGameFont, 40);
  label->setAnchorPoint({0.5f, 0.5f});
  // The middle of the 1280 by 768 design area.
  label->setPosition(640, 384);
  layer.addChild(std::move(label));
}

void addSceneListeners(eng::Node& layer, std::function<bool(eng::Touch&)> onTouch,
                       std::function<void(eng::KeyCode)> onKey) {
  auto& dispatcher = eng::Engine::get().director().getEventDispatcher();
  auto keyListener = eng::KeyListener::create();
  keyListener->onKeyReleased = std::move(onKey);
  dispatcher.addKeyListener(keyListener, &layer);
  auto touch = eng::TouchListener::create();
  touch->swallowTouches = true;
  touch->onTouchBegan = std::move(onTouch);
  // Empty handlers rather than unset ones, since calling an empty std::function throws.
  touch->onTouchMoved = [](eng::Touch&) {};
  touch->onTouchEnded = [](eng::Touch&) {};
  dispatcher.addTouchListener(touch, &layer);
}

}  // namespace shell
