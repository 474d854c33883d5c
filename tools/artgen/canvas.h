/// @file canvas.h An ARGB drawing surface with its Cairo context, and the ways out of it
/// (PNG file, PNG bytes, JPEG file).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

class Canvas {
 public:
  /// A fully transparent w x h picture.
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return w_; }
  int height() const { return h_; }

  /// Writes the picture; false when the file cannot be written.
  bool savePng(const std::string& path) const;
  bool saveJpeg(const std::string& path, int quality = 90) const;
  std::vector<std::uint8_t> pngBytes() const;

 private:
  int w_, h_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace artgen
