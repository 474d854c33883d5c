/*
 * Paints the reward panel, its two buttons, two reward pictures and a tilted sign. Each public
 * function layers its picture from back to front on the given context; the panel also uses the
 * local ribbon and sunburst. Many positions are fixed pixels that must agree with what the game
 * writes on top.
 */
#include "artgen/reward.h"

#include <cmath>

#include "artgen/palette.h"
#include "artgen/pictograms.h"
#include "artgen/shapes.h"
#include "artgen/text.h"

namespace artgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

// A ribbon banner with notched tails, for titles.
void ribbon(cairo_t* cr, Box b, Rgb light, Rgb dark) {
  // Both tails go down before the band, rooted 10 pixels inside its ends so that the band hides
  // the joint. In the frame's title the left root is at x 160, the tips reach 120 and the notch
  // cuts back to 134.
  for (int side = -1; side <= 1; side += 2) {
    const double x = side < 0 ? b.x + 10 : b.right() - 10;
    pathPolygon(cr, {x, b.y + 8, x + side * 40, b.y + 12, x + side * 26, b.cy() + 4, x + side * 40,
                     b.bottom() + 8, x, b.bottom()});
    inked(cr, Box{x - 40, b.y, 80, b.h}, darker(light, 0.2), darker(dark, 0.3), 2.5);
  }
  pathRoundRect(cr, b, 10);
  fillV(cr, b.y, b.bottom(), light, dark);
  gloss(cr, b.y, b.cy(), 0.25);
  pathRoundRect(cr, b, 10);
  outline(cr, pal::kInk, 2.5);
  cairo_new_path(cr);
}

// Sixteen wedges sit pi/8 apart and are 0.2 radians wide, so the gaps are about as wide as the
// rays. Each ray fades from alpha at the centre to nothing at r.
void sunburst(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8;
    pathPolygon(cr, {cx, cy, cx + r * std::cos(a - 0.1), cy + r * std::sin(a - 0.1),
                     cx + r * std::cos(a + 0.1), cy + r * std::sin(a + 0.1)});
    fillRadial(cr, cx, cy, r, c, c, alpha, 0);
    cairo_new_path(cr);
  }
}
}  // namespace

void drawRewardFrame(cairo_t* cr, int w, int h, int) {
  // Title band at y 33, level plate at y 108, reward icon at (390, 284), amount from
  // (350, 388), button tray around y 538.
  Box body{6, 10, w - 14.0, h - 20.0};
  panel(cr, body, 30);
  goldTrim(cr, body.inset(8), 23, 2.5);
  // The clip confines the light to the panel's inner area. It has to be lifted before the ribbon
  // is drawn, because that starts at y 6, above the panel's own top edge at 10.
  cairo_save(cr);
  pathRoundRect(cr, body.inset(10), 22);
  cairo_clip(cr);
  sunburst(cr, 390, 284, 260, hex(0xffe07a), 0.35);
  glow(cr, 390, 284, 170, hex(0xffe9a0), 0.35);
  cairo_restore(cr);
  ribbon(cr, Box{150, 6, 440, 54}, hex(0x3a8ae0), hex(0x123a7a));
  slot(cr, Box{206, 84, 328, 50}, 16);
  slot(cr, Box{292, 382, 240, 54}, 18);
  icon::coin(cr, 320, 409, 40);
  Box tray{40, 488, w - 80.0, 100};
  pathRoundRect(cr, tray, 22);
  fillV(cr, tray.y, tray.bottom(), hex(0x101c38), hex(0x22345c), 0.85);
  outline(cr, pal::kNavyRim, 1.2, 0.3);
  cairo_new_path(cr);
}

void drawBonusButton(cairo_t* cr, int w, int h, int) {
  // The game writes "x3" at (110, 34) on this face; the middle stays clear for it.
  pillButton(cr, Box{0, 0, double(w), double(h)}, kTealButton);
  icon::video(cr, 48, h / 2.0 - 4, 54);
  icon::coinPile(cr, 190, h / 2.0 - 2, 50, 5);
}

void drawClaimButton(cairo_t* cr, int w, int h, int) {
  pillButton(cr, Box{0, 0, double(w), double(h)}, kAmberButton);
  icon::coin(cr, 36, h / 2.0 - 4, 34);
  drawButtonWord(cr, "CLAIM", 122, h / 2.0 - 4, 130, 32);
}

void drawFirstReward(cairo_t* cr, int w, int h, int) {
  const double cx = w / 2.0;
  glow(cr, cx, h * 0.5, w * 0.5, hex(0xfff0a0), 0.8);
  icon::chest(cr, cx, h * 0.56, w * 0.86, true);
  icon::coinPile(cr, cx - 70, h - 30.0, 70, 5);
  icon::coinPile(cr, cx + 74, h - 26.0, 60, 4);
  icon::star(cr, cx - 78, 40, 34, pal::kWhite, pal::kGoldLight);
  icon::sparkle(cr, cx + 80, 30, 30, 1);
  icon::sparkle(cr, cx + 30, 14, 20, 0.9);
}

void drawNormalReward(cairo_t* cr, int w, int h, int) {
  const double cx = w / 2.0;
  glow(cr, cx, h * 0.55, w * 0.45, hex(0xffe07a), 0.55);
  // Twelve is the top of coinPile's range.
  icon::coinPile(cr, cx, h * 0.5, w * 0.8, 12);
  icon::sparkle(cr, cx + 60, 30, 22, 0.9);
}

void drawFirstClearSign(cairo_t* cr, int w, int h, int) {
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_rotate(cr, -0.12);
  Box badge{-w * 0.42, -h * 0.36, w * 0.84, h * 0.72};
  pathStar(cr, 0, 0, w * 0.5, w * 0.44, 18, 0);
  // Cairo transforms points as they join the path, so this scale flattens the star to radii of w /
  // 2 across and w / 4 down. Undoing it before inking keeps the outline equally thick all round.
  cairo_save(cr);
  cairo_scale(cr, 1, 0.5);
  pathStar(cr, 0, 0, w * 0.5, w * 0.45, 20, 0);
  cairo_restore(cr);
  inked(cr, Box{-w / 2.0, -h / 2.0, double(w), double(h)}, hex(0xffd24a), hex(0xd8501a), 3);
  pathRoundRect(cr, badge, 14);
  fillV(cr, badge.y, badge.bottom(), hex(0xe8384a), hex(0x8a1028));
  outline(cr, pal::kInk, 2.5);
  cairo_new_path(cr);
  TextStyle top;
  top.size = 19;
  top.top = pal::kWhite;
  top.bottom = hex(0xffe7b0);
  top.inkWidth = 4;
  drawTextFit(cr, "FIRST CLEAR", 0, -12, badge.w - 10, top);
  TextStyle big = top;
  big.size = 28;
  big.top = hex(0xfff6b0);
  big.bottom = pal::kGold;
  drawTextFit(cr, "BONUS!", 0, 15, badge.w - 10, big);
  cairo_restore(cr);
}

}  // namespace artgen
