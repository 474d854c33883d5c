/// @file ui_parts.cpp Builders shared by the battle's interface.
#include "battle/ui_parts.h"

#include "battle/scene_play.h"
#include "battle/units/object_castle.h"
#include "shell/game_font.h"
#include "shell/palette.h"

namespace battleui {
namespace {

std::shared_ptr<eng::Sprite> picture(const std::string& file) {
  return eng::Sprite::create(file);
}

}  // namespace

std::shared_ptr<eng::Label> makeLabel(const std::string& text, float size, eng::Color3B color) {
  auto label = eng::Label::createWithTTF(text, shell::kGameFont, size);
  label->setColor(color);
  return label;
}

// The parent owns the sprite after the call, so the returned pointer is only borrowed and is good
// for as long as the node stays in the tree. It is read before the move, which empties the shared
// pointer.
eng::Sprite* addSprite(eng::Node& parent, const std::string& file, eng::Vec2 pos, int z) {
  auto sprite = picture(file);
  sprite->setPosition(pos);
  eng::Sprite* raw = sprite.get();
  parent.addChild(std::move(sprite), z);
  return raw;
}

std::shared_ptr<eng::MenuItemSprite> greyPressedButton(const std::string& file,
                                                       eng::MenuCallback cb) {
  // Each look gets a sprite of its own: tinting a shared one would turn the normal state grey as
  // well.
  auto pressed = picture(file);
  pressed->setColor(palette::kGrey);
  return eng::MenuItemSprite::create(picture(file), std::move(pressed), std::move(cb));
}

std::shared_ptr<eng::MenuItemSprite> fadedPressedButton(const std::string& file,
                                                        eng::MenuCallback cb) {
  auto pressed = picture(file);
  // Opacity runs from 0 to 255, so 160 leaves the pressed picture about 63% opaque.
  pressed->setOpacity(160);
  return eng::MenuItemSprite::create(picture(file), std::move(pressed), std::move(cb));
}

// A castle that was never created counts as fallen, and so does one at exactly 0 hit points.
bool castlesStand(const ScenePlay& scene) {
  return scene.castleRobot && scene.castleZombie && scene.castleRobot->varBlood > 0 &&
         scene.castleZombie->varBlood > 0;
}

// Nothing here removes the label, so the caller's animation has to end by taking it off the scene.
eng::Label* addToast(eng::Node& scene, const std::string& text, float size) {
  auto label = makeLabel(text, size, palette::kCoinGreen);
  label->setPosition(640, 300);
  label->setPace(1);  // a message lasts its own time, fast-forward or not
  eng::Label* raw = label.get();
  scene.addChild(std::move(label), 40);
  return raw;
}

}  // namespace battleui
