/// @file sprite.cpp Pictures from the texture cache. A missing picture leaves the sprite empty:
/// zero size, nothing drawn, nothing recorded.
#include "eng/sprite.h"

#include "draw_walk.h"
#include "eng/engine.h"

namespace eng {

Sprite::Sprite() {
  setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Sprite> Sprite::create(const std::string& file) {
  auto sprite = create();
  sprite->setTexture(file);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::create() {
  return std::shared_ptr<Sprite>(new Sprite());
}

void Sprite::setTexture(const std::string& file) {
  Engine* engine = Engine::current();
  // Without an engine or a file name the texture is null, and the other overload then empties the
  // sprite while still keeping the name.
  setTexture(engine && !file.empty() ? engine->textures().addImage(file) : nullptr, file);
}

void Sprite::setTexture(TexturePtr texture, const std::string& file) {
  file_ = file;
  texture_ = std::move(texture);
  // Reads the member, since the parameter was just moved from. The whole picture is selected
  // again, so a part chosen with setTextureRect must be set after the texture.
  texRect_ = texture_ ? Rect(0, 0, static_cast<float>(texture_->width()),
                             static_cast<float>(texture_->height()))
                      : Rect{};
  setContentSize(texRect_.size);
}

void Sprite::setTextureRect(const Rect& r) {
  texRect_ = r;
  setContentSize(r.size);
}

void Sprite::draw(DrawContext& ctx, const Affine& world, std::uint8_t opacity) {
  if (!texture_) return;
  const Size s = getContentSize();
  const Color3B c = getDisplayedColor();
  // The chosen part is stretched over the content size, so a size set later scales the picture. At
  // opacity 0 only the quad is skipped.
  if (opacity > 0) {
    ctx.drawQuad(texture_.get(), texRect_, Rect(0, 0, s.width, s.height), world,
                 {c.r, c.g, c.b, opacity}, blend_, flippedX_);
  }
  recordDraw(ctx, *this, world, opacity, file_);
}

}  // namespace eng
