/*
 * Draws battle and menu effects, mostly as translucent layers, so the order of the calls decides
 * what covers what. Where shapes are scattered, the random generator has a fixed seed, which makes
 * each run give the same picture. A fill leaves its path on the context so that an outline can
 * reuse it, and cairo_new_path() clears it before the next shape.
 */
#include "artgen/effects.h"

#include <cmath>

#include "artgen/palette.h"
#include "artgen/rng.h"
#include "artgen/shapes.h"

namespace artgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

// An irregular blob: radius r with a wobble that depends on the seed.
void pathBlob(cairo_t* cr, double cx, double cy, double r, Rng& rng, int lobes) {
  cairo_new_path(cr);
  // Two points per lobe, with long and short radii in turn. The radius array holds 32, so lobes
  // may be at most 16; the splatter uses 7.
  const int n = lobes * 2;
  double radius[32];
  for (int i = 0; i < n; ++i) radius[i] = r * (i % 2 ? rng.range(0.55, 0.8) : rng.range(0.9, 1.2));
  for (int i = 0; i <= n; ++i) {
    const int k = i % n;
    const double a = k * 2 * kPi / n;
    const double x = cx + radius[k] * std::cos(a), y = cy + radius[k] * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      const double am = (k - 0.5) * 2 * kPi / n;
      // 0.62 of the sum is more than the mean of the two radii, which makes the edge bulge: 10 and
      // 7 give 10.5, not 8.5.
      const double rm = (radius[k] + radius[(k + n - 1) % n]) * 0.62;
      cairo_curve_to(cr, cx + rm * std::cos(am - 0.2), cy + rm * std::sin(am - 0.2),
                     cx + rm * std::cos(am + 0.2), cy + rm * std::sin(am + 0.2), x, y);
    }
  }
  cairo_close_path(cr);
}
}  // namespace

void drawSplatter(cairo_t* cr, int w, int h, int frame) {
  // Growing over frames 0..2, thinning and fading in frame 3. The same seed keeps the
  // droplets flying along the same lines from frame to frame.
  static constexpr double kGrow[] = {0.42, 0.7, 0.92, 1.0};
  static constexpr double kAlpha[] = {1.0, 1.0, 0.9, 0.5};
  const double cx = w / 2.0, cy = h / 2.0, g = kGrow[frame & 3], a = kAlpha[frame & 3];
  // Deep red, dark: to a deuteranope it stays far darker than the spitter's pale yellow goo.
  const Rgb light = hex(0xc8202c), dark = hex(0x5a0a1e);
  // Drawn into a group so that the fade applies once to the finished splat; fading shape by shape
  // would let the overlaps show through.
  cairo_push_group(cr);
  Rng rng(77);
  for (int i = 0; i < 9; ++i) {
    // At w = 96 the distance runs from 8.2 to 17.2 in frame 0 and from 19.4 to 41 in frame 3. A
    // droplet must take its three random numbers in the same order in every frame, or the lines of
    // flight would no longer match.
    const double ang = rng.range(0, 2 * kPi), dist = rng.range(0.45, 0.95) * w * 0.45 * g;
    const double r = rng.range(2.5, 6.0) * (frame == 3 ? 0.7 : 1.0);
    pathCircle(cr, cx + dist * std::cos(ang), cy + dist * std::sin(ang), r);
    fillLit(cr, Box{cx - w / 2.0, cy - h / 2.0, double(w), double(h)}, light, dark);
    outline(cr, pal::kInk, 1.5);
    cairo_new_path(cr);
  }
  // A generator of its own, so changing the number of droplets leaves the core's outline alone.
  // Frame 3 has another seed and so another outline.
  Rng core(frame == 3 ? 12 : 11);
  pathBlob(cr, cx, cy, w * 0.27 * g, core, 7);
  fillRadial(cr, cx - 4, cy - 4, w * 0.3 * g, light, dark);
  outline(cr, pal::kInk, 2);
  cairo_new_path(cr);
  if (frame < 3) {
    pathEllipse(cr, cx - w * 0.08 * g, cy - w * 0.09 * g, w * 0.07 * g, w * 0.04 * g);
    fillSolid(cr, pal::kWhite, 0.55);
    cairo_new_path(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, a);
}

void drawImpactStar(cairo_t* cr, int w, int h, int) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0;
  glow(cr, cx, cy, r, hex(0xffd060), 0.85);
  pathStar(cr, cx, cy, r * 0.95, r * 0.32, 8, -90);
  fillRadial(cr, cx, cy, r * 0.9, pal::kWhite, hex(0xffa41e));
  outline(cr, hex(0x8a3a08), 1.5);
  cairo_new_path(cr);
  // Turned by 22.5 degrees, half the 45 between eight points, so its tips fall between those of
  // the larger star.
  pathStar(cr, cx, cy, r * 0.55, r * 0.22, 8, -67.5);
  fillRadial(cr, cx, cy, r * 0.55, pal::kWhite, hex(0xfff2a0));
  cairo_new_path(cr);
}

// Draws nothing, so the picture stays as transparent as the canvas starts out.
void drawPlaceholder(cairo_t*, int, int, int) {}

void drawScanBand(cairo_t* cr, int w, int h, int) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
  const Rgb c = hex(0x9fe8ff);
  // Pairs of offset and alpha, symmetrical about the middle: at w = 64 the band peaks at 0.42 at x
  // = 32 and fades to nothing at both edges.
  const double stops[][2] = {{0, 0},      {0.3, 0.08}, {0.46, 0.3}, {0.5, 0.42},
                             {0.54, 0.3}, {0.7, 0.08}, {1, 0}};
  for (const auto& s : stops) cairo_pattern_add_color_stop_rgba(p, s[0], c.r, c.g, c.b, s[1]);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void drawLevelGlow(cairo_t* cr, int w, int h, int) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0;
  glow(cr, cx, cy, r, hex(0xffc850), 0.75);
  pathCircle(cr, cx, cy, r * 0.62);
  outline(cr, hex(0xfff0b0), r * 0.08, 0.6);
  cairo_new_path(cr);
  glow(cr, cx, cy, r * 0.5, hex(0xfff4c8), 0.5);
}

void drawBossBeam(cairo_t* cr, int w, int h, int) {
  // Anchored at its bottom centre on the boss icon; rises to the portrait above.
  const double cx = w / 2.0;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, h, 0, 0);
  const Rgb c = hex(0xc070ff);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.75);
  cairo_pattern_add_color_stop_rgba(p, 0.7, c.r, c.g, c.b, 0.3);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  pathPolygon(cr, {cx - w * 0.18, double(h), cx + w * 0.18, double(h), cx + w * 0.48, 0.0,
                   cx - w * 0.48, 0.0});
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  pathEllipse(cr, cx, h - 8, w * 0.3, 7);
  outline(cr, hex(0xe8c0ff), 3, 0.7);
  cairo_new_path(cr);
  Rng rng(5);
  for (int i = 0; i < 7; ++i) {
    const double y = rng.range(10, h - 20);
    // The spread follows the beam, which widens upwards: at w = 120 and h = 110 a spark strays up
    // to 47 from the centre at y = 10, but only 21 at y = 90.
    glow(cr, cx + rng.range(-0.3, 0.3) * w * (1 - y / h + 0.4), y, rng.range(3, 6), pal::kWhite,
         0.8);
  }
}

void drawButtonHighlight(cairo_t* cr, int w, int h, int) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0;
  glow(cr, cx, cy, r, hex(0x7ff4ff), 0.9);
  pathCircle(cr, cx, cy, r * 0.78);
  outline(cr, pal::kWhite, 3, 0.7);
  cairo_new_path(cr);
}

void drawPurchaseFlash(cairo_t* cr, int w, int h, int) {
  Box b{3, 3, w - 6.0, h - 6.0};
  pathRoundRect(cr, b, 16);
  fillRadial(cr, w / 2.0, h * 0.4, h * 0.7, pal::kWhite, hex(0x9ff6ff), 0.7, 0.35);
  outline(cr, pal::kWhite, 5, 0.9);
  cairo_new_path(cr);
}

void drawWordPlate(cairo_t* cr, int w, int h, int) {
  Box b{6, 6, w - 12.0, h - 12.0};
  dropShadow(
      cr, [&] { pathRoundRect(cr, b, b.h / 2); }, 2, 3, 4, 0.45);
  pathRoundRect(cr, b, b.h / 2);
  fillV(cr, b.y, b.bottom(), hex(0x1e3a66), hex(0x0a142a));
  outline(cr, pal::kInk, 3);
  // The radius shrinks by the same 3 as the box, so the ring keeps an even distance round the
  // ends: at h = 64 the radius goes from 26 to 23.
  pathRoundRect(cr, b.inset(3), b.h / 2 - 3);
  outline(cr, pal::kCyan, 2, 0.7);
  pathRoundRect(cr, b.inset(3), b.h / 2 - 3);
  gloss(cr, b.y, b.cy(), 0.18);
}

}  // namespace artgen
