/// @file sprite.h A picture on screen. Pictures come from the texture cache by file name.
/// A picture that cannot be loaded logs once and draws nothing (never a placeholder square).
#pragma once

#include <string>

#include "eng/node.h"
#include "eng/renderer.h"

namespace eng {

class Sprite : public Node {
 public:
  /// A sprite showing the picture file (looked up through the asset search path).
  static std::shared_ptr<Sprite> create(const std::string& file);
  /// An empty sprite (no picture yet).
  static std::shared_ptr<Sprite> create();

  const char* kindName() const override { return "sprite"; }

  /// Replaces the picture; the content size becomes the new picture's size.
  void setTexture(const std::string& file);
  /// The same with a picture already loaded (the file it came from names it in draw records),
  /// for a sprite that changes its picture often.
  void setTexture(TexturePtr texture, const std::string& file);
  const std::string& getFileName() const { return file_; }
  const Texture* getTexture() const { return texture_.get(); }
  const TexturePtr& getTexturePtr() const { return texture_; }
  bool hasTexture() const { return texture_ != nullptr; }

  /// Horizontal mirroring about the sprite's centre.
  void setFlippedX(bool f) { flippedX_ = f; }
  bool isFlippedX() const { return flippedX_; }
  void setBlendMode(BlendMode b) { blend_ = b; }
  BlendMode getBlendMode() const { return blend_; }
  /// Draws only this sub-rectangle of the picture (pixels, origin top-left).
  void setTextureRect(const Rect& r);
  const Rect& getTextureRect() const { return texRect_; }

  void draw(DrawContext& ctx, const Affine& world, std::uint8_t opacity) override;

 protected:
  Sprite();

 private:
  std::string file_;
  TexturePtr texture_;
  Rect texRect_;
  bool flippedX_ = false;
  BlendMode blend_ = BlendMode::Normal;
};

}  // namespace eng
