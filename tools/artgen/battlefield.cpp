// The battle backgrounds. They are drawn in design units (1280 x 768, y measured up from the
// bottom as the game does) and scaled down to the picture, which the game shows at scale 2.
#include <cmath>

#include "artgen/backgrounds.h"
#include "artgen/paint.h"
#include "artgen/palette.h"
#include "artgen/rng.h"
#include "artgen/shapes.h"

namespace artgen {

namespace {

constexpr double kH = 768;
double Y(double yUp) {
  return kH - yUp;
}

// The field: cells at x = 30 + 60 col + 10 row, y = 270 + 16 row; 21 columns, 6 rows.
constexpr int kCols = 21, kRows = 6;
double cellX(int c, int r) {
  return 30 + 60 * c + 10 * r;
}
double cellY(int r) {
  return 270 + 16 * r;
}

struct Scene {
  Rgb sky[4];  // top .. horizon
  Rgb mountainsLeft, mountainsRight, hillsLeft, hillsRight, treesLeft, treesRight;
  Rgb groundLeft, groundRight, fieldLeft, fieldRight, lip, foreground;
  Rgb haze;  // the gate's glow on the right
  bool night;
};

constexpr Scene kDusk{{hex(0x1b2a5a), hex(0x3c5290), hex(0xc98a7a), hex(0xf0b47c)},
                      hex(0x8a7fa6),
                      hex(0x6c4f80),
                      hex(0x4e6e62),
                      hex(0x4c3c56),
                      hex(0x284638),
                      hex(0x2c2030),
                      hex(0x62803e),
                      hex(0x7a6a74),
                      hex(0x79964a),
                      hex(0x867a7c),
                      hex(0x4a3424),
                      hex(0x221a1c),
                      hex(0x9a50b8),
                      false};
// At night the sky is dark but the ground the units stand on is moonlit stone, light enough
// that a unit's dark outline keeps 3:1 luminance contrast against it.
constexpr Scene kNight{{hex(0x050818), hex(0x0e1736), hex(0x1e2a56), hex(0x34406e)},
                       hex(0x26335a),
                       hex(0x2a2446),
                       hex(0x1c2a3e),
                       hex(0x221c32),
                       hex(0x0e1820),
                       hex(0x140e1a),
                       hex(0x6a7c86),
                       hex(0x747090),
                       hex(0x7a90a0),
                       hex(0x8a84a0),
                       hex(0x2a2026),
                       hex(0x0e0c12),
                       hex(0x8a40c0),
                       true};

void fillHorizontal(cairo_t* cr, double x0, double x1, Rgb left, Rgb right) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, left.r, left.g, left.b);
  cairo_pattern_add_color_stop_rgb(p, 1, right.r, right.g, right.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void sky(cairo_t* cr, const Scene& s) {
  cairo_rectangle(cr, 0, 0, 1280, kH);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, Y(470));
  const double stops[] = {0, 0.3, 0.72, 1};
  for (int i = 0; i < 4; ++i) {
    cairo_pattern_add_color_stop_rgb(p, stops[i], s.sky[i].r, s.sky[i].g, s.sky[i].b);
  }
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Rng rng(s.night ? 31 : 30);
  if (s.night) {
    // Stars, kept out of the read-out strip at the top.
    for (int i = 0; i < 160; ++i) {
      const double x = rng.range(0, 1280), y = rng.range(500, 768), r = rng.range(0.8, 2.2);
      if (y > 680 && y < 760) continue;
      pathCircle(cr, x, Y(y), r);
      fillSolid(cr, pal::kWhite, rng.range(0.3, 0.9) * (y - 480) / 288);
      cairo_new_path(cr);
    }
    glow(cr, 960, Y(628), 160, hex(0xbcd4ff), 0.35);
    pathCircle(cr, 960, Y(628), 34);
    fillRadial(cr, 950, Y(636), 38, hex(0xfffbf0), hex(0xc8d4f0));
    cairo_new_path(cr);
  } else {
    glow(cr, 360, Y(520), 300, hex(0xffd8a0), 0.55);
    pathCircle(cr, 360, Y(528), 40);
    fillSolid(cr, hex(0xfff2cc), 0.95);
    cairo_new_path(cr);
    // Soft cloud banks below the read-out strip: rows of overlapping puffs.
    for (int i = 0; i < 6; ++i) {
      const double y = rng.range(585, 660), x = rng.range(0, 1280), len = rng.range(160, 300);
      for (double dx = -len / 2; dx <= len / 2; dx += 18) {
        const double r = (1 - std::fabs(dx) / len) * rng.range(16, 26);
        cairo_save(cr);
        cairo_translate(cr, x + dx, Y(y));
        cairo_scale(cr, 2.2, 1);
        glow(cr, 0, 0, r, hex(0xffd6c0), 0.2);
        cairo_restore(cr);
      }
    }
  }
  glow(cr, 1190, Y(500), 330, s.haze, s.night ? 0.35 : 0.45);
}

void landscape(cairo_t* cr, const Scene& s) {
  ValueNoise far(11), mid(12), edge(13);
  pathRidge(cr, far, -10, 1290, Y(530), 46, 170, Y(400));
  fillHorizontal(cr, 0, 1280, s.mountainsLeft, s.mountainsRight);
  pathRidge(cr, mid, -10, 1290, Y(488), 26, 110, Y(400));
  fillHorizontal(cr, 0, 1280, s.hillsLeft, s.hillsRight);
  Rng rng(7);
  for (double x = -10; x < 700; x += rng.range(9, 18)) {
    pineTree(cr, x, Y(470 + rng.range(-6, 10)), rng.range(22, 40), s.treesLeft);
  }
  for (double x = 860; x < 1290; x += rng.range(40, 70)) {
    deadTree(cr, rng, x, Y(468), rng.range(28, 52), s.treesRight);
  }
  // The plateau behind the field, where the base's buildings stand.
  pathRidge(cr, edge, -10, 1290, Y(474), 5, 60, Y(230));
  fillHorizontal(cr, 0, 1280, s.groundLeft, s.groundRight);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, Y(474), 1280, 120);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, Y(474), 0, Y(354));
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.25);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  // Bushes along the back, grass tufts, gravestones on the zombies' side, and cracked,
  // glowing earth around the skull gate.
  for (double x = -10; x < 1290; x += rng.range(30, 60)) {
    const double t = x / 1280;
    const Rgb bush = darker(mix(s.groundLeft, s.groundRight, t), 0.35);
    for (int k = 0; k < 3; ++k) {
      pathCircle(cr, x + k * 7, Y(468 - rng.range(0, 6)), rng.range(6, 10));
      fillSolid(cr, bush, 0.9);
      cairo_new_path(cr);
    }
  }
  for (int i = 0; i < 160; ++i) {
    const double x = rng.range(0, 1280), y = rng.range(362, 462);
    const Rgb c = lighter(mix(s.groundLeft, s.groundRight, x / 1280), 0.2);
    cairo_new_path(cr);
    for (int k = -1; k <= 1; ++k) {
      cairo_move_to(cr, x + k * 2, Y(y));
      cairo_line_to(cr, x + k * 4 + rng.range(-1, 1), Y(y + rng.range(4, 8)));
    }
    setRgb(cr, c, 0.6);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 7; ++i) {
    const double x = rng.range(900, 1140), y = rng.range(380, 456), r = rng.range(8, 12);
    Box stone{x - r, Y(y) - 2.4 * r, 2 * r, 2.4 * r};
    cairo_new_path(cr);
    cairo_arc(cr, x, stone.y + r, r, 3.14159, 0);
    cairo_line_to(cr, stone.right(), stone.bottom());
    cairo_line_to(cr, stone.x, stone.bottom());
    cairo_close_path(cr);
    inked(cr, stone, lighter(s.groundRight, 0.35), darker(s.groundRight, 0.3), 2);
  }
  for (int i = 0; i < 9; ++i) {
    double x = 1200 + rng.range(-20, 20), y = 395 + rng.range(-10, 10);
    cairo_new_path(cr);
    cairo_move_to(cr, x, Y(y));
    for (int k = 0; k < 5; ++k) {
      const double a = (i * 40 + rng.range(-20, 20)) * 3.14159 / 180;
      x += std::cos(a) * rng.range(12, 26);
      y += std::sin(a) * rng.range(3, 10);
      cairo_line_to(cr, x, Y(y));
    }
    setRgb(cr, hex(0xd090ff), s.night ? 0.55 : 0.4);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 26; ++i) {
    const double x = rng.range(0, 1280), y = rng.range(372, 466);
    rock(cr, x, Y(y), rng.range(3, 7), mix(s.groundLeft, s.groundRight, x / 1280));
  }
}

void field(cairo_t* cr, const Scene& s) {
  // Front lip: the field's edge seen from the front.
  const double lipTop = 262, lipBottom = 236;
  pathPolygon(cr, {-10, Y(lipTop), 1290, Y(lipTop), 1290, Y(lipBottom), -10, Y(lipBottom)});
  fillV(cr, Y(lipTop), Y(lipBottom), s.lip, darker(s.lip, 0.4));
  cairo_new_path(cr);
  ValueNoise tile(21);
  for (int r = kRows - 1; r >= 0; --r) {
    for (int c = 0; c < kCols; ++c) {
      const double x = cellX(c, r), y = cellY(r);
      const double t = c / double(kCols - 1);
      Rgb base = mix(s.fieldLeft, s.fieldRight, t * t * (3 - 2 * t));
      base = lighter(base, 0.04 * r);  // further rows take a little haze
      const double n = tile.at(c * 0.7, r * 0.9) - 0.5;
      base = ((c + r) % 2) ? darker(base, 0.07 + 0.05 * n) : lighter(base, 0.03 + 0.05 * n);
      pathPolygon(cr, {x - 35, Y(y - 8), x + 25, Y(y - 8), x + 35, Y(y + 8), x - 25, Y(y + 8)});
      fillV(cr, Y(y + 8), Y(y - 8), lighter(base, 0.06), base);
      outline(cr, darker(base, 0.35), 1.2, 0.35);
      cairo_new_path(cr);
    }
  }
  // Grass fringe along the back edge, stones along the lip.
  Rng rng(3);
  for (double x = 55; x < 1310; x += rng.range(3, 7)) {
    const double t = std::min(1.0, x / 1280);
    const double y = 358 + rng.range(-1, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 5 * (358 - y) / 8, Y(y));
    cairo_line_to(cr, x + rng.range(-3, 3), Y(y + rng.range(4, 10)));
    setRgb(cr, darker(mix(s.fieldLeft, s.fieldRight, t), 0.25), 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  for (double x = 0; x < 1262; x += rng.range(18, 40)) {
    rock(cr, x, Y(rng.range(240, 256)), rng.range(4, 8), darker(s.lip, 0.1));
  }
}

void foreground(cairo_t* cr, const Scene& s) {
  cairo_rectangle(cr, 0, Y(236), 1280, 236);
  fillV(cr, Y(236), kH, s.foreground, darker(s.foreground, 0.6));
  cairo_new_path(cr);
  Rng rng(9);
  for (int i = 0; i < 40; ++i) {
    const double x = rng.range(0, 1280), y = rng.range(30, 225);
    rock(cr, x, Y(y), rng.range(4, 10) * (1 - y / 400), lighter(s.foreground, 0.12));
  }
}

void lights(cairo_t* cr, const Scene& s) {
  if (!s.night) return;
  // Torches between the command posts, an eerie fire by the skull gate.
  for (double x : {140.0, 390.0, 660.0}) {
    const double foot = 392, top = 440;
    glow(cr, x, Y(top), 110, hex(0xffa040), 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, x, Y(foot));
    cairo_line_to(cr, x, Y(top));
    setRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setRgb(cr, hex(0x6a4424));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 7, Y(top));
    cairo_curve_to(cr, x - 8, Y(top + 10), x - 2, Y(top + 14), x, Y(top + 24));
    cairo_curve_to(cr, x + 3, Y(top + 14), x + 9, Y(top + 10), x + 7, Y(top));
    cairo_close_path(cr);
    fillV(cr, Y(top + 24), Y(top), hex(0xfff2a0), hex(0xff7a1a));
    cairo_new_path(cr);
  }
  glow(cr, 1200, Y(400), 150, hex(0xb060ff), 0.4);
}

// The way out of the underworld behind the skull's open jaws: a pale, bright light rather than
// a dark void, so soldiers fighting at the gate and zombies walking out of it stand out as
// silhouettes.
void portal(cairo_t* cr, const Scene& s) {
  cairo_save(cr);
  cairo_translate(cr, 1205, Y(380));
  cairo_scale(cr, 1, 1.25);
  glow(cr, 0, 0, 125, s.night ? hex(0xd8c0ff) : hex(0xe8d0ff), 0.9);
  glow(cr, 0, 0, 70, hex(0xf6eeff), 0.8);
  cairo_restore(cr);
}

}  // namespace

void drawBattlefield(cairo_t* cr, int w, int h, int night) {
  const Scene& s = night ? kNight : kDusk;
  cairo_save(cr);
  cairo_scale(cr, w / 1280.0, h / kH);
  sky(cr, s);
  landscape(cr, s);
  foreground(cr, s);
  field(cr, s);
  lights(cr, s);
  portal(cr, s);
  cairo_restore(cr);
  addGrain(cairo_get_target(cr), 0.06, night ? 2 : 1);
  addVignette(cairo_get_target(cr), 0.35);
}

}  // namespace artgen
