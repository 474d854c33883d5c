/// @file view.cpp Show-all scaling: one scale for both axes, the design area centred.
#include "eng/view.h"

#include <algorithm>

namespace eng {

void View::setFrameSize(Size pixels) {
  frame_ = pixels;
  recompute();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
  design_ = Size(width, height);
  recompute();
}

void View::recompute() {
  if (design_.width <= 0 || design_.height <= 0 || frame_.width <= 0 || frame_.height <= 0) {
    // A minimised (0 x 0) window or a nonsense design size: scale 1 keeps conversions finite.
    scale_ = 1;
    offset_ = Vec2{};
    return;
  }
  scale_ = std::min(frame_.width / design_.width, frame_.height / design_.height);
  offset_ = Vec2{(frame_.width - design_.width * scale_) / 2,
                 (frame_.height - design_.height * scale_) / 2};
}

Rect View::getViewportRect() const {
  return {offset_.x, offset_.y, design_.width * scale_, design_.height * scale_};
}

Vec2 View::windowToDesign(Vec2 pixel) const {
  return {(pixel.x - offset_.x) / scale_, design_.height - (pixel.y - offset_.y) / scale_};
}

Vec2 View::designToWindow(Vec2 design) const {
  return designToWindowTransform().apply(design);
}

Affine View::designToWindowTransform() const {
  // Window pixels have y down from the top-left; design units have y up from the bottom-left.
  return {scale_, 0, 0, -scale_, offset_.x, offset_.y + design_.height * scale_};
}

}  // namespace eng
