// Drawing: every slot's attachment in slot order, batched into one triangle list per run of
// slots that share a page and a blend mode.
#include <algorithm>
#include <limits>

#include "attachment_geometry.h"
#include "eng/engine.h"
#include "eng/skeleton/skeleton_animation.h"
#include "eng/texture_cache.h"

namespace eng {

namespace {

std::uint8_t multiply(int a, int b, int c) {
  return static_cast<std::uint8_t>((a * b * c + 32512) / 65025);
}

/// Axis-aligned hull of what was drawn, in world (design) units.
struct Hull {
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  void add(Vec2 p) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  bool empty() const { return minX > maxX; }
};

skel::PageSize pageSize(const AtlasPage& page, const Texture& picture) {
  const int w = page.width > 0 ? page.width : picture.width();
  const int h = page.height > 0 ? page.height : picture.height();
  return {w > 0 ? static_cast<float>(w) : 1.0f, h > 0 ? static_cast<float>(h) : 1.0f};
}

TexturePtr pictureOf(const AtlasPage& page) {
  if (!page.fromCache) return page.texture;
  Engine* engine = Engine::current();
  return engine ? engine->textures().addImage(page.file) : nullptr;
}

}  // namespace

const std::vector<TexturePtr>& SkeletonRenderer::pagePictures() {
  const Atlas* atlas = data_ ? data_->atlas().get() : nullptr;
  if (atlas && pages_.size() != atlas->pages().size()) {
    pages_.clear();
    for (const AtlasPage& page : atlas->pages()) pages_.push_back(pictureOf(page));
  }
  return pages_;
}

bool SkeletonRenderer::whollyOutside(const DrawContext& ctx, const Affine& world) const {
  const Rect* visible = ctx.visibleArea();
  // Draw records list what was drawn, seen or not, so a recorded frame leaves nothing out.
  if (!visible || ctx.recording() || !drawnValid_) return false;
  // The pose moves within a frame or two by much less than the skeleton's own size: the box
  // of the last pose drawn, widened by that size (at least 100 units) on every side, stands in
  // for the pose now.
  const float grow = std::max({drawnLocal_.size.width, drawnLocal_.size.height, 100.0f});
  const Rect around(drawnLocal_.origin.x - grow, drawnLocal_.origin.y - grow,
                    drawnLocal_.size.width + 2 * grow, drawnLocal_.size.height + 2 * grow);
  const Rect box = transformRect(world, around);
  return box.maxX() < visible->minX() || box.minX() > visible->maxX() ||
         box.maxY() < visible->minY() || box.minY() > visible->maxY();
}

void SkeletonRenderer::draw(DrawContext& ctx, const Affine& world, std::uint8_t opacity) {
  if (!data_) return;
  if (whollyOutside(ctx, world)) return;
  bringUpToDate();
  const Atlas* atlas = data_->atlas().get();
  const std::vector<TexturePtr>& pictures = pagePictures();
  const Color3B tint = getDisplayedColor();
  const Texture* batchTexture = nullptr;
  BlendMode batchBlend = BlendMode::Normal;
  Hull hull, local;
  scratch_.clear();
  scratchIdx_.clear();
  const auto flush = [&] {
    if (!scratchIdx_.empty()) {
      for (const Vertex& v : scratch_) {
        hull.add(world.apply({v.x, v.y}));
        local.add({v.x, v.y});
      }
      ctx.drawMesh(batchTexture, scratch_, scratchIdx_, world, batchBlend);
    }
    scratch_.clear();
    scratchIdx_.clear();
  };
  for (std::size_t i = 0; i < slots_.size() && atlas; ++i) {
    const AttachmentData* att = slots_[i].attached;
    if (!att || !att->region) continue;
    const auto page = static_cast<std::size_t>(att->region->page);
    if (page >= pictures.size() || !pictures[page]) continue;
    const SlotData& slot = data_->slots()[i];
    const Color4B s = slots_[i].color, a = att->color;
    const Color4B color{multiply(s.r, a.r, tint.r), multiply(s.g, a.g, tint.g),
                        multiply(s.b, a.b, tint.b), multiply(s.a, a.a, opacity)};
    if (color.a == 0) continue;
    const Texture* texture = pictures[page].get();
    if (texture != batchTexture || slot.blend != batchBlend) flush();
    batchTexture = texture;
    batchBlend = slot.blend;
    skel::appendAttachment(*att, pageSize(atlas->pages()[page], *texture),
                           bones_[static_cast<std::size_t>(slot.bone)].world, color, quads_[i],
                           scratch_, scratchIdx_);
  }
  flush();
  drawnValid_ = !local.empty();
  if (drawnValid_) {
    drawnLocal_ = Rect(local.minX, local.minY, local.maxX - local.minX, local.maxY - local.minY);
  }
  if (!ctx.recording()) return;
  const Size size = getContentSize();
  const Vec2 anchor = getAnchorPoint();
  const Vec2 position = world.apply({anchor.x * size.width, anchor.y * size.height});
  const Rect bounds =
      hull.empty() ? Rect(position.x, position.y, 0, 0)
                   : Rect(hull.minX, hull.minY, hull.maxX - hull.minX, hull.maxY - hull.minY);
  ctx.record(DrawRecord{kindName(), data_->sourceName(), position, bounds, opacity, getTag()});
}

}  // namespace eng
