/// @file maps_widgets.h The few kinds of node every part of the world map builds: texts in the
/// game's font, pictures, and picture buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "eng/label.h"
#include "eng/menu.h"
#include "eng/sprite.h"

namespace maps {

/// A text in the game's font of a size and colour, centred on a point.
std::shared_ptr<eng::Label> text(const std::string& s, float size, eng::Color3B color,
                                 eng::Vec2 at);
/// A picture at an opacity, optionally mirrored.
std::shared_ptr<eng::Sprite> picture(const char* file, std::uint8_t opacity = 255,
                                     bool mirrored = false);
/// A button of two looks at a point.
std::shared_ptr<eng::MenuItemSprite> button(std::shared_ptr<eng::Node> normal,
                                            std::shared_ptr<eng::Node> pressed, eng::Vec2 at,
                                            eng::MenuCallback cb);
/// A button whose pressed look is its own picture at a lower opacity.
std::shared_ptr<eng::MenuItemSprite> dimmedButton(const char* file, eng::Vec2 at,
                                                  eng::MenuCallback cb,
                                                  std::uint8_t pressedOpacity = 160);

}  // namespace maps
