/*
 * Works out how light or dark colours look, both as they are and to a deuteranope. Bytes are
 * turned into linear light first, because the simulation matrix and the luminance weights apply to
 * linear values; lightness and contrast then come from luminance. regionStats() measures pixels
 * and simulateDeuteranopia() rewrites them, and both strip the premultiplied alpha before
 * converting.
 */
#include "artgen/colour_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen::colour {

namespace {

// Reorders v. With an even count it takes the upper of the two middle values, so four values give
// the third smallest; an empty list gives 0.
double median(std::vector<double>& v) {
  if (v.empty()) return 0;
  const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
  std::nth_element(v.begin(), mid, v.end());
  return *mid;
}

std::uint32_t* row(cairo_surface_t* s, int y) {
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  return reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
}

// Premultiplied ARGB back to straight sRGB bytes.
std::array<std::uint8_t, 3> straight(std::uint32_t p) {
  // Alpha must not be 0, as it is the divisor below; both callers skip such pixels. A channel of
  // 64 under alpha 128 becomes 64 * 255 / 128 = 127.
  const std::uint32_t a = p >> 24;
  std::array<std::uint8_t, 3> c{};
  for (int k = 0; k < 3; ++k) {
    const std::uint32_t v = (p >> (16 - 8 * k)) & 0xff;
    c[static_cast<std::size_t>(k)] =
        static_cast<std::uint8_t>(std::min<std::uint32_t>(255, v * 255 / a));
  }
  return c;
}

}  // namespace

double srgbToLinear(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double linearToSrgb(double v) {
  v = std::clamp(v, 0.0, 1.0);
  return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

Linear toLinear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return {srgbToLinear(r / 255.0), srgbToLinear(g / 255.0), srgbToLinear(b / 255.0)};
}

Linear deuteranope(const Linear& c) {
  // Each row adds up to about 1, so greys stay as they are. Pure blue would give a red of -0.228,
  // which is why the result is clamped.
  static constexpr double m[3][3] = {{0.367322, 0.860646, -0.227968},
                                     {0.280085, 0.672501, 0.047413},
                                     {-0.011820, 0.042940, 0.968881}};
  Linear out{};
  for (std::size_t k = 0; k < 3; ++k)
    out[k] = std::clamp(m[k][0] * c[0] + m[k][1] * c[1] + m[k][2] * c[2], 0.0, 1.0);
  return out;
}

double luminance(const Linear& c) {
  return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}

double lightness(double y) {
  // The cube root and the straight line used near black meet at L* = 8.
  const double f = y > 216.0 / 24389 ? std::cbrt(y) : (24389.0 / 27 * y + 16) / 116;
  return 116 * f - 16;
}

double contrastRatio(double y1, double y2) {
  return (std::max(y1, y2) + 0.05) / (std::min(y1, y2) + 0.05);
}

RegionStats regionStats(cairo_surface_t* surface, int x, int y, int w, int h) {
  cairo_surface_flush(surface);
  const int sw = cairo_image_surface_get_width(surface);
  const int sh = cairo_image_surface_get_height(surface);
  std::vector<double> l, dl, lum;
  // The rectangle is cut to the surface; if nothing is left of it, the count and the medians are
  // 0.
  for (int j = std::max(0, y); j < std::min(sh, y + h); ++j) {
    const std::uint32_t* px = row(surface, j);
    for (int i = std::max(0, x); i < std::min(sw, x + w); ++i) {
      if ((px[i] >> 24) <= 250) continue;
      const auto s = straight(px[i]);
      const Linear c = toLinear(s[0], s[1], s[2]);
      lum.push_back(luminance(c));
      l.push_back(lightness(lum.back()));
      dl.push_back(lightness(luminance(deuteranope(c))));
    }
  }
  RegionStats out;
  out.pixels = static_cast<int>(l.size());
  out.lightness = median(l);
  out.deutanLightness = median(dl);
  out.luminance = median(lum);
  return out;
}

void simulateDeuteranopia(cairo_surface_t* surface) {
  std::array<double, 256> lin{};
  for (std::size_t i = 0; i < lin.size(); ++i) lin[i] = srgbToLinear(static_cast<double>(i) / 255);
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  for (int y = 0; y < h; ++y) {
    std::uint32_t* px = row(surface, y);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t a = px[x] >> 24;
      if (a == 0) continue;
      // Premultiplied: undo the alpha, recolour, redo it.
      const auto s = straight(px[x]);
      const Linear d = deuteranope({lin[s[0]], lin[s[1]], lin[s[2]]});
      std::uint32_t out = a << 24;
      for (std::size_t k = 0; k < 3; ++k) {
        const auto v = static_cast<std::uint32_t>(std::lround(linearToSrgb(d[k]) * 255));
        // Rounds down, so no channel exceeds alpha, as premultiplied pixels require: 200 under
        // alpha 128 is stored as 100.
        out |= (v * a / 255) << (16 - 8 * static_cast<int>(k));
      }
      px[x] = out;
    }
  }
  // Cairo has to be told that the pixels were changed directly, not through a context.
  cairo_surface_mark_dirty(surface);
}

}  // namespace artgen::colour
