/// @file label.h A TrueType text. Rasterised by the back end at the view's scale, so it stays
/// sharp in any window; its content size is in design units.
#pragma once

#include <string>

#include "eng/node.h"
#include "eng/renderer.h"

namespace eng {

enum class TextAlign { Left, Center, Right };

class Label : public Node {
 public:
  /// fontFile is an asset name such as "fonts/fonts_game.ttf"; size in design units.
  /// dimensions.width > 0 wraps lines at that width.
  static std::shared_ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                              float size, Size dimensions = Size(0, 0),
                                              TextAlign align = TextAlign::Left);

  const char* kindName() const override { return "label"; }

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setTextColor(Color4B c);
  /// Colour of the glyphs (same as setTextColor with full alpha).
  void setColor(Color3B c) override;
  Color4B getTextColor() const { return textColor_; }
  /// Outline of the given thickness in design units.
  void enableOutline(Color4B color, int size);
  void disableOutline();
  /// Wraps lines at this width in design units (0 = no wrapping).
  void setWidth(float width);
  void setMaxLineWidth(float width) { setWidth(width); }
  float getFontSize() const { return size_; }
  void setFontSize(float size);

  void draw(DrawContext& ctx, const Affine& world, std::uint8_t opacity) override;

 protected:
  Label();

 private:
  void invalidate();
  void ensureTexture(DrawContext* ctx);

  std::string text_;
  std::string fontFile_;
  std::string fontPath_;  // fontFile_ found among the search paths, once
  float size_ = 24;
  float wrapWidth_ = 0;
  TextAlign align_ = TextAlign::Left;
  Color4B textColor_{255, 255, 255, 255};
  int outline_ = 0;
  Color4B outlineColor_{0, 0, 0, 255};
  TexturePtr texture_;
  float textureScale_ = 0;  // contentScale the texture was rendered at
  bool dirty_ = true;
};

}  // namespace eng
