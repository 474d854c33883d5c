#include "artgen/purchase.h"

#include <cmath>

#include "artgen/figures.h"
#include "artgen/palette.h"
#include "artgen/pictograms.h"
#include "artgen/shapes.h"

namespace artgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

// The header tint of each soldier card, one family per kind. The Blader's light gold and the
// Bomber's dark brick stay more than 20 L* apart to a deuteranope, to whom both are olive; the
// Bomber's window is striped as well, so the two differ in pattern too.
constexpr Rgb kCardTint[] = {pal::kSoldierBlue, hex(0xf5a030), hex(0xa8b8d0), hex(0x7a2418),
                             hex(0x3fc8c8)};
constexpr int kBomberCard = 3;

// Hazard stripes across a window (already clipped to it), behind the figure.
void hazardStripes(cairo_t* cr, const Box& window) {
  for (double x = window.x - window.h; x < window.right(); x += 22) {
    pathPolygon(cr, {x, window.bottom(), x + 10, window.bottom(), x + 10 + window.h, window.y,
                     x + window.h, window.y});
    fillSolid(cr, hex(0x140806), 0.45);
    cairo_new_path(cr);
  }
}

// A round medallion button with a portrait or emblem clipped inside its face.
template <typename F>
void medallionButton(cairo_t* cr, int w, int h, Rgb faceTop, Rgb faceBottom, F face) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 3;
  dropShadow(
      cr, [&] { pathCircle(cr, cx, cy, r); }, 2, 3, 3, 0.5);
  pathCircle(cr, cx, cy, r);
  fillLit(cr, Box{cx - r, cy - r, 2 * r, 2 * r}, pal::kGoldLight, pal::kGoldDark);
  outline(cr, pal::kInk, 3);
  cairo_new_path(cr);
  const double ri = r * 0.84;
  cairo_save(cr);
  pathCircle(cr, cx, cy, ri);
  fillV(cr, cy - ri, cy + ri, faceTop, faceBottom);
  cairo_clip(cr);
  face(cx, cy, ri);
  cairo_restore(cr);
  pathCircle(cr, cx, cy, ri);
  gloss(cr, cy - ri, cy - ri * 0.1, 0.28);
  pathCircle(cr, cx, cy, ri);
  outline(cr, pal::kInk, 2.5);
  cairo_new_path(cr);
}
}  // namespace

void drawConsole(cairo_t* cr, int w, int h, int) {
  // The left corner of the purchase strip: a socket for the General's medallion at (97, 108)
  // and a price plate at (180, 169); the game mirrors it for the leader's corner.
  const double sx = 97, sy = 108;
  auto shape = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, -4, h + 4.0);
    cairo_line_to(cr, -4, sy);
    cairo_arc(cr, sx, sy, 82, kPi, 1.72 * kPi);
    cairo_line_to(cr, 196, 112);
    cairo_line_to(cr, w - 24.0, 112);
    cairo_curve_to(cr, w - 6.0, 112, w - 4.0, 124, w - 4.0, 136);
    cairo_line_to(cr, w - 4.0, h + 4.0);
    cairo_close_path(cr);
  };
  dropShadow(cr, shape, 0, -3, 5, 0.45);
  shape();
  fillV(cr, 20, h, hex(0x3c5a8e), hex(0x0f1830));
  outline(cr, pal::kInk, 3);
  cairo_new_path(cr);
  shape();
  gloss(cr, 20, 140, 0.12);
  // Gold edge along the rail's top.
  cairo_new_path(cr);
  cairo_move_to(cr, 184, 117);
  cairo_line_to(cr, w - 24.0, 117);
  setRgb(cr, pal::kGold, 0.9);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (double x = 230; x < w - 30; x += 60) {
    pathCircle(cr, x, 140, 3.2);
    fillLit(cr, Box{x - 3, 137, 6, 6}, pal::kSteelLight, pal::kSteelDark);
    outline(cr, pal::kInk, 1.2);
    cairo_new_path(cr);
  }
  // Socket: a dark well with a gold bezel.
  pathCircle(cr, sx, sy, 68);
  fillV(cr, sy - 68, sy + 68, pal::kSlotTop, pal::kSlotBottom);
  cairo_new_path(cr);
  cairo_arc(cr, sx, sy, 76, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, sx, sy, 66, 2 * kPi, 0);
  fillLit(cr, Box{sx - 76, sy - 76, 152, 152}, pal::kGoldLight, pal::kGoldDark);
  outline(cr, pal::kInk, 2.5);
  cairo_new_path(cr);
  slot(cr, Box{122, 154, 116, 30}, 15);
  icon::coin(cr, 228, 169, 20);
}

void drawSoldierCard(cairo_t* cr, int w, int h, int kind) {
  const Rgb tint = kCardTint[kind % 5];
  Box card{3, 2, w - 7.0, h - 7.0};
  PanelStyle style;
  style.top = mix(pal::kNavyTop, tint, 0.35);
  style.bottom = pal::kNavyBottom;
  panel(cr, card, 16, style);
  // Portrait window with a light behind the figure.
  Box window{10, 9, w - 21.0, 88};
  cairo_save(cr);
  pathRoundRect(cr, window, 11);
  fillV(cr, window.y, window.bottom(), lighter(tint, 0.25), darker(tint, 0.55));
  cairo_clip(cr);
  if (kind % 5 == kBomberCard) hazardStripes(cr, window);
  glow(cr, window.cx(), window.y + 30, 60, lighter(tint, 0.6), 0.7);
  figure::soldier(cr, static_cast<figure::Soldier>(kind % 5), window.cx(), window.y + 52, 96);
  cairo_restore(cr);
  pathRoundRect(cr, window, 11);
  gloss(cr, window.y, window.y + 30, 0.22);
  pathRoundRect(cr, window, 11);
  outline(cr, pal::kInk, 2.5);
  cairo_new_path(cr);
  // Price well: the game writes the price centred on it; the bolt says "energy".
  slot(cr, Box{12, 101, w - 25.0, 35}, 12);
  icon::bolt(cr, 24, 118.5, 22, pal::kWhite, pal::kEnergy);
}

void drawGeneralButton(cairo_t* cr, int w, int h, int lit) {
  // ig2 is the resting, uncharged look; ig1 is the same medallion lit, revealed from the
  // centre outwards as the charge grows.
  const Rgb top = lit ? hex(0x7fd0ff) : hex(0x34405a);
  const Rgb bottom = lit ? hex(0x163c8e) : hex(0x121828);
  medallionButton(cr, w, h, top, bottom, [&](double cx, double cy, double r) {
    if (lit) glow(cr, cx, cy - r * 0.3, r, pal::kWhite, 0.7);
    figure::soldier(cr, figure::Soldier::General, cx, cy + r * 0.12, r * 1.7);
    if (!lit) {
      // Drained: colour taken out and pushed into shadow.
      cairo_rectangle(cr, cx - r, cy - r, 2 * r, 2 * r);
      cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
      setRgb(cr, Rgb{0.5, 0.5, 0.5});
      cairo_fill(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      cairo_rectangle(cr, cx - r, cy - r, 2 * r, 2 * r);
      setRgb(cr, hex(0x0a1428), 0.5);
      cairo_fill(cr);
    }
  });
  if (lit) {
    pathCircle(cr, w / 2.0, h / 2.0, w / 2.0 - 5);
    outline(cr, hex(0xfff4c0), 2, 0.9);
    cairo_new_path(cr);
  }
}

void drawLeaderButton(cairo_t* cr, int w, int h, int) {
  medallionButton(cr, w, h, hex(0xff8a5a), hex(0x7a1a20), [&](double cx, double cy, double r) {
    // Rays, two crossed swords and a rising arrow: every soldier hits harder.
    for (int i = 0; i < 12; ++i) {
      const double a = i * kPi / 6;
      pathPolygon(cr, {cx, cy, cx + r * 1.2 * std::cos(a - 0.12), cy + r * 1.2 * std::sin(a - 0.12),
                       cx + r * 1.2 * std::cos(a + 0.12), cy + r * 1.2 * std::sin(a + 0.12)});
      fillSolid(cr, hex(0xffd0a0), 0.18);
      cairo_new_path(cr);
    }
    icon::sword(cr, cx - r * 0.18, cy + r * 0.08, r * 1.3, -35);
    icon::sword(cr, cx + r * 0.18, cy + r * 0.08, r * 1.3, 35);
    cairo_save(cr);
    cairo_translate(cr, cx, cy - r * 0.02);
    cairo_rotate(cr, -kPi / 2);
    icon::arrow(cr, 0, 0, r * 0.95, pal::kGoldLight, pal::kGold);
    cairo_restore(cr);
    icon::star(cr, cx, cy + r * 0.55, r * 0.4, pal::kWhite, pal::kGoldLight);
  });
}

void drawEnergyPurchase(cairo_t* cr, int w, int h, int) {
  pillButton(cr, Box{0, 0, double(w), double(h)}, kTealButton);
  // Coins turn into a full battery.
  icon::coin(cr, 24, h / 2.0 - 3, 26);
  icon::arrow(cr, 49, h / 2.0 - 3, 20, pal::kWhite, pal::kGoldLight);
  icon::battery(cr, 80, h / 2.0 - 3, 46, 1.0);
}

}  // namespace artgen
