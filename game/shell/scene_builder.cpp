/// @file scene_builder.cpp Scene wrapping and placeholder titles.
#include "shell/scene_builder.h"

#include "eng/label.h"

namespace shell {

std::shared_ptr<eng::Scene> sceneWithLayer(std::shared_ptr<eng::Node> layer) {
  auto scene = eng::Scene::create();
  scene->addChild(std::move(layer));
  return scene;
}

void addPlaceholderTitle(eng::Node& layer, const char* text) {
  auto label = eng::Label::createWithTTF(text, "fonts/fonts_game.ttf", 40);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(640, 384);
  layer.addChild(std::move(label));
}

}  // namespace shell
