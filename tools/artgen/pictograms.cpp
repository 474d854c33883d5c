/*
 * Draws small pictures as vector shapes, each placed by a centre and a size s, with nearly all
 * coordinates given as fractions of s. A function builds a path, fills and inks it, then lays the
 * next part on top, so the order of the calls is the order of the layers. Larger pictures reuse
 * smaller ones: the chest holds a coin pile, the battery a bolt, the video screen a play triangle.
 * The cairo context is the shared state, so turned drawings are wrapped in save and restore, and
 * many functions end by clearing the path to keep it out of the next drawing.
 */
#include "artgen/pictograms.h"

#include <cmath>

#include "artgen/palette.h"
#include "artgen/shapes.h"

namespace artgen::icon {

namespace {
// Cairo takes angles in radians from the positive x axis, and with y pointing down they grow
// clockwise on the screen; the arcs below rely on this.
constexpr double kPi = 3.14159265358979323846;

// The square serves as the extent for shading and does not add anything to the path.
Box around(double cx, double cy, double s) {
  return Box{cx - s / 2, cy - s / 2, s, s};
}

// A plus-shaped path with arms of the given width (fractions of s).
void pathPlus(cairo_t* cr, double cx, double cy, double s, double arm) {
  // a is half the arm's width and e half its length: s = 100 with arm 0.38 gives 19 and 50.
  const double a = arm * s / 2, e = s / 2;
  pathPolygon(cr, {cx - a, cy - e, cx + a, cy - e, cx + a, cy - a, cx + e, cy - a,
                   cx + e, cy + a, cx + a, cy + a, cx + a, cy + e, cx - a, cy + e,
                   cx - a, cy + a, cx - e, cy + a, cx - e, cy - a, cx - a, cy - a});
}

// A line drawn as a dark outline with a coloured core.
void inkedLine(cairo_t* cr, double width, Rgb core) {
  // Needs a finished path and uses it up. The wide stroke preserves the path so that the core can
  // follow the same line, leaving 2.5 units of ink on each side whatever the size of the picture.
  setRgb(cr, pal::kInk);
  cairo_set_line_width(cr, width + 5);
  cairo_stroke_preserve(cr);
  setRgb(cr, core);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// A coin lying flat, seen at a slant and built from the bottom up: lower rim, side band, then the
// top face, which hides the upper edge of the band. With rx = 10 the face is 4.2 high from its
// centre and the coin 2.8 thick.
void coinSide(cairo_t* cr, double cx, double cy, double rx) {
  const double ry = rx * 0.42, t = rx * 0.28;
  pathEllipse(cr, cx, cy + t, rx, ry);
  fillSolid(cr, pal::kGoldDark);
  outline(cr, pal::kInk, 1.8);
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - rx, cy, 2 * rx, t);
  fillSolid(cr, mix(pal::kGold, pal::kGoldDark, 0.5));
  cairo_new_path(cr);
  // Only the two upright edges are inked; outlining the whole rectangle would put straight lines
  // across the curved rims.
  cairo_move_to(cr, cx - rx, cy);
  cairo_line_to(cr, cx - rx, cy + t);
  cairo_move_to(cr, cx + rx, cy);
  cairo_line_to(cr, cx + rx, cy + t);
  setRgb(cr, pal::kInk);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  pathEllipse(cr, cx, cy, rx, ry);
  fillLit(cr, Box{cx - rx, cy - ry, 2 * rx, 2 * ry}, pal::kGoldLight, pal::kGold);
  outline(cr, pal::kInk, 1.8);
  pathEllipse(cr, cx, cy, rx * 0.62, ry * 0.62);
  outline(cr, pal::kGoldDark, 1.2, 0.8);
  cairo_new_path(cr);
}
}  // namespace

void coin(cairo_t* cr, double cx, double cy, double s) {
  const double r = s / 2;
  dropShadow(
      cr, [&] { pathCircle(cr, cx, cy, r); }, 1, 1.5, 1.5, 0.35);
  pathCircle(cr, cx, cy, r);
  fillLit(cr, around(cx, cy, s), pal::kGoldLight, pal::kGoldDark);
  outline(cr, pal::kInk, std::max(1.5, s * 0.06));
  pathCircle(cr, cx, cy, r * 0.74);
  // The lighter colour comes second here, the reverse of the rim's shading, so the face looks sunk
  // into the rim.
  fillLit(cr, around(cx, cy, s * 0.74), pal::kGold, hex(0xffd86a));
  outline(cr, pal::kGoldDark, std::max(1.0, s * 0.04));
  pathStar(cr, cx, cy + r * 0.03, r * 0.45, r * 0.2, 5);
  fillLit(cr, around(cx, cy, s * 0.45), pal::kGoldLight, pal::kGold);
  outline(cr, pal::kGoldDark, std::max(0.8, s * 0.03));
  pathEllipse(cr, cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.14);
  fillSolid(cr, pal::kWhite, 0.55);
  cairo_new_path(cr);
}

// The rows hold at most 12 coins, and a count above 12 adds one large upright coin in front. A
// count of 5 fills the bottom row and puts one coin at the left of the second, because a row is
// laid out for its full width even when it is cut short. Zero draws nothing.
void coinPile(cairo_t* cr, double cx, double cy, double s, int count) {
  // Rows from the bottom: 4, 3, 3, 2 ... coins, each row a little higher and narrower.
  const double rx = s * 0.16;
  const int rows[] = {4, 3, 3, 2};
  int drawn = 0;
  for (int row = 0; row < 4 && drawn < count; ++row) {
    const int n = rows[row];
    // Rows rise by 0.55 of a coin radius and are drawn from the bottom, so the higher coins cover
    // the lower ones.
    const double y = cy + s * 0.32 - row * rx * 0.55;
    for (int i = 0; i < n && drawn < count; ++i, ++drawn) {
      // The term in brackets centres the row: four coins sit at -1.5, -0.5, 0.5 and 1.5 steps. A
      // step of 1.6 radii is less than a coin's width, so neighbours overlap.
      const double x = cx + (i - (n - 1) / 2.0) * rx * 1.6 + (row % 2) * rx * 0.2;
      coinSide(cr, x, y, rx);
    }
  }
  if (count > 12) coin(cr, cx + s * 0.05, cy - s * 0.12, s * 0.42);
}

// level is the filled share, 0 to 1, and is not clamped here; 0.5 fills the lower half of the
// inside.
void battery(cairo_t* cr, double cx, double cy, double s, double level) {
  const double w = s * 0.58, h = s * 0.82;
  // The body sits 0.09 s low to leave room for the cap, so together they span cy - 0.42 s to cy +
  // 0.5 s. The cap reaches 0.02 s into the body, which is drawn later and hides the joint.
  Box body{cx - w / 2, cy - h / 2 + s * 0.09, w, h};
  Box cap{cx - w * 0.22, body.y - s * 0.1, w * 0.44, s * 0.12};
  pathRoundRect(cr, cap, s * 0.03);
  inked(cr, cap, pal::kSteelLight, pal::kSteel, 2);
  pathRoundRect(cr, body, s * 0.1);
  fillLit(cr, body, hex(0x2b3a5c), hex(0x0d1426));
  outline(cr, pal::kInk, std::max(2.0, s * 0.07));
  Box inner = body.inset(s * 0.08);
  const double fillH = inner.h * level;
  pathRoundRect(cr, Box{inner.x, inner.bottom() - fillH, inner.w, fillH}, s * 0.05);
  // Shading over the whole inside rather than the filled part keeps the colour at a given height
  // the same for any level.
  fillLit(cr, inner, hex(0xb6fbff), hex(0x1890d8));
  cairo_new_path(cr);
  // The charge has replaced the body's outline as the current path, so it is built again for the
  // sheen.
  pathRoundRect(cr, body, s * 0.1);
  gloss(cr, body.y, body.y + body.h * 0.4, 0.25);
  bolt(cr, cx, body.cy(), s * 0.5, pal::kWhite, hex(0xffd23a));
}

void bolt(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark) {
  // Maps fractions of s around the centre to the canvas. The first call after cairo_new_path acts
  // as a move, so no separate cairo_move_to is needed.
  auto p = [&](double x, double y) { cairo_line_to(cr, cx + x * s, cy + y * s); };
  cairo_new_path(cr);
  p(0.1, -0.5);
  p(-0.3, 0.07);
  p(-0.03, 0.07);
  p(-0.14, 0.5);
  p(0.3, -0.1);
  p(0.04, -0.1);
  p(0.2, -0.5);
  cairo_close_path(cr);
  inked(cr, around(cx, cy, s), light, dark, std::max(1.5, s * 0.07));
}

void heart(cairo_t* cr, double cx, double cy, double s) {
  const double r = 0.25 * s;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + 0.42 * s);
  // cairo_arc first draws a line from the current point, which gives the left flank from the tip.
  // The left lobe ends at cx + 0.01 s and the right one starts at cx - 0.01 s, so they meet in the
  // notch; closing the path draws the right flank.
  cairo_arc(cr, cx - 0.24 * s, cy - 0.12 * s, r, 0.8 * kPi, 2 * kPi);
  cairo_arc(cr, cx + 0.24 * s, cy - 0.12 * s, r, kPi, 2.2 * kPi);
  cairo_close_path(cr);
  fillLit(cr, around(cx, cy, s), hex(0xff8f9c), hex(0xb0162c));
  outline(cr, pal::kInk, std::max(1.5, s * 0.07));
  pathEllipse(cr, cx - 0.24 * s, cy - 0.18 * s, 0.1 * s, 0.06 * s);
  fillSolid(cr, pal::kWhite, 0.6);
  cairo_new_path(cr);
}

// Drawn upright around the origin with the tip at -0.5 s, then placed by the transform; a positive
// angle leans it clockwise.
void sword(cairo_t* cr, double cx, double cy, double s, double angleDeg) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angleDeg * kPi / 180);
  const double lw = std::max(1.3, s * 0.045);
  pathPolygon(cr, {-0.075 * s, 0.22 * s, -0.075 * s, -0.36 * s, 0, -0.5 * s, 0.075 * s, -0.36 * s,
                   0.075 * s, 0.22 * s});
  fillLit(cr, around(0, 0, s), pal::kWhite, pal::kSteel);
  outline(cr, pal::kInk, lw);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -0.4 * s);
  cairo_line_to(cr, 0, 0.18 * s);
  setRgb(cr, pal::kSteelDark, 0.6);
  cairo_set_line_width(cr, lw * 0.8);
  cairo_stroke(cr);
  pathRoundRect(cr, Box{-0.09 * s, 0.26 * s, 0.18 * s, 0.2 * s}, 0.04 * s);
  inked(cr, around(0, 0.36 * s, 0.2 * s), hex(0x9c6a3a), hex(0x4a2c14), lw);
  // The guard spans 0.19 s to 0.28 s and comes after blade and grip because it hides the end of
  // one at 0.22 s and the start of the other at 0.26 s.
  pathRoundRect(cr, Box{-0.24 * s, 0.19 * s, 0.48 * s, 0.09 * s}, 0.04 * s);
  inked(cr, around(0, 0.23 * s, 0.48 * s), pal::kGoldLight, pal::kGoldDark, lw);
  pathCircle(cr, 0, 0.48 * s, 0.055 * s);
  inked(cr, around(0, 0.48 * s, 0.1 * s), pal::kGoldLight, pal::kGoldDark, lw);
  cairo_restore(cr);
}

void medicCross(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark) {
  pathPlus(cr, cx, cy, s, 0.38);
  inked(cr, around(cx, cy, s), light, dark, std::max(1.5, s * 0.07));
}

void plus(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark) {
  pathPlus(cr, cx, cy, s, 0.3);
  inked(cr, around(cx, cy, s), light, dark, std::max(1.5, s * 0.08));
}

void note(cairo_t* cr, double cx, double cy, double s, bool muted) {
  const double lw = std::max(1.5, s * 0.06);
  // Only the path is built under the rotation. Cairo transforms points as they are added, so the
  // head stays tilted after the restore while its shading and outline use the unturned axes.
  auto head = [&](double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, cx + x * s, cy + y * s);
    cairo_rotate(cr, -0.35);
    pathEllipse(cr, 0, 0, 0.15 * s, 0.11 * s);
    cairo_restore(cr);
  };
  // Stems and beam as one outlined shape, then the heads.
  pathPolygon(
      cr, {cx - 0.1 * s, cy + 0.28 * s, cx - 0.1 * s, cy - 0.3 * s, cx + 0.34 * s, cy - 0.42 * s,
           cx + 0.34 * s, cy + 0.16 * s, cx + 0.26 * s, cy + 0.16 * s, cx + 0.26 * s, cy - 0.22 * s,
           cx - 0.02 * s, cy - 0.14 * s, cx - 0.02 * s, cy + 0.28 * s});
  inked(cr, around(cx, cy, s), pal::kWhite, pal::kSteelLight, lw);
  head(-0.22, 0.3);
  inked(cr, around(cx, cy, s), pal::kWhite, pal::kSteelLight, lw);
  head(0.14, 0.18);
  inked(cr, around(cx, cy, s), pal::kWhite, pal::kSteelLight, lw);
  // The slash comes last so that it crosses both the stems and the heads.
  if (muted) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 0.42 * s, cy - 0.42 * s);
    cairo_line_to(cr, cx + 0.42 * s, cy + 0.42 * s);
    inkedLine(cr, s * 0.12, pal::kDanger);
  }
}

void star(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark) {
  pathStar(cr, cx, cy + s * 0.04, s * 0.52, s * 0.23, 5);
  inked(cr, around(cx, cy, s), light, dark, std::max(1.5, s * 0.06));
  // A smaller, paler star up and to the left of the centre acts as the highlight.
  pathStar(cr, cx - s * 0.05, cy - s * 0.02, s * 0.2, s * 0.09, 5);
  fillSolid(cr, pal::kWhite, 0.45);
  cairo_new_path(cr);
}

// Points right, with the tip at 0.48 s; for another direction the caller turns the context, as
// download() does.
void arrow(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark) {
  pathPolygon(cr, {cx - 0.46 * s, cy - 0.15 * s, cx + 0.04 * s, cy - 0.15 * s, cx + 0.04 * s,
                   cy - 0.42 * s, cx + 0.48 * s, cy, cx + 0.04 * s, cy + 0.42 * s, cx + 0.04 * s,
                   cy + 0.15 * s, cx - 0.46 * s, cy + 0.15 * s});
  inked(cr, around(cx, cy, s), light, dark, std::max(1.5, s * 0.07));
}

void padlock(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - 0.08 * s, 0.23 * s, kPi, 2 * kPi);
  cairo_line_to(cr, cx + 0.23 * s, cy + 0.05 * s);
  // The arc ended on the right, so the right leg continues from it, while the left leg needs a
  // move and is a subpath of its own. Both legs run to cy + 0.05 s, below the body's top edge at
  // cy - 0.04 s, and the body drawn next covers their ends.
  cairo_move_to(cr, cx - 0.23 * s, cy + 0.05 * s);
  cairo_line_to(cr, cx - 0.23 * s, cy - 0.08 * s);
  inkedLine(cr, s * 0.11, pal::kSteelLight);
  Box body{cx - 0.36 * s, cy - 0.04 * s, 0.72 * s, 0.52 * s};
  pathRoundRect(cr, body, 0.08 * s);
  inked(cr, body, pal::kGoldLight, pal::kGoldDark, std::max(1.5, s * 0.07));
  pathCircle(cr, cx, cy + 0.17 * s, 0.08 * s);
  fillSolid(cr, pal::kInk);
  pathPolygon(cr, {cx - 0.04 * s, cy + 0.2 * s, cx + 0.04 * s, cy + 0.2 * s, cx + 0.06 * s,
                   cy + 0.36 * s, cx - 0.06 * s, cy + 0.36 * s});
  fillSolid(cr, pal::kInk);
  cairo_new_path(cr);
}

void skull(cairo_t* cr, double cx, double cy, double s, Rgb bone) {
  const double lw = std::max(1.5, s * 0.06);
  cairo_new_path(cr);
  // The arc runs clockwise over the top from lower left to lower right, 252 degrees in all; the
  // lines then trace the jaw back to the left, and closing the path joins it to the start.
  cairo_arc(cr, cx, cy - 0.08 * s, 0.4 * s, 0.8 * kPi, 2.2 * kPi);
  cairo_line_to(cr, cx + 0.22 * s, cy + 0.28 * s);
  cairo_line_to(cr, cx + 0.2 * s, cy + 0.44 * s);
  cairo_line_to(cr, cx - 0.2 * s, cy + 0.44 * s);
  cairo_line_to(cr, cx - 0.22 * s, cy + 0.28 * s);
  cairo_close_path(cr);
  inked(cr, around(cx, cy, s), lighter(bone, 0.4), darker(bone, 0.35), lw);
  for (int side = -1; side <= 1; side += 2) {
    pathEllipse(cr, cx + side * 0.16 * s, cy - 0.02 * s, 0.12 * s, 0.13 * s);
    fillSolid(cr, pal::kInk);
    cairo_new_path(cr);
  }
  pathPolygon(cr, {cx, cy + 0.12 * s, cx - 0.06 * s, cy + 0.22 * s, cx + 0.06 * s, cy + 0.22 * s});
  fillSolid(cr, pal::kInk);
  cairo_new_path(cr);
  // Three tooth lines gather in one path and are stroked together; they stop at 0.43 s, just
  // inside the jaw's lower edge at 0.44 s.
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, cx + i * 0.09 * s, cy + 0.32 * s);
    cairo_line_to(cr, cx + i * 0.09 * s, cy + 0.43 * s);
  }
  setRgb(cr, pal::kInk);
  cairo_set_line_width(cr, lw * 0.8);
  cairo_stroke(cr);
}

namespace {
// Leaves a closed path for the caller to paint. Because it scales about the given centre, shield()
// can use it again at 0.72 of the size for the gold trim.
void pathShield(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.4 * s, cy - 0.4 * s);
  cairo_curve_to(cr, cx - 0.15 * s, cy - 0.36 * s, cx - 0.05 * s, cy - 0.46 * s, cx, cy - 0.5 * s);
  cairo_curve_to(cr, cx + 0.05 * s, cy - 0.46 * s, cx + 0.15 * s, cy - 0.36 * s, cx + 0.4 * s,
                 cy - 0.4 * s);
  cairo_line_to(cr, cx + 0.4 * s, cy - 0.02 * s);
  cairo_curve_to(cr, cx + 0.38 * s, cy + 0.25 * s, cx + 0.15 * s, cy + 0.4 * s, cx, cy + 0.5 * s);
  cairo_curve_to(cr, cx - 0.15 * s, cy + 0.4 * s, cx - 0.38 * s, cy + 0.25 * s, cx - 0.4 * s,
                 cy - 0.02 * s);
  cairo_close_path(cr);
}
}  // namespace

void shield(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark) {
  pathShield(cr, cx, cy, s);
  inked(cr, around(cx, cy, s), light, dark, std::max(1.5, s * 0.06));
  pathShield(cr, cx, cy + 0.02 * s, s * 0.72);
  outline(cr, pal::kGoldLight, std::max(1.2, s * 0.05), 0.9);
  cairo_new_path(cr);
  // The full outline is needed again, since the smaller trim was the last path; the sheen then
  // covers the upper half.
  pathShield(cr, cx, cy, s);
  gloss(cr, cy - 0.5 * s, cy, 0.3);
}

// The lid and its contents are drawn before the body in both states, so the front of the chest
// covers their lower edges.
void chest(cairo_t* cr, double cx, double cy, double s, bool open) {
  const double lw = std::max(1.5, s * 0.03);
  const Rgb wood = hex(0xa8662e), woodDark = hex(0x5a2f12);
  Box body{cx - 0.48 * s, cy - 0.02 * s, 0.96 * s, 0.42 * s};
  if (open) {
    // Lid thrown back, gold light pouring out.
    glow(cr, cx, cy - 0.1 * s, 0.6 * s, hex(0xffe27a), 0.8);
    // The lid thrown back shows its dark inside, rimmed with gold.
    Box lid{cx - 0.52 * s, cy - 0.5 * s, 1.04 * s, 0.4 * s};
    pathPolygon(cr, {cx - 0.46 * s, cy - 0.1 * s, lid.x, lid.y, lid.right(), lid.y, cx + 0.46 * s,
                     cy - 0.1 * s});
    inked(cr, lid, darker(wood, 0.45), darker(woodDark, 0.4), lw);
    pathPolygon(cr, {cx - 0.42 * s, cy - 0.14 * s, lid.x + 0.07 * s, lid.y + 0.05 * s,
                     lid.right() - 0.07 * s, lid.y + 0.05 * s, cx + 0.42 * s, cy - 0.14 * s});
    outline(cr, pal::kGold, lw, 0.8);
    cairo_new_path(cr);
    glow(cr, cx, cy - 0.08 * s, 0.4 * s, hex(0xfff4c0), 0.9);
    // Twelve coins is the most that coinPile() draws without adding its large upright coin. The
    // bottom row is centred at cy - 0.014 s, right at the body's top edge of cy - 0.02 s, so the
    // body hides its lower half and the coins seem to lie inside.
    coinPile(cr, cx, cy - 0.27 * s, s * 0.8, 12);
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, body.x, cy);
    // A cubic curve reaches three quarters of the way to level control points, so the lid peaks
    // 0.27 s above cy, within the 0.3 s high shading box.
    cairo_curve_to(cr, body.x, cy - 0.36 * s, body.right(), cy - 0.36 * s, body.right(), cy);
    cairo_close_path(cr);
    inked(cr, Box{body.x, cy - 0.3 * s, body.w, 0.3 * s}, lighter(wood, 0.2), wood, lw);
  }
  pathRoundRect(cr, body, 0.04 * s);
  inked(cr, body, wood, woodDark, lw);
  for (double fx : {0.2, 0.8}) {
    Box band{body.x + body.w * fx - 0.04 * s, body.y, 0.08 * s, body.h};
    cairo_rectangle(cr, band.x, band.y, band.w, band.h);
    inked(cr, band, pal::kGoldLight, pal::kGoldDark, lw * 0.8);
  }
  Box plate{cx - 0.08 * s, body.y - 0.02 * s, 0.16 * s, 0.18 * s};
  pathRoundRect(cr, plate, 0.03 * s);
  inked(cr, plate, pal::kGoldLight, pal::kGoldDark, lw * 0.8);
  pathCircle(cr, cx, body.y + 0.07 * s, 0.025 * s);
  fillSolid(cr, pal::kInk);
  cairo_new_path(cr);
}

void play(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark) {
  // The triangle runs from -0.3 s to 0.44 s, a little right of centre, to offset the greater
  // weight of its left side.
  pathPolygon(cr, {cx - 0.3 * s, cy - 0.42 * s, cx + 0.44 * s, cy, cx - 0.3 * s, cy + 0.42 * s});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  inked(cr, around(cx, cy, s), light, dark, std::max(1.5, s * 0.07));
}

void replay(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  // Runs clockwise from -36 to 243 degrees, leaving a gap of 81 degrees at the top.
  cairo_arc(cr, cx, cy, 0.3 * s, -0.2 * kPi, 1.35 * kPi);
  inkedLine(cr, 0.13 * s, pal::kWhite);
  // The arrowhead sits at the start of the arc and so must use the same angle and radius; for s =
  // 100 that is about 24 right of the centre and 18 above it.
  const double a = -0.2 * kPi, x = cx + 0.3 * s * std::cos(a), y = cy + 0.3 * s * std::sin(a);
  pathPolygon(cr,
              {x - 0.2 * s, y - 0.08 * s, x + 0.14 * s, y - 0.16 * s, x + 0.08 * s, y + 0.2 * s});
  inked(cr, around(x, y, 0.3 * s), pal::kWhite, pal::kSteelLight, std::max(1.5, s * 0.05));
}

void download(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.38 * s, cy + 0.12 * s);
  cairo_line_to(cr, cx - 0.38 * s, cy + 0.38 * s);
  cairo_line_to(cr, cx + 0.38 * s, cy + 0.38 * s);
  cairo_line_to(cr, cx + 0.38 * s, cy + 0.12 * s);
  inkedLine(cr, 0.1 * s, pal::kWhite);
  cairo_save(cr);
  cairo_translate(cr, cx, cy - 0.08 * s);
  // A quarter turn clockwise takes the arrow's rightward direction to straight down. Its tip ends
  // near cy + 0.22 s, above the tray's floor at cy + 0.38 s.
  cairo_rotate(cr, kPi / 2);
  arrow(cr, 0, 0, 0.62 * s, pal::kWhite, pal::kSteelLight);
  cairo_restore(cr);
}

void exitDoor(cairo_t* cr, double cx, double cy, double s) {
  const double lw = std::max(1.5, s * 0.05);
  // The doorway lies left of centre, ending at cx + 0.08 s, to leave room for the arrow on the
  // right.
  Box frame{cx - 0.4 * s, cy - 0.42 * s, 0.48 * s, 0.84 * s};
  cairo_rectangle(cr, frame.x, frame.y, frame.w, frame.h);
  inked(cr, frame, hex(0x2a3450), hex(0x0c1120), lw);
  // The open leaf shares the frame's left edge; its free edge is lowered at top and bottom to
  // suggest that it swings towards the viewer.
  pathPolygon(cr, {frame.x, frame.y, frame.x + 0.3 * s, frame.y + 0.1 * s, frame.x + 0.3 * s,
                   frame.bottom() + 0.06 * s, frame.x, frame.bottom()});
  inked(cr, frame, pal::kWhite, pal::kSteelLight, lw);
  pathCircle(cr, frame.x + 0.24 * s, cy + 0.04 * s, 0.035 * s);
  fillSolid(cr, pal::kInk);
  cairo_new_path(cr);
  arrow(cr, cx + 0.24 * s, cy, 0.46 * s, hex(0xffe08a), pal::kGold);
}

void cross(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, kPi / 4);
  // Turned by 45 degrees, the plus reaches only (0.55 + 0.1485) s / 1.414, about 0.49 s, from the
  // centre, so the factor 1.1 makes the cross fill its square. The restore before inking keeps the
  // shading upright.
  pathPlus(cr, 0, 0, s * 1.1, 0.27);
  cairo_restore(cr);
  inked(cr, around(cx, cy, s), light, dark, std::max(1.5, s * 0.08));
}

void helmet(cairo_t* cr, double cx, double cy, double s) {
  const double lw = std::max(1.5, s * 0.06);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy + 0.12 * s, 0.38 * s, kPi, 2 * kPi);
  cairo_close_path(cr);
  inked(cr, around(cx, cy, s), hex(0x8fb8ff), hex(0x2a5aa8), lw);
  // The brim covers the dome's flat lower edge at cy + 0.12 s, so it has to come second.
  pathRoundRect(cr, Box{cx - 0.5 * s, cy + 0.08 * s, s, 0.14 * s}, 0.05 * s);
  inked(cr, around(cx, cy + 0.15 * s, s), hex(0x6a9ae8), hex(0x1c3f7c), lw);
  pathEllipse(cr, cx - 0.14 * s, cy - 0.1 * s, 0.1 * s, 0.06 * s);
  fillSolid(cr, pal::kWhite, 0.55);
  cairo_new_path(cr);
  pathStar(cr, cx + 0.04 * s, cy - 0.02 * s, 0.11 * s, 0.05 * s, 5);
  fillSolid(cr, pal::kGoldLight);
  cairo_new_path(cr);
}

void pause(cairo_t* cr, double cx, double cy, double s) {
  for (int side = -1; side <= 1; side += 2) {
    // Each bar covers 0.07 s to 0.27 s on its side of the centre, which leaves a gap of 0.14 s.
    Box bar{cx + side * 0.17 * s - 0.1 * s, cy - 0.34 * s, 0.2 * s, 0.68 * s};
    pathRoundRect(cr, bar, 0.05 * s);
    inked(cr, bar, pal::kWhite, pal::kSteelLight, std::max(1.5, s * 0.07));
  }
}

void back(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  cairo_arc_negative(cr, cx + 0.02 * s, cy + 0.06 * s, 0.26 * s, 0.5 * kPi, -0.5 * kPi);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.1 * s, cy - 0.2 * s);
  cairo_line_to(cr, cx + 0.06 * s, cy - 0.2 * s);
  // With its centre at cy + 0.06 s and radius 0.26 s, the half circle begins at cy - 0.2 s and
  // ends at cy + 0.32 s, the heights of the two straight pieces; change these values together.
  cairo_arc(cr, cx + 0.06 * s, cy + 0.06 * s, 0.26 * s, -0.5 * kPi, 0.5 * kPi);
  cairo_line_to(cr, cx - 0.16 * s, cy + 0.32 * s);
  inkedLine(cr, 0.12 * s, pal::kWhite);
  pathPolygon(cr, {cx - 0.38 * s, cy - 0.2 * s, cx - 0.08 * s, cy - 0.42 * s, cx - 0.08 * s,
                   cy + 0.02 * s});
  inked(cr, around(cx, cy, s), pal::kWhite, pal::kSteelLight, std::max(1.5, s * 0.05));
}

void crown(cairo_t* cr, double cx, double cy, double s) {
  pathPolygon(cr, {cx - 0.46 * s, cy + 0.3 * s, cx - 0.5 * s, cy - 0.24 * s, cx - 0.22 * s,
                   cy + 0.02 * s, cx, cy - 0.4 * s, cx + 0.22 * s, cy + 0.02 * s, cx + 0.5 * s,
                   cy - 0.24 * s, cx + 0.46 * s, cy + 0.3 * s});
  inked(cr, around(cx, cy, s), pal::kGoldLight, pal::kGoldDark, std::max(1.5, s * 0.05));
  // Three gems sit on the band, the middle one blue and the outer two pink.
  for (int i = -1; i <= 1; ++i) {
    pathCircle(cr, cx + i * 0.24 * s, cy + 0.17 * s, 0.06 * s);
    inked(cr, around(cx + i * 0.24 * s, cy + 0.17 * s, 0.12 * s),
          i == 0 ? hex(0x9fe8ff) : hex(0xff9fb4), i == 0 ? hex(0x2a7cc8) : hex(0xb02848),
          std::max(1.0, s * 0.03));
  }
}

void hammer(cairo_t* cr, double cx, double cy, double s, double angleDeg) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angleDeg * kPi / 180);
  const double lw = std::max(1.5, s * 0.05);
  Box handle{-0.06 * s, -0.2 * s, 0.12 * s, 0.7 * s};
  pathRoundRect(cr, handle, 0.05 * s);
  inked(cr, handle, hex(0xc08850), hex(0x5a3416), lw);
  // The head overlaps the top of the handle by 0.04 s and is drawn after it to hide that end.
  Box head{-0.36 * s, -0.46 * s, 0.72 * s, 0.3 * s};
  pathRoundRect(cr, head, 0.06 * s);
  inked(cr, head, pal::kSteelLight, pal::kSteelDark, lw);
  cairo_restore(cr);
}

void video(cairo_t* cr, double cx, double cy, double s) {
  Box screen{cx - 0.5 * s, cy - 0.36 * s, s, 0.72 * s};
  pathRoundRect(cr, screen, 0.12 * s);
  inked(cr, screen, hex(0x3a4a70), hex(0x0e1528), std::max(1.5, s * 0.06));
  pathRoundRect(cr, screen.inset(0.07 * s), 0.08 * s);
  fillV(cr, screen.y, screen.bottom(), hex(0x2f8fe0), hex(0x103a78));
  cairo_new_path(cr);
  play(cr, cx + 0.03 * s, cy, 0.44 * s, pal::kWhite, pal::kTealTop);
}

void bomb(cairo_t* cr, double cx, double cy, double s) {
  const double lw = std::max(1.5, s * 0.05);
  pathCircle(cr, cx, cy + 0.08 * s, 0.36 * s);
  inked(cr, around(cx, cy + 0.08 * s, 0.72 * s), hex(0x56607a), hex(0x10141f), lw);
  pathEllipse(cr, cx - 0.13 * s, cy - 0.06 * s, 0.1 * s, 0.06 * s);
  fillSolid(cr, pal::kWhite, 0.5);
  cairo_new_path(cr);
  Box capBox{cx + 0.12 * s, cy - 0.34 * s, 0.16 * s, 0.14 * s};
  pathRoundRect(cr, capBox, 0.03 * s);
  inked(cr, capBox, pal::kSteelLight, pal::kSteelDark, lw);
  cairo_new_path(cr);
  // The fuse starts at the cap's top edge and ends at cx + 0.38 s, where the glow and spark drawn
  // afterwards cover its tip. The spark is centred on the top edge of the s square, so the picture
  // needs some space above it.
  cairo_move_to(cr, cx + 0.2 * s, cy - 0.34 * s);
  cairo_curve_to(cr, cx + 0.22 * s, cy - 0.48 * s, cx + 0.36 * s, cy - 0.44 * s, cx + 0.38 * s,
                 cy - 0.5 * s);
  setRgb(cr, hex(0xc9a36a));
  cairo_set_line_width(cr, lw * 1.2);
  cairo_stroke(cr);
  glow(cr, cx + 0.4 * s, cy - 0.5 * s, 0.16 * s, hex(0xffd040), 0.9);
  pathStar(cr, cx + 0.4 * s, cy - 0.5 * s, 0.1 * s, 0.04 * s, 6);
  fillSolid(cr, hex(0xfff2a0));
  cairo_new_path(cr);
}

// alpha fades the glow and the rays together, with the glow at half strength. The inner radius of
// 0.08 s against 0.5 s outside makes the four rays thin, and no ink is added, so it can lie over
// other pictures as pure light.
void sparkle(cairo_t* cr, double cx, double cy, double s, double alpha) {
  glow(cr, cx, cy, s * 0.5, pal::kWhite, alpha * 0.5);
  pathStar(cr, cx, cy, s * 0.5, s * 0.08, 4);
  fillSolid(cr, pal::kWhite, alpha);
  cairo_new_path(cr);
}

}  // namespace artgen::icon
