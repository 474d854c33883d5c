/*
 * Paints layered busts with cairo. Each draw function works in a square 100 units wide centred on
 * the origin, with y growing downwards, and inUnitSpace() moves and scales that square to the
 * place and size the caller asks for. soldier() and boss() pick a draw function from a table,
 * while unknownBoss() brings its own. Layers go down back to front, so the order of calls inside a
 * function decides what hides what. The parts share the cairo context, so a path left over in it
 * can end up in the next shape.
 */
#include "artgen/figures.h"

#include <cmath>

#include "artgen/palette.h"
#include "artgen/pictograms.h"
#include "artgen/shapes.h"

namespace artgen::figure {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kLine = 2.6;  // outline width in the 100-unit drawing space

Box unit() {
  return Box{-50, -50, 100, 100};
}

// Fill the current path lit from the top left and outline it (100-unit space).
void ink(cairo_t* cr, Rgb light, Rgb dark) {
  // The box handed over is the whole square, not the part's own bounds, so all parts inked this
  // way get the same frame for their light.
  inked(cr, unit(), light, dark, kLine);
}

// Only the shoulders follow width: half of them is 44 units by default and 48.4 at 1.1, while the
// collar stays at x -16 to 16 so that the neck from face() still fits. The base at y = 52 lies
// just past the square's edge at 50.
void torso(cairo_t* cr, Rgb light, Rgb dark, double width = 1.0) {
  const double w = 44 * width;
  cairo_new_path(cr);
  cairo_move_to(cr, -w, 52);
  cairo_curve_to(cr, -w, 30, -w * 0.8, 14, -16, 10);
  cairo_line_to(cr, 16, 10);
  cairo_curve_to(cr, w * 0.8, 14, w, 30, w, 52);
  cairo_close_path(cr);
  ink(cr, light, dark);
}

// y is the centre of the head. The neck reaches down to y + 22, which is 14 for y = -8 and so
// overlaps the collar at 10; call this after torso(), or the chest covers the neck.
void face(cairo_t* cr, double y, bool stern) {
  pathRoundRect(cr, Box{-7, y + 8, 14, 14}, 3);
  ink(cr, pal::kSkin, pal::kSkinShade);
  pathCircle(cr, 0, y, 19);
  ink(cr, lighter(pal::kSkin, 0.15), pal::kSkinShade);
  for (int side = -1; side <= 1; side += 2) {
    pathEllipse(cr, side * 7, y - 1, 2.4, 3.2);
    fillSolid(cr, pal::kInk);
    cairo_new_path(cr);
    // A larger y is lower on the picture, so the stern brow drops 3 units towards the nose (outer
    // end y - 8, inner end y - 5) and frowns, while the other drops only 1.
    cairo_move_to(cr, side * 3, y - (stern ? 5 : 7));
    cairo_line_to(cr, side * 11, y - 8);
    setRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  if (stern) {
    cairo_move_to(cr, -5, y + 9);
    cairo_line_to(cr, 5, y + 9);
  } else {
    // With y pointing down, the angles between 0 and pi are the lower part of the circle, which
    // makes this arc a smile.
    cairo_arc(cr, 0, y + 5, 6, 0.2 * kPi, 0.8 * kPi);
  }
  setRgb(cr, pal::kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  pathEllipse(cr, -9, y + 4, 3.5, 2);
  fillSolid(cr, hex(0xff8a7a), 0.5);
  // Drops the cheek's path so that the caller's next shape starts empty.
  cairo_new_path(cr);
}

void dome(cairo_t* cr, double y, double r, Rgb light, Rgb dark) {
  cairo_new_path(cr);
  // From pi to 2 pi the arc runs over the top, because y points down; closing it draws the flat
  // lower edge. With y = -17 and r = 24 it goes from (-24, -17) over (0, -41) to (24, -17).
  cairo_arc(cr, 0, y, r, kPi, 2 * kPi);
  cairo_close_path(cr);
  ink(cr, light, dark);
}

void gunner(cairo_t* cr) {
  torso(cr, hex(0x6a9cf0), hex(0x1f4a9a));
  // Rifle across the chest.
  cairo_save(cr);
  cairo_translate(cr, 0, 30);
  // A negative angle turns anticlockwise on the picture, so the right-hand end of the rifle rises.
  // A point 50 units along the barrel lands near (43, 4). The stock and barrel overlap between x =
  // -12 and -8, which leaves no gap at the joint.
  cairo_rotate(cr, -0.55);
  pathRoundRect(cr, Box{-48, -5, 40, 12}, 3);
  ink(cr, hex(0xb07a44), hex(0x5a3414));
  pathRoundRect(cr, Box{-12, -4, 62, 7}, 2);
  ink(cr, hex(0x6c7890), hex(0x232a3a));
  pathRoundRect(cr, Box{2, -12, 20, 7}, 2);
  ink(cr, hex(0x4a5468), hex(0x141a26));
  cairo_restore(cr);
  face(cr, -8, true);
  dome(cr, -17, 24, hex(0x8ab4ff), hex(0x24509e));
  // The brim spans y -20 to -12 and so hides the flat edge of the dome at -17.
  pathRoundRect(cr, Box{-28, -20, 56, 8}, 3);
  ink(cr, hex(0x5c8ae0), hex(0x183c80));
  pathEllipse(cr, -9, -31, 7, 4);
  fillSolid(cr, pal::kWhite, 0.5);
  cairo_new_path(cr);
}

void blader(cairo_t* cr) {
  icon::sword(cr, 26, -14, 92, 32);
  torso(cr, hex(0xffae52), hex(0xb04e0c));
  pathEllipse(cr, -30, 20, 16, 11);
  ink(cr, pal::kSteelLight, pal::kSteel);
  face(cr, -8, false);
  // Spiky hair under an orange headband.
  pathPolygon(cr,
              {-20, -14, -24, -30, -12, -24, -6, -40, 2, -27, 12, -38, 14, -24, 25, -28, 20, -12});
  ink(cr, hex(0x5a3a2a), hex(0x20120a));
  // The band has to follow the hair, since it covers the polygon's straight closing edge between y
  // = -14 and -12.
  pathRoundRect(cr, Box{-21, -18, 42, 8}, 3);
  ink(cr, hex(0xffb457), hex(0xc0560e));
  pathPolygon(cr, {20, -16, 34, -8, 30, -4, 19, -11});
  ink(cr, hex(0xffb457), hex(0xc0560e));
}

void tanker(cairo_t* cr) {
  // Mace behind the shoulder.
  cairo_new_path(cr);
  cairo_move_to(cr, 20, 20);
  cairo_line_to(cr, 36, -22);
  setRgb(cr, pal::kInk);
  cairo_set_line_width(cr, 8);
  // The shaft is one path stroked twice: 8 units of ink, then 4 of colour, which leaves a 2-unit
  // dark edge on both sides. A plain cairo_stroke() here would clear the path and the second
  // stroke would draw nothing. The other shafts, straps and arms use the same trick.
  cairo_stroke_preserve(cr);
  setRgb(cr, hex(0x8a5a2a));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  pathStar(cr, 37, -26, 15, 9, 8);
  ink(cr, pal::kSteelLight, pal::kSteelDark);
  torso(cr, pal::kSoldierWhite, hex(0x8c9ab0), 1.1);
  // Full helm with a visor slit: no face shows.
  pathRoundRect(cr, Box{-23, -36, 46, 50}, 16);
  ink(cr, pal::kWhite, hex(0x8a98ae));
  pathRoundRect(cr, Box{-17, -14, 34, 7}, 3);
  fillSolid(cr, pal::kInk);
  cairo_new_path(cr);
  pathPolygon(cr, {-4, -46, 4, -46, 3, -34, -3, -34});
  ink(cr, hex(0x7fb0ff), hex(0x2a5aa8));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -34);
  // The ridge stops at y = -16, short of the visor slit that starts at -14.
  cairo_line_to(cr, 0, -16);
  setRgb(cr, hex(0x8a98ae));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  icon::shield(cr, -16, 26, 56, hex(0x8cb6ff), hex(0x1e4a9c));
}

void bomber(cairo_t* cr) {
  torso(cr, hex(0xe8703a), hex(0x8a2e10));
  cairo_new_path(cr);
  cairo_move_to(cr, -30, 14);
  cairo_line_to(cr, 30, 52);
  setRgb(cr, pal::kInk);
  cairo_set_line_width(cr, 9);
  cairo_stroke_preserve(cr);
  setRgb(cr, hex(0x7a4a22));
  cairo_set_line_width(cr, 5.5);
  cairo_stroke(cr);
  face(cr, -8, false);
  dome(cr, -12, 21, hex(0xa87448), hex(0x5a3416));
  for (int side = -1; side <= 1; side += 2) {
    pathCircle(cr, side * 9, -16, 7.5);
    ink(cr, pal::kSteelLight, pal::kSteelDark);
    pathCircle(cr, side * 9, -16, 4.5);
    // The lens gets a small box of its own, so its light runs across the lens alone. The 5.0 keeps
    // the value a double, because a braced list refuses to narrow a computed int.
    fillLit(cr, Box{side * 9 - 5.0, -21, 10, 10}, hex(0xbff6ff), hex(0x2aa0d8));
    cairo_new_path(cr);
  }
  icon::bomb(cr, 20, 30, 40);
}

void healer(cairo_t* cr) {
  // Staff with a glowing orb.
  cairo_new_path(cr);
  cairo_move_to(cr, 36, 52);
  cairo_line_to(cr, 36, -30);
  setRgb(cr, pal::kInk);
  cairo_set_line_width(cr, 8);
  cairo_stroke_preserve(cr);
  setRgb(cr, hex(0xc89a5a));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  glow(cr, 36, -36, 16, hex(0xa8fff0), 0.9);
  pathCircle(cr, 36, -36, 7);
  ink(cr, pal::kWhite, hex(0x4fd8e0));
  // Comes after the staff, so the shoulder hides the lower part of the shaft.
  torso(cr, hex(0xfff6e0), hex(0xb8ab8c));
  icon::medicCross(cr, -4, 32, 20, hex(0x7ff0ff), hex(0x1a86c0));
  face(cr, -6, false);
  // Hood over the head, gold hem.
  cairo_new_path(cr);
  cairo_move_to(cr, -26, 10);
  cairo_curve_to(cr, -30, -20, -20, -36, 0, -38);
  cairo_curve_to(cr, 20, -36, 30, -20, 26, 10);
  // From here the path turns back along the inner edge, making the hood an arch with the face left
  // open instead of a solid cap.
  cairo_line_to(cr, 18, 8);
  cairo_curve_to(cr, 22, -14, 14, -26, 0, -26);
  cairo_curve_to(cr, -14, -26, -22, -14, -18, 8);
  cairo_close_path(cr);
  ink(cr, pal::kWhite, hex(0xb8ab8c));
  cairo_new_path(cr);
  // Retraces the hood's inner edge from left to right with the same control points, so a change to
  // one must be made in the other.
  cairo_move_to(cr, -18, 8);
  cairo_curve_to(cr, -22, -14, -14, -26, 0, -26);
  cairo_curve_to(cr, 14, -26, 22, -14, 18, 8);
  setRgb(cr, pal::kGold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void general(cairo_t* cr) {
  // Cape behind, then gold armour with broad pauldrons.
  pathPolygon(cr, {-48, 52, -40, 14, 40, 14, 48, 52});
  ink(cr, hex(0xc8324a), hex(0x5a0e1e));
  torso(cr, pal::kGoldLight, pal::kGoldDark, 1.0);
  for (int side = -1; side <= 1; side += 2) {
    pathEllipse(cr, side * 30, 18, 17, 11);
    ink(cr, pal::kGoldLight, pal::kGoldDark);
  }
  pathStar(cr, 0, 34, 9, 4, 5);
  ink(cr, pal::kWhite, hex(0x9fd4ff));
  face(cr, -6, true);
  // Moustache.
  cairo_new_path(cr);
  // Lies over the stern mouth line, which face() put at y = -6 + 9 = 3.
  cairo_move_to(cr, -11, 4);
  cairo_curve_to(cr, -6, -1, -2, 0, 0, 2);
  cairo_curve_to(cr, 2, 0, 6, -1, 11, 4);
  cairo_curve_to(cr, 6, 3, 2, 5, 0, 4);
  cairo_curve_to(cr, -2, 5, -6, 3, -11, 4);
  ink(cr, hex(0x8a8a92), hex(0x3a3a44));
  // Plumed helmet.
  cairo_new_path(cr);
  // The plume is drawn before the dome, which then covers its root between (-2, -30) and (8, -26).
  cairo_move_to(cr, -2, -30);
  cairo_curve_to(cr, 6, -52, 30, -52, 40, -34);
  cairo_curve_to(cr, 28, -40, 16, -36, 8, -26);
  cairo_close_path(cr);
  ink(cr, hex(0xff5a6a), hex(0x8a1026));
  dome(cr, -16, 22, pal::kGoldLight, pal::kGoldDark);
  pathRoundRect(cr, Box{-26, -19, 52, 8}, 3);
  ink(cr, pal::kGold, pal::kGoldDark);
}

// A zombie face: uneven eyes glowing pale yellow, a jagged mouth, a stitch across the brow.
void zombieFace(cairo_t* cr, double y, double mouthW, bool mask) {
  pathCircle(cr, -11, y - 4, 8.5);
  fillSolid(cr, pal::kInk);
  cairo_new_path(cr);
  pathCircle(cr, -11, y - 4, 6);
  fillRadial(cr, -11, y - 4, 6, hex(0xfffbd0), hex(0xd8c040));
  cairo_new_path(cr);
  pathCircle(cr, -10, y - 3, 2);
  fillSolid(cr, pal::kInk);
  pathCircle(cr, 12, y - 2, 6);
  fillSolid(cr, pal::kInk);
  cairo_new_path(cr);
  pathCircle(cr, 12, y - 2, 3.8);
  fillRadial(cr, 12, y - 2, 4, hex(0xfffbd0), hex(0xd8c040));
  cairo_new_path(cr);
  // With mask set the mouth is skipped and mouthW is not used; callers that pass it draw something
  // of their own there.
  if (!mask) {
    const double w = mouthW;
    pathPolygon(cr, {-w, y + 12, -w * 0.5, y + 10, 0, y + 12, w * 0.5, y + 10, w, y + 12, w * 0.7,
                     y + 20, -w * 0.6, y + 21});
    fillSolid(cr, hex(0x2a0a14));
    outline(cr, pal::kInk, 2);
    cairo_new_path(cr);
    // Start and step both scale with the width, so a positive width gives four teeth: at -8.4,
    // -2.8, 2.8 and 8.4 for w = 14. The teeth themselves stay 5 units wide, so they crowd together
    // in a narrow mouth.
    for (double tx = -w * 0.6; tx < w * 0.7; tx += w * 0.4) {
      pathPolygon(cr, {tx - 2.5, y + 11, tx + 2.5, y + 11, tx, y + 16});
      fillSolid(cr, pal::kZombieBone);
      cairo_new_path(cr);
    }
  }
  cairo_new_path(cr);
  cairo_move_to(cr, -4, y - 20);
  cairo_line_to(cr, 14, y - 14);
  for (int i = 0; i < 4; ++i) {
    // The stitches step 1.5 down for 4.5 across, the same slope as the seam (6 down over 18), so
    // each one is centred on it: x = 8 gives y - 16 on both.
    const double sx = -1 + i * 4.5, sy = y - 19 + i * 1.5;
    cairo_move_to(cr, sx - 1, sy - 3);
    cairo_line_to(cr, sx + 1, sy + 3);
  }
  // Seam and stitches go down in a single stroke; stroked one by one, their crossings would come
  // out darker at this opacity.
  setRgb(cr, pal::kInk, 0.8);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

void headBlob(cairo_t* cr, double cy, double rx, double ry, Rgb skin) {
  cairo_new_path(cr);
  for (int i = 0; i < 24; ++i) {
    const double a = i * 2 * kPi / 24;
    // The wobble depends only on i, so the lumpy outline is the same on every run. It stays within
    // 8 percent of the radius: 23 to 27 units for a radius of 25.
    const double wob = 1 + 0.05 * std::sin(i * 2.7) + 0.03 * std::cos(i * 5.1);
    // The first pass has no current point, and cairo then treats the line as a move; this is why
    // the path must be empty before the loop.
    cairo_line_to(cr, rx * wob * std::cos(a), cy + ry * wob * std::sin(a));
  }
  cairo_close_path(cr);
  ink(cr, lighter(skin, 0.22), darker(skin, 0.4));
}

void shoulders(cairo_t* cr, Rgb cloth) {
  torso(cr, cloth, darker(cloth, 0.5), 1.05);
}

void bossBrute(cairo_t* cr) {
  // Axe over the shoulder.
  cairo_new_path(cr);
  cairo_move_to(cr, -30, 40);
  cairo_line_to(cr, 34, -30);
  setRgb(cr, pal::kInk);
  cairo_set_line_width(cr, 9);
  cairo_stroke_preserve(cr);
  setRgb(cr, hex(0x7a5028));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  pathPolygon(cr, {26, -40, 48, -44, 50, -16, 34, -18});
  ink(cr, pal::kSteelLight, pal::kSteelDark);
  shoulders(cr, hex(0x6a5a48));
  pathRoundRect(cr, Box{-30, -30, 60, 56}, 18);
  ink(cr, lighter(pal::kZombieOlive, 0.2), darker(pal::kZombieOlive, 0.45));
  pathRoundRect(cr, Box{-26, -16, 52, 7}, 3);
  fillSolid(cr, darker(pal::kZombieOlive, 0.45));
  cairo_new_path(cr);
  zombieFace(cr, 0, 14, false);
  for (int side = -1; side <= 1; side += 2) {
    // Tusks rise from y = 13 to a tip at 2, over the corners of the mouth already drawn.
    pathPolygon(cr, {side * 10.0, 13, side * 14.0, 2, side * 18.0, 13});
    ink(cr, pal::kWhite, pal::kZombieBone);
  }
}

void bossShoveller(cairo_t* cr) {
  // The gravedigger: straw hat, long shovel over the shoulder, blade up on the left.
  cairo_new_path(cr);
  cairo_move_to(cr, 34, 46);
  cairo_line_to(cr, -26, -22);
  setRgb(cr, pal::kInk);
  cairo_set_line_width(cr, 8.5);
  cairo_stroke_preserve(cr);
  setRgb(cr, hex(0x8a6a48));
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, -29, -27);
  // Turns the blade, drawn pointing straight up, to the upper left in line with the handle; its
  // tip ends near (-42, -39).
  cairo_rotate(cr, -0.85);
  cairo_new_path(cr);
  cairo_move_to(cr, -10, 5);
  cairo_curve_to(cr, -11, -7, -6, -16, 0, -18);
  cairo_curve_to(cr, 6, -16, 11, -7, 10, 5);
  cairo_close_path(cr);
  ink(cr, hex(0xc4cad0), hex(0x5e646a));
  cairo_restore(cr);
  const Rgb skin = hex(0xa9a68c);
  shoulders(cr, hex(0x6a5a78));
  headBlob(cr, 2, 25, 27, skin);
  // The face sits low, at 6, so that the top of the larger eye (-6.5) clears the hat brim, which
  // reaches down to -11.
  zombieFace(cr, 6, 10, false);
  // Hat: a wide brim and a low crown with a dark band.
  pathEllipse(cr, 0, -18, 31, 7);
  ink(cr, hex(0xd8c488), hex(0x8a7448));
  pathPolygon(cr, {-18, -20, -14, -38, 14, -40, 18, -20});
  ink(cr, hex(0xe0cc90), hex(0x96804e));
  pathRoundRect(cr, Box{-17, -27, 34, 6}, 2);
  fillSolid(cr, hex(0x6a4e58));
  cairo_new_path(cr);
}

void bossLongArms(cairo_t* cr) {
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, side * 30, 40);
    cairo_curve_to(cr, side * 46, 10, side * 46, -20, side * 38, -36);
    setRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    setRgb(cr, pal::kZombieViolet);
    cairo_set_line_width(cr, 7.5);
    cairo_stroke(cr);
    for (int f = -1; f <= 1; ++f) {
      cairo_new_path(cr);
      cairo_move_to(cr, side * 38, -36);
      // Three fingers fan out from the hand, their tips at x = 32, 38 and 44, mirrored for the
      // other side.
      cairo_line_to(cr, side * (38 + f * 6.0), -50);
      setRgb(cr, pal::kInk);
      cairo_set_line_width(cr, 5);
      cairo_stroke_preserve(cr);
      setRgb(cr, pal::kZombieBone);
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
    }
  }
  shoulders(cr, hex(0x4a3a5a));
  headBlob(cr, -4, 20, 32, pal::kZombieViolet);
  zombieFace(cr, 0, 9, false);
}

void bossSpitter(cairo_t* cr) {
  shoulders(cr, hex(0x5a5a38));
  const Rgb skin = mix(pal::kZombieOlive, hex(0xc8c060), 0.35);
  headBlob(cr, -4, 26, 28, skin);
  for (int side = -1; side <= 1; side += 2) {
    pathCircle(cr, side * 24, 6, 13);
    ink(cr, lighter(skin, 0.3), darker(skin, 0.35));
  }
  // The 0.1 has no effect, since the mask flag skips the mouth; the round one below takes its
  // place.
  zombieFace(cr, -6, 0.1, true);
  pathEllipse(cr, 0, 12, 6, 5);
  fillSolid(cr, hex(0x2a0a14));
  outline(cr, pal::kInk, 2);
  cairo_new_path(cr);
  pathEllipse(cr, 2, 24, 4, 8);
  ink(cr, hex(0xc88af0), pal::kGoo);
}

void bossDoctor(cairo_t* cr) {
  shoulders(cr, hex(0xdcdcd0));
  headBlob(cr, -4, 25, 29, pal::kZombieGreyGreen);
  zombieFace(cr, -2, 10, true);
  pathRoundRect(cr, Box{-20, 6, 40, 18}, 6);
  ink(cr, hex(0xc8e4f0), hex(0x7a9aae));
  pathRoundRect(cr, Box{-27, -26, 54, 6}, 3);
  ink(cr, hex(0x8a8a8a), hex(0x3a3a3a));
  pathCircle(cr, 10, -26, 9);
  ink(cr, pal::kWhite, pal::kSteel);
  // Syringe in front.
  cairo_save(cr);
  cairo_translate(cr, -24, 34);
  cairo_rotate(cr, -0.7);
  pathRoundRect(cr, Box{-14, -5, 28, 10}, 2);
  ink(cr, hex(0xe8f8ff), hex(0x9ab8c8));
  cairo_rectangle(cr, -10, -3, 14, 6);
  fillSolid(cr, hex(0xb07ae8));
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 0);
  cairo_line_to(cr, 26, 0);
  setRgb(cr, pal::kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void bossMother(cairo_t* cr) {
  pathCircle(cr, 22, -14, 26);
  fillRadial(cr, 16, -20, 26, hex(0xf0b0d0), hex(0x8a3a6a), 0.95, 0.95);
  outline(cr, pal::kInk, kLine);
  cairo_new_path(cr);
  pathEllipse(cr, 24, -12, 7, 9);
  fillSolid(cr, hex(0x6a2a4a), 0.6);
  cairo_new_path(cr);
  shoulders(cr, hex(0x6a4a3a));
  headBlob(cr, 0, 30, 28, pal::kZombieBruise);
  cairo_new_path(cr);
  cairo_move_to(cr, -20, -14);
  cairo_curve_to(cr, -12, -8, -16, 0, -8, 4);
  // A second move starts a separate curve in the same path, so one stroke draws both.
  cairo_move_to(cr, 20, 10);
  cairo_curve_to(cr, 14, 14, 18, 20, 10, 22);
  setRgb(cr, hex(0x8a2a5a), 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  zombieFace(cr, 2, 12, false);
}

void bossWraith(cairo_t* cr) {
  // The figure is built at full strength in a group and faded once at the end. Fading the parts
  // one by one would let the robe show through the face. The push needs its matching pop.
  cairo_push_group(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, -40, 52);
  cairo_curve_to(cr, -44, 0, -34, -46, 0, -46);
  cairo_curve_to(cr, 34, -46, 44, 0, 40, 52);
  for (int i = 0; i < 4; ++i) {
    const double x0 = 40 - i * 20;
    // Four scallops run back from x = 40 to -40 and meet the starting point, each rising from y =
    // 52 to 43 in the middle.
    cairo_curve_to(cr, x0 - 5, 40, x0 - 15, 40, x0 - 20, 52);
  }
  cairo_close_path(cr);
  ink(cr, hex(0xe0d0f8), hex(0x6a5a9a));
  pathEllipse(cr, 0, -6, 19, 24);
  fillSolid(cr, hex(0x120a24));
  cairo_new_path(cr);
  for (int side = -1; side <= 1; side += 2) {
    glow(cr, side * 8, -8, 9, hex(0xc8f8ff), 0.9);
    pathEllipse(cr, side * 8, -8, 3.5, 2.5);
    fillSolid(cr, pal::kWhite);
    cairo_new_path(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.88);
}

void bossBombGiant(cairo_t* cr) {
  pathEllipse(cr, -24, -18, 24, 22);
  ink(cr, hex(0xb09a6a), hex(0x5a4628));
  icon::bomb(cr, -30, -30, 26);
  icon::bomb(cr, -14, -34, 22);
  shoulders(cr, hex(0x5a4a3a));
  headBlob(cr, 2, 27, 27, pal::kZombieBruise);
  zombieFace(cr, 4, 12, false);
  // Drawn after the face so that the band crosses the stitched brow.
  cairo_new_path(cr);
  cairo_move_to(cr, -22, -10);
  cairo_line_to(cr, 24, -20);
  setRgb(cr, pal::kInk);
  cairo_set_line_width(cr, 9);
  cairo_stroke_preserve(cr);
  setRgb(cr, hex(0xe8e0c8));
  cairo_set_line_width(cr, 5.5);
  cairo_stroke(cr);
}

void bossJuggernaut(cairo_t* cr) {
  icon::hammer(cr, 26, -10, 70, 28);
  shoulders(cr, hex(0x4a4e5a));
  headBlob(cr, 0, 27, 28, pal::kZombieBone);
  zombieFace(cr, 6, 12, false);
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, side * 20, -18);
    // Both root points, (20, -18) and (14, -26), fall inside the helmet's radius of 28 around (0,
    // -6), so the helmet drawn next hides them.
    cairo_curve_to(cr, side * 36, -22, side * 42, -34, side * 40, -48);
    cairo_curve_to(cr, side * 34, -36, side * 28, -30, side * 14, -26);
    cairo_close_path(cr);
    ink(cr, pal::kZombieBone, hex(0x8a7a5a));
  }
  cairo_new_path(cr);
  cairo_arc(cr, 0, -6, 28, kPi, 2 * kPi);
  cairo_close_path(cr);
  ink(cr, hex(0x7a7e8a), hex(0x262a34));
  for (int i = -1; i <= 1; ++i) {
    pathCircle(cr, i * 14, -14, 2.5);
    fillSolid(cr, pal::kSteelLight);
    cairo_new_path(cr);
  }
}

template <typename F>
void inUnitSpace(cairo_t* cr, double cx, double cy, double s, F draw) {
  // Restoring brings back the transform, colour and line width, but cairo does not save the
  // current path.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Scaling comes after the move, so cx and cy stay in the caller's units. Outlines scale too: at
  // s = 200 a 2.6 line is 5.2 wide. s must not be 0, which puts the context into an error state.
  cairo_scale(cr, s / 100, s / 100);
  draw(cr);
  cairo_restore(cr);
}

}  // namespace

void soldier(cairo_t* cr, Soldier kind, double cx, double cy, double s) {
  // The order must match the Soldier enum, whose value is used as the index without a range check;
  // a new kind needs an entry here.
  static void (*const kDraw[])(cairo_t*) = {gunner, blader, tanker, bomber, healer, general};
  inUnitSpace(cr, cx, cy, s, kDraw[static_cast<int>(kind)]);
}

void boss(cairo_t* cr, int variant, double cx, double cy, double s) {
  // The boss of each page's fifth level, as the campaign files have them: the gravedigger
  // (level 5), the spitter (10), the axe brute (15), the doctor (20), the mother (25), the wraith
  // (30), the long arms (35), the hammer heavy (40) and the bomb thrower (45).
  static void (*const kDraw[])(cairo_t*) = {bossShoveller, bossSpitter,    bossBrute,
                                            bossDoctor,    bossMother,     bossWraith,
                                            bossLongArms,  bossJuggernaut, bossBombGiant};
  // The remainder of a negative number is negative in C++, so 9 is added and the remainder taken
  // again: -1 gives 8, the last entry, and 9 wraps to 0. The 9 must equal the table's length.
  inUnitSpace(cr, cx, cy, s, kDraw[((variant % 9) + 9) % 9]);
}

void unknownBoss(cairo_t* cr, double cx, double cy, double s) {
  inUnitSpace(cr, cx, cy, s, [](cairo_t* c) {
    shoulders(c, hex(0x1a1426));
    headBlob(c, -2, 27, 29, hex(0x241c34));
    for (int side = -1; side <= 1; side += 2) {
      glow(c, side * 11, -4, 10, hex(0xffe27a), 0.9);
      pathEllipse(c, side * 11, -4, 4, 3);
      fillSolid(c, pal::kWhite);
      cairo_new_path(c);
    }
  });
}

}  // namespace artgen::figure
