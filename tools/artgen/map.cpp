/*
 * Paints the pictures of the map screen, one function per picture, onto a Cairo context supplied
 * by the caller. Each function works from back to front: shadow or glow, body, rim, then symbols
 * and words, so a later shape hides the joints of earlier ones. The path in the context is shared
 * state: a fill is often followed by an outline of the same path, and cairo_new_path then clears
 * it before the next shape. Sizes come partly from w and h and partly from fixed pixel positions,
 * so a picture can't simply be drawn at another size.
 */
#include "artgen/map.h"

#include <cmath>

#include "artgen/figures.h"
#include "artgen/palette.h"
#include "artgen/pictograms.h"
#include "artgen/shapes.h"
#include "artgen/text.h"

namespace artgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Fills the band between two circles. They run in opposite directions, so their windings cancel
// inside the inner one and leave a hole; the new sub-path keeps a line from joining them.
void ring(cairo_t* cr, double cx, double cy, double outer, double inner, Rgb light, Rgb dark) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, outer, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, inner, 2 * kPi, 0);
  fillLit(cr, Box{cx - outer, cy - outer, 2 * outer, 2 * outer}, light, dark);
  outline(cr, pal::kInk, 2.5);
  cairo_new_path(cr);
}

// Colours of one level state: the metal of the rim and spikes, and the vertical gradient of the
// disc.
struct IconLook {
  Rgb ringLight, ringDark, discTop, discBottom;
};
// Indexed by variant % 3 in drawLevelIcon, so the order of the rows is fixed; boss icons use the
// same three rows.
constexpr IconLook kIconLooks[] = {
    {pal::kGoldLight, pal::kGoldDark, hex(0x2c5aa8), hex(0x0e1c40)},    // played
    {hex(0xeaffff), hex(0x18a0d8), hex(0x3a7ee0), hex(0x10285a)},       // current
    {pal::kStoneLight, pal::kStoneDark, hex(0x454856), hex(0x1c1e26)},  // locked
};

// Curved horns and a ring of spikes: the boss slot is told apart by shape.
void bossCrown(cairo_t* cr, double cx, double cy, const IconLook& look) {
  // Ten directions 36 degrees apart, starting half a step (18 degrees) from the top. The first and
  // last have sin(a) = -0.95, which gives 0.05 in the test below and skips them; their neighbours
  // give 0.41 and stay, so eight spikes are drawn.
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + (i + 0.5) * 2 * kPi / 10;
    if (std::fabs(std::sin(a) + 1) < 0.35) continue;  // leave the top for the horns
    const double c = std::cos(a), s = std::sin(a);
    // The base corners lie at radius 36, within the band from 30 to 39 that the ring covers later,
    // so only the tips reaching out to 48 show.
    pathPolygon(cr, {cx + 36 * std::cos(a - 0.2), cy + 36 * std::sin(a - 0.2), cx + 48 * c,
                     cy + 48 * s, cx + 36 * std::cos(a + 0.2), cy + 36 * std::sin(a + 0.2)});
    inked(cr, Box{cx - 48, cy - 48, 96, 96}, look.ringLight, look.ringDark, 2);
  }
  // side mirrors the x offsets. The horn's feet are about 37 and 38 from the centre, so they too
  // end up under the ring of radius 39.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * 14, cy - 34);
    cairo_curve_to(cr, cx + side * 24, cy - 44, cx + side * 34, cy - 44, cx + side * 40, cy - 49);
    cairo_curve_to(cr, cx + side * 36, cy - 38, cx + side * 30, cy - 32, cx + side * 26, cy - 28);
    cairo_close_path(cr);
    inked(cr, Box{cx - 40, cy - 49, 80, 30}, pal::kZombieBone, hex(0x8a7a5a), 2);
  }
}
}  // namespace

void drawHeader(cairo_t* cr, int w, int h, int) {
  // The x positions of the plaque are fixed around 640, the middle of a 1280-wide picture; w only
  // moves the right end of the band.
  const double bandH = 96;
  auto bandPath = [&] {
    cairo_new_path(cr);
    // The outer edges lie 4 pixels outside the picture, so the ink line is cut off there and shows
    // only along the bottom.
    cairo_move_to(cr, -4, -4);
    cairo_line_to(cr, w + 4.0, -4);
    cairo_line_to(cr, w + 4.0, bandH);
    cairo_line_to(cr, 812, bandH);
    cairo_line_to(cr, 790, h - 8.0);
    cairo_line_to(cr, 490, h - 8.0);
    cairo_line_to(cr, 468, bandH);
    cairo_line_to(cr, -4, bandH);
    cairo_close_path(cr);
  };
  dropShadow(cr, bandPath, 0, 4, 6, 0.55);
  // Built again because the shadow gets the shape as a callback and leaves no path to rely on; the
  // same is done after the gloss.
  bandPath();
  fillV(cr, 0, h, hex(0x2e4a7c), hex(0x101a34));
  gloss(cr, 0, 40, 0.14);
  bandPath();
  outline(cr, pal::kInk, 3);
  cairo_new_path(cr);
  // Gold hem along the lower edge and round the title plaque.
  cairo_move_to(cr, 0, bandH - 6);
  // Follows the lower edge of the band 6 pixels further in. The path stays open, so no gold line
  // runs back across the top.
  cairo_line_to(cr, 472, bandH - 6);
  cairo_line_to(cr, 494, h - 14.0);
  cairo_line_to(cr, 786, h - 14.0);
  cairo_line_to(cr, 808, bandH - 6);
  cairo_line_to(cr, w, bandH - 6);
  setRgb(cr, pal::kInk);
  cairo_set_line_width(cr, 6);
  // Keeps the path for the second stroke: gold 3 wide on ink 6 wide leaves a dark edge of 1.5 on
  // each side.
  cairo_stroke_preserve(cr);
  setRgb(cr, pal::kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Title plaque (the title is written at its centre, y 53).
  slot(cr, Box{500, 26, 280, 56}, 16);
  // Coin read-out well (x 180 .. 340) and sockets under the round buttons.
  slot(cr, Box{156, 38, 200, 38}, 19);
  // The first socket is smaller and higher than the others. The centres match the buttons in the
  // map mockup: y 728 and 712 from the bottom of a 768-high screen are 40 and 56 from its top.
  for (double x : {34.0, 932.0, 1057.0, 1180.0}) {
    const double r = x < 100 ? 34 : 47;
    pathCircle(cr, x, x < 100 ? 40 : 56, r);
    fillV(cr, 10, 100, pal::kSlotTop, pal::kSlotBottom, 0.9);
    outline(cr, pal::kNavyRim, 1.2, 0.35);
    cairo_new_path(cr);
  }
}

void drawBackButton(cairo_t* cr, int w, int h, int) {
  roundButton(cr, w / 2.0, h / 2.0, w / 2.0 - 3, kNavyButton);
  icon::back(cr, w / 2.0, h / 2.0, w * 0.5);
}

void drawAddCoins(cairo_t* cr, int w, int h, int pressed) {
  roundButton(cr, w / 2.0, h / 2.0, w / 2.0 - 3, kAmberButton, pressed != 0);
  // The sign moves down by 1.5 when pressed, along with the pressed look of the button.
  icon::plus(cr, w / 2.0, h / 2.0 + (pressed ? 1.5 : 0), w * 0.46, pal::kWhite, hex(0xfff0c0));
}

void drawUpgradeButton(cairo_t* cr, int w, int h, int) {
  pillButton(cr, Box{0, 0, double(w), double(h)}, kAmberButton);
  icon::hammer(cr, 42, 50, 58, -30);
  cairo_save(cr);
  // Moving the origin first makes the quarter turn pivot on (52, 60); the restore keeps the word
  // below upright.
  cairo_translate(cr, 52, 60);
  cairo_rotate(cr, -kPi / 2);
  icon::arrow(cr, 0, 0, 34, pal::kWhite, hex(0x9ff6ff));
  cairo_restore(cr);
  drawButtonWord(cr, "UPGRADE", 146, 50, 124, 25);
}

void drawDefenceButton(cairo_t* cr, int w, int h, int) {
  pillButton(cr, Box{0, 0, double(w), double(h)}, kVioletButton);
  // Both swords share one centre and are turned 42 degrees either way; the shield comes last and
  // covers the crossing.
  icon::sword(cr, 56, 64, 96, -42);
  icon::sword(cr, 56, 64, 96, 42);
  icon::shield(cr, 56, 72, 64, hex(0x8cd8ff), hex(0x1e5aa8));
  drawButtonWord(cr, "DEFENCE", 150, 36, 118, 22);
  // Well for the stage number, written from (165, 87) by the game.
  slot(cr, Box{160, 80, 56, 50}, 12);
}

// Splits variant into a look and a boss flag: 4 gives state 1 with boss set. It must not be
// negative, since the remainder indexes kIconLooks.
void drawLevelIcon(cairo_t* cr, int w, int h, int variant) {
  const int state = variant % 3;
  const bool boss = variant >= 3;
  const IconLook& look = kIconLooks[state];
  const double cx = w / 2.0, cy = h / 2.0;
  pathEllipse(cr, cx + 2, cy + 38, 32, 8);
  fillSolid(cr, Rgb{0, 0, 0}, 0.35);
  cairo_new_path(cr);
  // Only the current level gets the halo and the twelve-pointed star; the star's inner radius of
  // 36 disappears under the ring.
  if (state == 1) {
    glow(cr, cx, cy, 50, hex(0x8ff0ff), 0.7);
    pathStar(cr, cx, cy, 49, 36, 12, -90);
    inked(cr, Box{cx - 49, cy - 49, 98, 98}, pal::kGoldLight, pal::kGold, 2);
  }
  // Comes before the disc and ring, which hide the feet of the horns and spikes.
  if (boss) bossCrown(cr, cx, cy, look);
  // One pixel larger than the hole of the ring, so no gap shows between them.
  pathCircle(cr, cx, cy, 31);
  fillV(cr, cy - 31, cy + 31, look.discTop, look.discBottom);
  cairo_new_path(cr);
  ring(cr, cx, cy, 39, 30, look.ringLight, look.ringDark);
  pathCircle(cr, cx, cy, 30);
  gloss(cr, cy - 30, cy - 4, 0.25);
  if (state == 0) {
    for (int i = -1; i <= 1; ++i) {
      // Stars sit on a circle of radius 40, at the top and 0.55 radians to each side: the outer
      // two at about 21 across and 34 up, the larger middle one at 42 up.
      const double a = -kPi / 2 + i * 0.55;
      icon::star(cr, cx + 40 * std::cos(a), cy + 40 * std::sin(a) + (i == 0 ? -2 : 0),
                 i == 0 ? 20 : 16, pal::kWhite, pal::kGoldLight);
    }
  } else if (state == 2) {
    icon::padlock(cr, cx, cy + 36, 24);
  }
}

// A negative page selects the unknown figure; other values are passed on as the boss page.
void drawBossPortrait(cairo_t* cr, int w, int h, int page) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 3;
  dropShadow(
      cr, [&] { pathCircle(cr, cx, cy, r); }, 2, 3, 3, 0.5);
  cairo_save(cr);
  pathCircle(cr, cx, cy, r - 5);
  fillRadial(cr, cx, cy - 10, r, hex(0x8a4ac0), hex(0x1a0c2a));
  // Cuts the figure off at radius r - 5. The ring reaches in to r - 6 and covers that edge, but
  // must be drawn after the restore or the clip would cut it away.
  cairo_clip(cr);
  if (page < 0) {
    figure::unknownBoss(cr, cx, cy + 8, r * 1.75);
  } else {
    figure::boss(cr, page, cx, cy + 8, r * 1.75);
  }
  cairo_restore(cr);
  ring(cr, cx, cy, r, r - 6, pal::kZombieBone, hex(0x6a5a3a));
  pathCircle(cr, cx, cy, r - 6);
  gloss(cr, cy - r, cy - r * 0.2, 0.2);
}

void drawUnknownBoss(cairo_t* cr, int w, int h, int) {
  drawBossPortrait(cr, w, h, -1);
}

void drawCursor(cairo_t* cr, int w, int h, int) {
  // A gold marker pointing down at the level; symmetric, because it spins about its axis.
  const double cx = w / 2.0, r = w * 0.36;
  // Kept as a callable because both the shadow and the body need it. It starts at the bottom tip,
  // climbs the left side, goes over the top and comes down the right side as a mirror image.
  auto shape = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, h - 3.0);
    cairo_curve_to(cr, cx - r * 0.4, h - 16.0, cx - r * 1.15, r * 1.6, cx - r, r + 4);
    // With y pointing down, the angles from pi to 2 pi run from left to right over the top, which
    // lies at y 4.
    cairo_arc(cr, cx, r + 4, r, kPi, 2 * kPi);
    cairo_curve_to(cr, cx + r * 1.15, r * 1.6, cx + r * 0.4, h - 16.0, cx, h - 3.0);
    cairo_close_path(cr);
  };
  dropShadow(cr, shape, 1.5, 2.5, 2, 0.45);
  shape();
  inked(cr, Box{0, 0, double(w), double(h)}, pal::kGoldLight, pal::kGoldDark, 2.5);
  pathCircle(cr, cx, r + 4, r * 0.5);
  fillLit(cr, Box{cx - r * 0.5, 4 + r * 0.5, r, r}, pal::kWhite, hex(0x4fd8ff));
  outline(cr, pal::kInk, 2);
  cairo_new_path(cr);
}

void drawEndMarker(cairo_t* cr, int w, int h, int) {
  const double cx = w / 2.0;
  glow(cr, cx, 52, 62, hex(0xffe07a), 0.7);
  // Base plinth and stem.
  Box plinth{cx - 40, h - 30.0, 80, 24};
  pathRoundRect(cr, plinth, 6);
  inked(cr, plinth, hex(0x4c6ea8), hex(0x1c2b4f), 2.5);
  // The stem starts at y 92, just above the cup's lowest point at 94, so the cup drawn later hides
  // the joint. It ends at h - 30, where the plinth begins, so h has to be well above 122.
  pathPolygon(cr, {cx - 10, 92, cx + 10, 92, cx + 16, h - 30.0, cx - 16, h - 30.0});
  inked(cr, Box{cx - 16, 92, 32, 20}, pal::kGoldLight, pal::kGoldDark, 2.5);
  // Handles, then the cup.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    // Full circles, whose inner parts vanish behind the cup painted afterwards.
    cairo_arc(cr, cx + side * 38, 46, 14, 0, 2 * kPi);
    setRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    setRgb(cr, pal::kGold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 40, 22);
  cairo_line_to(cr, cx + 40, 22);
  cairo_curve_to(cr, cx + 40, 70, cx + 20, 90, cx, 94);
  cairo_curve_to(cr, cx - 20, 90, cx - 40, 70, cx - 40, 22);
  cairo_close_path(cr);
  inked(cr, Box{cx - 40, 22, 80, 72}, pal::kGoldLight, pal::kGoldDark, 3);
  pathEllipse(cr, cx, 22, 40, 7);
  fillV(cr, 15, 29, pal::kGoldDark, pal::kGold);
  outline(cr, pal::kInk, 2.5);
  cairo_new_path(cr);
  icon::star(cr, cx, 54, 30, pal::kWhite, hex(0x9fe8ff));
  icon::sparkle(cr, cx - 44, 14, 20, 1);
  icon::sparkle(cr, cx + 48, 86, 16, 0.9);
}

void drawDailyRewardIcon(cairo_t* cr, int w, int h, int) {
  // A corner radius of half the box height rounds the ends completely; the well below does the
  // same.
  panel(cr, Box{2, 6, w - 6.0, h - 14.0}, (h - 14) / 2.0);
  slot(cr, Box{112, 16, w - 124.0, h - 34.0}, (h - 34) / 2.0);
  glow(cr, 54, h / 2.0, 40, hex(0xffe07a), 0.6);
  icon::chest(cr, 54, h / 2.0 + 2, 70, false);
  icon::sparkle(cr, 88, 16, 16, 1);
}

void drawFreeCoinsButton(cairo_t* cr, int w, int h, int) {
  pillButton(cr, Box{0, 0, double(w), double(h)}, kAmberButton);
  icon::video(cr, 30, h / 2.0 - 3, 34);
  // Painted after the video symbol, so the coin overlaps its lower right.
  icon::coin(cr, 44, h / 2.0 + 6, 20);
  drawButtonWord(cr, "FREE", 100, h / 2.0 - 3, 80, 24);
}

void drawLevelPanel(cairo_t* cr, int w, int h, int) {
  Box body{6, 6, w - 14.0, h - 16.0};
  panel(cr, body, 24);
  goldTrim(cr, body.inset(7), 18, 2.5);
  // Shown at 1.4 times: the level caption sits on this banner (y 51), the play button at
  // y 151, flanked by two stars.
  Box banner{64, 24, w - 128.0, 54};
  // Ribbon tails with a notch: the outer points reach 30 pixels past the banner, the middle point
  // only 20. The banner comes afterwards and covers their inner edges.
  for (int side = -1; side <= 1; side += 2) {
    const double x = side < 0 ? banner.x : banner.right();
    pathPolygon(cr, {x, banner.y + 10, x + side * 30, banner.y + 14, x + side * 20, banner.cy() + 4,
                     x + side * 30, banner.bottom() + 6, x, banner.bottom() - 4});
    inked(cr, Box{x - 30, banner.y, 60, banner.h}, hex(0xc8324a), hex(0x5a0e1e), 2.5);
  }
  slot(cr, banner, 14);
  for (int side = -1; side <= 1; side += 2) {
    icon::star(cr, w / 2.0 + side * 150, 151, 30, pal::kGoldLight, pal::kGold);
  }
}

void drawPlayButton(cairo_t* cr, int w, int h, int pressed) {
  pillButton(cr, Box{0, 0, double(w), double(h)}, kAmberButton, pressed != 0);
  // Symbol and word move down together by 2 when pressed.
  const double dy = pressed ? 2 : 0;
  icon::play(cr, 46, h / 2.0 - 3 + dy, 36, pal::kWhite, hex(0xfff0c0));
  drawButtonWord(cr, "PLAY", 122, h / 2.0 - 3 + dy, 100, 30);
}

}  // namespace artgen
