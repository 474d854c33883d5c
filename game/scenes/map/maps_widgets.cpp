/// @file maps_widgets.cpp Texts, pictures and buttons of the world map.
#include "scenes/map/maps_widgets.h"
#include "shell/game_font.h"

namespace maps {

// Builds the map's labels, sprites and menu buttons already configured, so callers only have to
// add them to the scene. dimmedButton is layered on two of the other helpers: picture makes both
// looks and button joins them into one item.
std::shared_ptr<eng::Label> text(const std::string& s, float size, eng::Color3B color,
                                 eng::Vec2 at) {
  auto label = eng::Label::createWithTTF(s, shell::kGameFont, size);
  label->setColor(color);
  label->setPosition(at);
  return label;
}

std::shared_ptr<eng::Sprite> picture(const char* file, std::uint8_t opacity, bool mirrored) {
  auto sprite = eng::Sprite::create(file);
  sprite->setOpacity(opacity);
  sprite->setFlippedX(mirrored);
  return sprite;
}

std::shared_ptr<eng::MenuItemSprite> button(std::shared_ptr<eng::Node> normal,
                                            std::shared_ptr<eng::Node> pressed, eng::Vec2 at,
                                            eng::MenuCallback cb) {
  auto item = eng::MenuItemSprite::create(std::move(normal), std::move(pressed), std::move(cb));
  item->setPosition(at);
  return item;
}

std::shared_ptr<eng::MenuItemSprite> dimmedButton(const char* file, eng::Vec2 at,
                                                  eng::MenuCallback cb,
                                                  std::uint8_t pressedOpacity) {
  // Two sprites are made from the same file because opacity belongs to the sprite: the normal look
  // keeps 255 while the pressed one gets pressedOpacity.
  return button(picture(file), picture(file, pressedOpacity), at, std::move(cb));
}

}  // namespace maps
