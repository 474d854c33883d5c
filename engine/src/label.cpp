/// @file label.cpp TrueType text. The back end rasterises at design size times the view's scale,
/// so a text is sharp in any window; the content size is the texture's size in design units.
/// Without a usable font the label keeps an estimated size, so layout works headless.
#include "eng/label.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "draw_walk.h"
#include "eng/engine.h"
#include "eng/log.h"
#include "label_metrics.h"
#include "view_query.h"

namespace eng {
namespace {

// Rounds to whole pixels within 1 to 16384: 24 units at scale 1.5 give 36, and 0.2 units at scale
// 1 give 1 rather than 0. A product that is not finite also gives 1, as casting it to int would be
// undefined.
int toPixels(float designUnits, float scale) {
  const float px = std::round(designUnits * scale);
  return std::isfinite(px) ? static_cast<int>(std::clamp(px, 1.0f, 16384.0f)) : 1;
}

std::string fontPath(const std::string& fontFile) {
  Engine* engine = Engine::current();
  std::string full = engine ? engine->files().fullPathForFilename(fontFile) : "";
  static std::set<std::string> reported;
  // insert().second is true only the first time, so each missing font is logged once per process.
  // The engine test comes first, so a lookup made without an engine does not use up that one
  // report.
  if (full.empty() && engine && reported.insert(fontFile).second) {
    log("label", "font not found: '" + fontFile + "'");
  }
  return full;
}

}  // namespace

Label::Label() {
  setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile,
                                            float size, Size dimensions, TextAlign align) {
  auto label = std::shared_ptr<Label>(new Label());
  label->text_ = text;
  label->fontFile_ = fontFile;
  label->size_ = std::isfinite(size) && size > 0 ? size : 1;
  // A width of 0 stands for no wrapping.
  label->wrapWidth_ = dimensions.width > 0 ? dimensions.width : 0;
  label->align_ = align;
  // Called once all fields are set, so the label already has a content size when it is returned.
  label->invalidate();
  return label;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  invalidate();
}

void Label::setTextColor(Color4B c) {
  // The qualified call is needed: Label::setColor calls this method, so going through it would
  // recurse without end.
  Node::setColor({c.r, c.g, c.b});
  if (c == textColor_) return;
  textColor_ = c;
  invalidate();
}

void Label::setColor(Color3B c) {
  setTextColor({c.r, c.g, c.b, 255});
}

void Label::enableOutline(Color4B color, int size) {
  outline_ = std::max(size, 0);
  outlineColor_ = color;
  invalidate();
}

void Label::disableOutline() {
  if (outline_ == 0) return;
  outline_ = 0;
  invalidate();
}

void Label::setWidth(float width) {
  wrapWidth_ = std::isfinite(width) && width > 0 ? width : 0;
  invalidate();
}

void Label::setFontSize(float size) {
  // A bad size leaves the old one in place, whereas createWithTTF turns it into 1.
  if (!std::isfinite(size) || size <= 0 || size == size_) return;
  size_ = size;
  invalidate();
}

void Label::invalidate() {
  dirty_ = true;
  // Rebuilds at once instead of at the next draw, so layout code can read the new content size
  // right after a setter.
  ensureTexture(nullptr);
}

void Label::ensureTexture(DrawContext* ctx) {
  const float scale = ctx && ctx->contentScale() > 0 ? ctx->contentScale() : currentContentScale();
  // A change of scale alone also forces a rebuild, because the texture's pixels fit one scale
  // only.
  if (!dirty_ && scale == textureScale_) return;
  Engine* engine = Engine::current();
  Renderer* renderer = ctx ? &ctx->renderer() : engine ? &engine->platform().renderer() : nullptr;
  texture_ = nullptr;
  if (renderer && !text_.empty()) {
    TextStyle style;
    // Only a path that was found is kept; a missing font is looked up again at each rebuild.
    if (fontPath_.empty()) fontPath_ = fontPath(fontFile_);
    style.fontPath = fontPath_;
    style.pixelSize = toPixels(size_, scale);
    style.color = textColor_;
    style.outlinePixels = outline_ > 0 ? toPixels(static_cast<float>(outline_), scale) : 0;
    style.outlineColor = outlineColor_;
    style.wrapWidthPixels = wrapWidth_ > 0 ? toPixels(wrapWidth_, scale) : 0;
    style.align = static_cast<int>(align_);
    // A null result is not retried every frame: dirty_ is cleared below whenever there was a
    // renderer, so the next attempt waits for a setter or a new scale.
    texture_ = renderer->renderText(text_, style);
  }
  // Without a renderer yet, try again at the first draw.
  dirty_ = renderer == nullptr;
  textureScale_ = scale;
  if (texture_) {
    // Back to design units: a texture 300 pixels wide at scale 1.5 makes a label 200 wide.
    setContentSize(Size(static_cast<float>(texture_->width()) / scale,
                        static_cast<float>(texture_->height()) / scale));
  } else {
    setContentSize(estimateTextSize(text_, size_, wrapWidth_, static_cast<float>(outline_)));
  }
}

void Label::draw(DrawContext& ctx, const Affine& world, std::uint8_t opacity) {
  // Must precede getContentSize, since a rebuild may change the size.
  ensureTexture(&ctx);
  if (text_.empty()) return;
  const Size s = getContentSize();
  if (texture_ && opacity > 0) {
    const Rect whole(0, 0, static_cast<float>(texture_->width()),
                     static_cast<float>(texture_->height()));
    // Tinted white because the text and outline colours are already in the texture; only the
    // opacity is applied here.
    ctx.drawQuad(texture_.get(), whole, Rect(0, 0, s.width, s.height), world,
                 {255, 255, 255, opacity}, BlendMode::Normal);
  }
  // Recorded even without a font: the text and its estimated box are what layout relies on.
  recordDraw(ctx, *this, world, opacity, text_);
}

}  // namespace eng
