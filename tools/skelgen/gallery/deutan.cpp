/// @file deutan.cpp Deuteranopia simulation.
#include "gallery/deutan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace skelgen {

namespace {

// Recolours a 32-bit ARGB surface in place. Each visible pixel is un-premultiplied, taken to
// linear light through a table, mixed by a 3 x 3 matrix, and then encoded and premultiplied again.
// Alpha is left unchanged.
double toLinear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double toSrgb(double c) {
  // The matrix can leave the range: pure blue gives a red of -0.228, which becomes 0.
  c = std::clamp(c, 0.0, 1.0);
  return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

}  // namespace

void simulateDeuteranopia(cairo_surface_t* image) {
  static constexpr double m[3][3] = {{0.367322, 0.860646, -0.227968},
                                     {0.280085, 0.672501, 0.047413},
                                     {-0.011820, 0.042940, 0.968881}};
  std::array<double, 256> lin{};
  for (int i = 0; i < 256; ++i) lin[i] = toLinear(i / 255.0);
  // Cairo needs this flush before direct pixel access, and mark_dirty afterwards.
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      // Also avoids dividing by a zero alpha below.
      if (a == 0) continue;
      // Premultiplied; un-premultiply, convert, premultiply again.
      double c[3];
      for (int k = 0; k < 3; ++k) {
        const std::uint32_t v = (p >> (16 - 8 * k)) & 0xff;
        // With alpha 128, a stored 64 becomes 64 * 255 / 128 = 127. The minimum keeps the index
        // inside the table.
        c[k] = lin[std::min<std::uint32_t>(255, v * 255 / a)];
      }
      std::uint32_t out = a << 24;
      for (int k = 0; k < 3; ++k) {
        const double v = m[k][0] * c[0] + m[k][1] * c[1] + m[k][2] * c[2];
        const auto b = static_cast<std::uint32_t>(std::lround(toSrgb(v) * 255.0 * a / 255.0));
        out |= std::min<std::uint32_t>(b, 255) << (16 - 8 * k);
      }
      row[x] = out;
    }
  }
  cairo_surface_mark_dirty(image);
}

}  // namespace skelgen
