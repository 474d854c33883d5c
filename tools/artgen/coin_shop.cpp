/*
 * Draws the coin shop's frame, price tag and four coin packs with the shared shape and pictogram
 * helpers. Shapes are laid down from back to front, since later ones cover earlier ones. The frame
 * uses fixed pixel positions that suit its 820 x 440 table size, while a pack is placed around the
 * centre of its picture.
 */
#include "artgen/coin_shop.h"

#include "artgen/palette.h"
#include "artgen/pictograms.h"
#include "artgen/shapes.h"

namespace artgen {

namespace {
// A tied sack of coins.
void sack(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.14 * s, cy - 0.3 * s);
  cairo_curve_to(cr, cx - 0.5 * s, cy - 0.1 * s, cx - 0.52 * s, cy + 0.42 * s, cx, cy + 0.42 * s);
  cairo_curve_to(cr, cx + 0.52 * s, cy + 0.42 * s, cx + 0.5 * s, cy - 0.1 * s, cx + 0.14 * s,
                 cy - 0.3 * s);
  cairo_close_path(cr);
  inked(cr, Box{cx - 0.5 * s, cy - 0.3 * s, s, 0.72 * s}, hex(0xe0b878), hex(0x7a5428), 2.5);
  pathPolygon(cr, {cx - 0.14 * s, cy - 0.3 * s, cx - 0.24 * s, cy - 0.46 * s, cx + 0.24 * s,
                   cy - 0.46 * s, cx + 0.14 * s, cy - 0.3 * s});
  inked(cr, Box{cx - 0.24 * s, cy - 0.46 * s, 0.48 * s, 0.16 * s}, hex(0xe0b878), hex(0x7a5428),
        2.5);
  // The tie spans cy - 0.34 s to cy - 0.27 s, so it hides the seam at cy - 0.3 s where the neck
  // meets the body.
  pathRoundRect(cr, Box{cx - 0.18 * s, cy - 0.34 * s, 0.36 * s, 0.07 * s}, 0.03 * s);
  inked(cr, Box{cx - 0.18 * s, cy - 0.34 * s, 0.36 * s, 0.07 * s}, hex(0xd8503a), hex(0x7a1a1a), 2);
  icon::coin(cr, cx, cy + 0.1 * s, 0.4 * s);
}
}  // namespace

void drawCoinShopFrame(cairo_t* cr, int w, int h, int) {
  // Title on the band at y 44, subtitle at y 84, packs at x 170 + 160 i over shelves, price
  // tags at y 324 and prices at y 384.
  Box body{6, 6, w - 14.0, h - 16.0};
  panel(cr, body, 28);
  goldTrim(cr, body.inset(7), 22, 2.5);
  Box band{40, 18, w - 80.0, 50};
  pathRoundRect(cr, band, 16);
  fillV(cr, band.y, band.bottom(), hex(0x0c1630), hex(0x1e3058));
  outline(cr, pal::kInk, 2);
  cairo_new_path(cr);
  icon::coin(cr, band.x + 30, band.cy(), 30);
  for (int i = 0; i < 4; ++i) {
    // Each shelf is centred on its pack: 96 + 148 / 2 = 170 for the first, then 160 further each
    // time. The fourth ends at 576 + 148 = 724, which leaves 96 on the right of an 820 wide frame,
    // as on the left.
    Box shelf{96.0 + 160 * i, 110, 148, 298};
    pathRoundRect(cr, shelf, 18);
    fillV(cr, shelf.y, shelf.bottom(), hex(0x0e1a36), hex(0x20345e), 0.9);
    outline(cr, pal::kNavyRim, 1.2, 0.3);
    cairo_new_path(cr);
  }
}

void drawPriceTag(cairo_t* cr, int w, int h, int) {
  Box b{3, 3, w - 7.0, h - 8.0};
  dropShadow(
      cr, [&] { pathRoundRect(cr, b, b.h / 2); }, 1.5, 2.5, 3, 0.45);
  slot(cr, b, b.h / 2);
  goldTrim(cr, b, b.h / 2, 2);
}

void drawCoinPack(cairo_t* cr, int w, int h, int pack) {
  const double cx = w / 2.0, cy = h / 2.0;
  static constexpr double kGlow[] = {0.35, 0.5, 0.65, 0.85};
  // Bigger packs glow wider and stronger: at w = 140 the radius grows from 58.8 for pack 0 to 75.6
  // for pack 3. The mask keeps the table index within 0..3.
  glow(cr, cx, cy, w * (0.42 + 0.04 * pack), hex(0xffe07a), kGlow[pack & 3]);
  switch (pack & 3) {
    case 0:
      icon::coinPile(cr, cx, cy + 8, 110, 5);
      break;
    case 1:
      icon::coinPile(cr, cx, cy + 10, 126, 12);
      break;
    case 2:
      icon::coinPile(cr, cx - 4, cy + 30, 120, 7);
      sack(cr, cx + 8, cy - 4, 96);
      break;
    default:
      icon::chest(cr, cx, cy + 8, 128, true);
      icon::sparkle(cr, cx - 46, cy - 46, 24, 1);
      icon::sparkle(cr, cx + 50, cy - 30, 18, 0.9);
      break;
  }
  icon::sparkle(cr, cx + 36, cy - 50, 16, 0.85);
}

}  // namespace artgen
