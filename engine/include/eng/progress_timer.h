/// @file progress_timer.h A bar-type progress indicator: shows a part of a sprite's picture.
/// midpoint is where the bar grows from (0..1 on each axis); barChangeRate says which axes grow
/// (1, 0) = horizontally only. At 100 % the whole picture shows; at 0 % nothing.
#pragma once

#include <memory>

#include "eng/sprite.h"

namespace eng {

class ProgressTimer : public Node {
 public:
  static std::shared_ptr<ProgressTimer> create(std::shared_ptr<Sprite> sprite);
  const char* kindName() const override { return "progress"; }
  void setMidpoint(Vec2 m) { midpoint_ = m; }
  Vec2 getMidpoint() const { return midpoint_; }
  void setBarChangeRate(Vec2 r) { rate_ = r; }
  Vec2 getBarChangeRate() const { return rate_; }
  /// 0..100, clamped.
  void setPercentage(float p);
  float getPercentage() const { return percentage_; }
  Sprite* getSprite() const { return sprite_.get(); }
  void draw(DrawContext& ctx, const Affine& world, std::uint8_t opacity) override;

 protected:
  ProgressTimer() = default;

 private:
  std::shared_ptr<Sprite> sprite_;
  Vec2 midpoint_{0, 0};
  Vec2 rate_{1, 0};
  float percentage_ = 0;
};

}  // namespace eng
