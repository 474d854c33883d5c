/*
 * Paints parts of a background with cairo, then adjusts finished pixels. Noise runs from hash()
 * through lattice() and at() to fbm(), and pathRidge() turns it into an outline that the caller
 * still has to fill, while the trees and the rock colour themselves. Grain and vignette share
 * forEachPixel(), which scales what is already on the surface, so they belong after the painting.
 */
#include "artgen/paint.h"

#include <algorithm>
#include <cmath>

#include "artgen/palette.h"
#include "artgen/shapes.h"

namespace artgen {

namespace {
// The slope is 0 at both t = 0 and t = 1, so neighbouring noise cells join without a crease.
double smooth(double t) {
  return t * t * (3 - 2 * t);
}

std::uint32_t hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

// Expects 32-bit pixels with alpha in the top byte and premultiplied colour. The factor from f
// scales the three colour channels and leaves alpha alone; with alpha 128, a channel of 120 times
// 1.2 is held at 128.
template <typename F>
void forEachPixel(cairo_surface_t* surface, F f) {
  // Pending drawing must reach the pixel memory before it is accessed directly.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    auto* px = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const double k = f(x, y, w, h);
      std::uint32_t out = px[x] & 0xff000000u;
      const std::uint32_t a = px[x] >> 24;
      for (int shift = 0; shift <= 16; shift += 8) {
        const double v = ((px[x] >> shift) & 0xff) * k;
        out |= static_cast<std::uint32_t>(std::clamp(v, 0.0, double(a))) << shift;
      }
      px[x] = out;
    }
  }
  cairo_surface_mark_dirty(surface);
}
}  // namespace

double ValueNoise::lattice(int x, int y) const {
  const std::uint32_t h = hash(static_cast<std::uint32_t>(x) * 374761393u +
                               static_cast<std::uint32_t>(y) * 668265263u + seed_ * 2246822519u);
  return (h & 0xffffff) / double(0xffffff);
}

double ValueNoise::at(double x, double y) const {
  // floor() instead of a plain cast keeps negative coordinates continuous: x = -0.3 lies in cell
  // -1 at fraction 0.7.
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const double tx = smooth(x - fx), ty = smooth(y - fy);
  const double a = lattice(ix, iy), b = lattice(ix + 1, iy);
  const double c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double ValueNoise::fbm(double x, double y, int octaves) const {
  double sum = 0, amp = 0.5, norm = 0, f = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * at(x * f + i * 17.3, y * f - i * 9.1);
    norm += amp;
    amp *= 0.5;
    f *= 2.03;
  }
  // Dividing by the summed weights (0.9375 for four octaves) keeps the result in 0..1; at least
  // one octave is needed.
  return sum / norm;
}

void pathRidge(cairo_t* cr, const ValueNoise& noise, double x0, double x1, double baseY,
               double amplitude, double featureWidth, double bottomY) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, bottomY);
  for (double x = x0; x <= x1 + 0.01; x += 2) {
    // A fixed noise row gives a 1D profile in -1..1; positive n lifts the ridge, since y points
    // down.
    const double n = noise.fbm(x / featureWidth, 0.5, 4) * 2 - 1;
    cairo_line_to(cr, x, baseY - n * amplitude);
  }
  cairo_line_to(cr, x1, bottomY);
  cairo_close_path(cr);
}

void pineTree(cairo_t* cr, double x, double groundY, double height, Rgb colour) {
  const double w = height * 0.42;
  cairo_new_path(cr);
  // For height 100 the tiers span 100 to 50, 78 to 34 and 56 to 18 above the ground; they overlap,
  // wind the same way and fill as one solid shape.
  for (int tier = 0; tier < 3; ++tier) {
    const double top = groundY - height + tier * height * 0.22;
    const double bottom = groundY - height * 0.18 - (2 - tier) * height * 0.16;
    const double half = w * (0.45 + tier * 0.28) / 2;
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + half, bottom);
    cairo_line_to(cr, x - half, bottom);
    cairo_close_path(cr);
  }
  cairo_rectangle(cr, x - height * 0.03, groundY - height * 0.2, height * 0.06, height * 0.2);
  setRgb(cr, colour);
  cairo_fill(cr);
}

// Takes 13 numbers from rng, one for the trunk and three per branch; changing that count shifts
// whatever is drawn later from the same generator.
void deadTree(cairo_t* cr, Rng& rng, double x, double groundY, double height, Rgb colour) {
  setRgb(cr, colour);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Trunk, then a few crooked branches that fork once.
  cairo_new_path(cr);
  cairo_move_to(cr, x, groundY);
  cairo_line_to(cr, x + rng.range(-3, 3), groundY - height);
  cairo_set_line_width(cr, height * 0.07);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    const double y = groundY - height * rng.range(0.45, 0.95);
    const double dir = (i % 2) ? 1 : -1;
    const double len = height * rng.range(0.25, 0.45);
    const double ex = x + dir * len, ey = y - len * rng.range(0.3, 0.8);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    cairo_move_to(cr, (x + ex) / 2 + dir * len * 0.1, (y + ey) / 2);
    cairo_line_to(cr, (x + ex) / 2 + dir * len * 0.25, ey - len * 0.4);
    cairo_set_line_width(cr, height * 0.03);
    cairo_stroke(cr);
  }
}

void rock(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r, cy);
  cairo_curve_to(cr, cx - r, cy - r * 0.9, cx + r * 0.6, cy - r * 1.0, cx + r, cy - r * 0.1);
  cairo_curve_to(cr, cx + r * 1.1, cy + r * 0.3, cx + r * 0.6, cy + r * 0.45, cx, cy + r * 0.45);
  cairo_curve_to(cr, cx - r * 0.6, cy + r * 0.45, cx - r * 1.05, cy + r * 0.3, cx - r, cy);
  cairo_close_path(cr);
  fillLit(cr, Box{cx - r, cy - r, 2 * r, 1.4 * r}, lighter(colour, 0.25), darker(colour, 0.45));
  outline(cr, darker(colour, 0.7), std::max(1.0, r * 0.12), 0.8);
  cairo_new_path(cr);
}

void addGrain(cairo_surface_t* surface, double strength, std::uint32_t seed) {
  forEachPixel(surface, [&](int x, int y, int w, int) {
    const std::uint32_t h = hash(static_cast<std::uint32_t>(y * w + x) ^ (seed * 0x9e3779b9u));
    // Strength 0.1 gives factors from 0.95 to 1.05, the same for all three channels, so brightness
    // varies rather than hue.
    return 1 + strength * (((h & 0xffff) / 65535.0) - 0.5);
  });
}

void addVignette(cairo_surface_t* surface, double strength) {
  forEachPixel(surface, [&](int x, int y, int w, int h) {
    const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
    // d is 1 in the corner and 0.5 at the middle of an edge, where squaring leaves a loss of only
    // a quarter of strength.
    const double d = std::min(1.0, (dx * dx + dy * dy) / 2);
    return 1 - strength * d * d;
  });
}

}  // namespace artgen
