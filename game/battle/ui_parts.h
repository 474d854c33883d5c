/// @file ui_parts.h Small builders shared by the battle's interface: labels in the game's font,
/// pictures placed on a parent, the two pressed looks of picture buttons, and the rule that a
/// battle whose base or gate has fallen takes no more purchases or pauses.
#pragma once

#include <memory>
#include <string>

#include "eng/label.h"
#include "eng/menu.h"
#include "eng/sprite.h"

class ScenePlay;

namespace battleui {

/// A label in the game's font, centred on its position unless the caller re-anchors it.
std::shared_ptr<eng::Label> makeLabel(const std::string& text, float size, eng::Color3B color);

/// A picture at a position, added to the parent at z.
eng::Sprite* addSprite(eng::Node& parent, const std::string& file, eng::Vec2 pos, int z = 0);

/// A picture button whose pressed look is the same picture tinted grey (166, 166, 166).
std::shared_ptr<eng::MenuItemSprite> greyPressedButton(const std::string& file,
                                                       eng::MenuCallback cb);
/// A picture button whose pressed look is the same picture at opacity 160.
std::shared_ptr<eng::MenuItemSprite> fadedPressedButton(const std::string& file,
                                                        eng::MenuCallback cb);

/// Both the player's base and the zombies' gate still have hit points.
bool castlesStand(const ScenePlay& scene);

/// A transient message at (640, 300), z 40 on the scene; the caller runs its animation.
eng::Label* addToast(eng::Node& scene, const std::string& text, float size);

}  // namespace battleui
