/*
 * Paints the rating prompt and its button. The frame follows w and h, while most of the contents
 * sit at fixed pixel positions. The prompt is layered from back to front: panel, title band,
 * portrait, stars, closing line.
 */
#include "artgen/rate.h"

#include "artgen/figures.h"
#include "artgen/palette.h"
#include "artgen/pictograms.h"
#include "artgen/reward.h"
#include "artgen/shapes.h"
#include "artgen/text.h"

namespace artgen {

void drawRatePrompt(cairo_t* cr, int w, int h, int) {
  // The close button sits on the top-right corner (500, 30), the rate button at (305, 470).
  Box body{8, 24, w - 34.0, h - 34.0};
  panel(cr, body, 30);
  goldTrim(cr, body.inset(8), 23, 2.5);
  Box band{34, 46, body.w - 52, 50};
  pathRoundRect(cr, band, 16);
  fillV(cr, band.y, band.bottom(), hex(0x0c1630), hex(0x1e3058));
  outline(cr, pal::kInk, 2);
  cairo_new_path(cr);
  TextStyle title;
  title.size = 28;
  title.top = pal::kWhite;
  title.bottom = pal::kCyan;
  drawTextFit(cr, "ENJOYING THE GAME?", band.cx(), band.cy(), band.w - 30, title);
  const double cx = body.cx();
  // The disc's path serves both the fill and the clip, which keeps the figure inside the circle.
  // The rim waits until after cairo_restore, otherwise the clip would cut off its outer half.
  cairo_save(cr);
  pathCircle(cr, cx, 200, 80);
  fillRadial(cr, cx, 170, 90, hex(0x6ab8ff), hex(0x14306a));
  cairo_clip(cr);
  figure::soldier(cr, figure::Soldier::Healer, cx, 228, 150);
  cairo_restore(cr);
  pathCircle(cr, cx, 200, 80);
  outline(cr, pal::kGold, 5);
  outline(cr, pal::kInk, 2);
  cairo_new_path(cr);
  for (int i = 0; i < 5; ++i) {
    // The row bows gently: y comes out as 342, 336, 328, 336, 342, and the middle star is also
    // larger.
    const double x = cx + (i - 2) * 86, y = 336 - (i == 2 ? 8 : (i % 4 == 0 ? -6 : 0));
    icon::star(cr, x, y, i == 2 ? 78 : 66, hex(0xfff6b0), pal::kGold);
  }
  TextStyle line;
  line.size = 26;
  line.top = pal::kWhite;
  line.bottom = hex(0xfff0c0);
  drawTextFit(cr, "Give us five stars!", cx, 406, body.w - 60, line);
}

void drawRateButton(cairo_t* cr, int w, int h, int) {
  pillButton(cr, Box{0, 0, double(w), double(h)}, kAmberButton);
  icon::star(cr, 40, h / 2.0 - 4, 40, pal::kWhite, pal::kGoldLight);
  drawButtonWord(cr, "RATE", 126, h / 2.0 - 4, 120, 32);
}

}  // namespace artgen
