/// @file view.h The window's view: design resolution, show-all scaling, point conversion.
/// Show all: scale = min(frame width / design width, frame height / design height) on both axes;
/// the design area is centred and the left-over band is split equally on its two sides.
#pragma once

#include <string>

#include "eng/types.h"

namespace eng {

enum class ResolutionPolicy { ShowAll };

/// Surface bit depths the application asks for before the view exists.
struct GLContextAttrs {
  int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

class View {
 public:
  explicit View(std::string title = "Tarvelmont") : title_(std::move(title)) {}
  const std::string& getTitle() const { return title_; }
  /// The window's drawable size in pixels (set by the back end).
  void setFrameSize(Size pixels);
  Size getFrameSize() const { return frame_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size getDesignResolutionSize() const { return design_; }
  float getScaleX() const { return scale_; }
  float getScaleY() const { return scale_; }
  /// The design area inside the window, in pixels with origin top-left.
  Rect getViewportRect() const;
  /// Window pixel (origin top-left, y down) -> design point (origin bottom-left, y up).
  Vec2 windowToDesign(Vec2 pixel) const;
  Vec2 designToWindow(Vec2 design) const;
  /// The transform designToWindow as an affine map.
  Affine designToWindowTransform() const;

  static void setGLContextAttrs(const GLContextAttrs& a) { attrs_ = a; }
  static GLContextAttrs getGLContextAttrs() { return attrs_; }

 private:
  void recompute();
  std::string title_;
  Size frame_{1280, 768};
  Size design_{1280, 768};
  float scale_ = 1;
  Vec2 offset_;  // pixels, left and top band
  static inline GLContextAttrs attrs_{};
};

}  // namespace eng
