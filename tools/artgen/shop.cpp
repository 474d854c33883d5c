#include "artgen/shop.h"

#include <cmath>

#include "artgen/palette.h"
#include "artgen/pictograms.h"
#include "artgen/shapes.h"

namespace artgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

// The shape shared by the buy button and its lock veil.
Box buyBody(int w, int h) {
  return Box{2, 2, w - 5.0, h - 8.0};
}
}  // namespace

void drawItemCard(cairo_t* cr, int w, int h, int) {
  // Rows, top down (y down; the game places its labels from the card's bottom, 520 - y): name
  // band (name at 135, 30), figure stage 52..208 with the figure's feet at (170, 180) and the
  // level line (y 50..70) over its top-left corner, two value rows in the panel 212..310, the
  // description (up to four lines, 312..408), the next-level caption on its own band
  // (408..436), buy button (438..502).
  Box body{4, 4, w - 10.0, h - 12.0};
  panel(cr, body, 22);
  goldTrim(cr, body.inset(6), 17, 2);
  slot(cr, Box{20, 12, 232, 34}, 12);
  icon::star(cr, 286, 29, 32, pal::kGoldLight, pal::kGold);
  Box stage{18, 52, w - 38.0, 156};
  cairo_save(cr);
  pathRoundRect(cr, stage, 16);
  fillV(cr, stage.y, stage.bottom(), hex(0x18284c), hex(0x0a1024));
  cairo_clip(cr);
  glow(cr, 170, 120, 130, hex(0x4fa8ff), 0.45);
  for (int i = 0; i < 9; ++i) {
    const double a = -kPi / 2 + (i - 4) * 0.22;
    pathPolygon(cr, {170.0, 40.0, 170 + 280 * std::cos(a - 0.05), 40 + 280 * std::sin(a - 0.05),
                     170 + 280 * std::cos(a + 0.05), 40 + 280 * std::sin(a + 0.05)});
    fillSolid(cr, pal::kWhite, 0.05);
    cairo_new_path(cr);
  }
  pathEllipse(cr, 170, 184, 96, 20);
  fillV(cr, 164, 204, hex(0x5a7ab8), hex(0x1a2a50));
  outline(cr, pal::kInk, 2);
  cairo_new_path(cr);
  pathEllipse(cr, 170, 180, 80, 13);
  fillRadial(cr, 170, 180, 80, hex(0x9fd8ff), hex(0x3a5a9a), 0.8, 0.2);
  cairo_new_path(cr);
  cairo_restore(cr);
  pathRoundRect(cr, stage, 16);
  outline(cr, pal::kInk, 2.5);
  cairo_new_path(cr);
  slot(cr, Box{26, 212, w - 58.0, 98}, 14);
  cairo_new_path(cr);
  cairo_move_to(cr, 40, 261);
  cairo_line_to(cr, w - 46.0, 261);
  setRgb(cr, pal::kNavyRim, 0.18);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The caption's band keeps "NEXT LEVEL" apart from a four-line description above it.
  Box band{22, 408, w - 50.0, 28};
  pathRoundRect(cr, band, 8);
  fillSolid(cr, hex(0x050a18), 0.55);
  cairo_new_path(cr);
  cairo_move_to(cr, band.x + 10, band.y);
  cairo_line_to(cr, band.right() - 10, band.y);
  setRgb(cr, pal::kNavyRim, 0.5);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void drawBuyButton(cairo_t* cr, int w, int h, int pressed) {
  pillButton(cr, Box{0, 0, double(w), double(h)}, kAmberButton, pressed != 0);
  const double dy = pressed ? 2 : 0;
  // The coin (x 36..60) and the price (from x 68) are drawn by the game into this well.
  slot(cr, Box{28, 11 + dy, 152, 36}, 14);
  cairo_save(cr);
  cairo_translate(cr, 199, 27 + dy);
  cairo_rotate(cr, -kPi / 2);
  icon::arrow(cr, 0, 0, 34, pal::kWhite, hex(0xfff0c0));
  cairo_restore(cr);
}

void drawBuyLock(cairo_t* cr, int w, int h, int) {
  const Box b = buyBody(w, h);
  pathRoundRect(cr, Box{b.x, b.y, b.w, b.h + 4}, 18);
  fillSolid(cr, hex(0x0a0e1a), 0.55);
  cairo_new_path(cr);
  pathCircle(cr, 199, 27, 19);
  fillSolid(cr, hex(0x1a2030), 0.9);
  outline(cr, pal::kInk, 2);
  cairo_new_path(cr);
  icon::padlock(cr, 199, 26, 30);
}

void drawStatIcon(cairo_t* cr, int w, int h, int which) {
  const double cx = w / 2.0, cy = h / 2.0, s = w - 6.0;
  switch (static_cast<StatIcon>(which)) {
    case StatIcon::Attack:
      icon::sword(cr, cx, cy, s * 1.05, 45);
      break;
    case StatIcon::Energy:
      icon::bolt(cr, cx, cy, s, pal::kWhite, pal::kEnergy);
      break;
    case StatIcon::Heal:
      icon::medicCross(cr, cx, cy, s * 0.86, hex(0x7ff0ff), hex(0x1a86c0));
      break;
    case StatIcon::HitPoints:
      icon::heart(cr, cx, cy, s);
      break;
  }
}

void drawPageArrow(cairo_t* cr, int w, int h, int pressed) {
  pillButton(cr, Box{0, 0, double(w), double(h)}, kNavyButton, pressed != 0);
  icon::arrow(cr, w / 2.0, h / 2.0 - 3 + (pressed ? 2 : 0), w * 0.62, pal::kGoldLight, pal::kGold);
}

}  // namespace artgen
