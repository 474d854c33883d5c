/// @file progress_timer.cpp Bar-type progress: the shown part of the picture is centred on the
/// midpoint and, on each axis that changes (rate 1), as long as the percentage says; an axis
/// that does not change (rate 0) shows whole. The part is pushed back inside the picture, so a
/// midpoint at an edge makes the bar grow from that edge.
#include "eng/progress_timer.h"

#include <algorithm>
#include <cmath>

#include "draw_walk.h"

namespace eng {
namespace {

struct Span {
  float lo, hi;
};

/// The shown part of one axis, as fractions 0..1.
Span barSpan(float midpoint, float rate, float alpha) {
  const float half = (alpha * rate + (1.0f - rate)) / 2.0f;
  Span s{midpoint - half, midpoint + half};
  if (s.lo < 0) {
    s.hi -= s.lo;
    s.lo = 0;
  }
  if (s.hi > 1) {
    s.lo -= s.hi - 1;
    s.hi = 1;
  }
  return {std::clamp(s.lo, 0.0f, 1.0f), std::clamp(s.hi, 0.0f, 1.0f)};
}

}  // namespace

std::shared_ptr<ProgressTimer> ProgressTimer::create(std::shared_ptr<Sprite> sprite) {
  auto timer = std::shared_ptr<ProgressTimer>(new ProgressTimer());
  timer->setAnchorPoint({0.5f, 0.5f});
  if (sprite) timer->setContentSize(sprite->getContentSize());
  timer->sprite_ = std::move(sprite);
  return timer;
}

void ProgressTimer::setPercentage(float p) {
  percentage_ = std::isfinite(p) ? std::clamp(p, 0.0f, 100.0f) : 0.0f;
}

void ProgressTimer::draw(DrawContext& ctx, const Affine& world, std::uint8_t opacity) {
  if (!sprite_ || !sprite_->getTexture()) return;
  const float alpha = percentage_ / 100.0f;
  const Vec2 rate{std::clamp(rate_.x, 0.0f, 1.0f), std::clamp(rate_.y, 0.0f, 1.0f)};
  const Span x = barSpan(std::clamp(midpoint_.x, 0.0f, 1.0f), rate.x, alpha);
  const Span y = barSpan(std::clamp(midpoint_.y, 0.0f, 1.0f), rate.y, alpha);
  const Size size = getContentSize();
  const Rect local(x.lo * size.width, y.lo * size.height, (x.hi - x.lo) * size.width,
                   (y.hi - y.lo) * size.height);
  // Texture rows run top to bottom; a mirrored picture shows the mirrored columns.
  const Rect& tr = sprite_->getTextureRect();
  const float u0 = sprite_->isFlippedX() ? 1.0f - x.hi : x.lo;
  const Rect part(tr.minX() + u0 * tr.size.width, tr.minY() + (1.0f - y.hi) * tr.size.height,
                  (x.hi - x.lo) * tr.size.width, (y.hi - y.lo) * tr.size.height);
  const Color3B c = sprite_->getDisplayedColor();
  const std::uint8_t a = static_cast<std::uint8_t>(opacity * sprite_->getOpacity() / 255);
  if (a > 0 && percentage_ > 0) {
    ctx.drawQuad(sprite_->getTexture(), part, local, world, {c.r, c.g, c.b, a},
                 sprite_->getBlendMode(), sprite_->isFlippedX());
  }
  // The recorded box is the part shown, so a reader can tell how full the bar is.
  recordDraw(ctx, *this, world, a, sprite_->getFileName(), local);
}

}  // namespace eng
