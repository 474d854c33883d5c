/*
 * Turns paths into shaded shapes on a Cairo context, from single gradients up to whole panels,
 * slots and buttons. The context's current path is the shared state: path functions replace it,
 * fills and outline keep it, and the composed shapes leave it empty. Panels, slots and buttons
 * stack these helpers back to front, so a later layer covers the edges of an earlier one. Source
 * colour and line width can outlast a call, so each stroke sets its own.
 */
#include "artgen/shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

// Fills the current path with the pattern and releases it; the path stays.
void fillWith(cairo_t* cr, cairo_pattern_t* p) {
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context took its own reference in cairo_set_source, so this drops only the creator's.
  cairo_pattern_destroy(p);
}
}  // namespace

void setRgb(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void pathRoundRect(cairo_t* cr, Box b, double radius) {
  // Limits the radius to half the shorter side, so a 100 by 30 box asked for 20 gets 15 and round
  // ends. A negative radius, which an inset can produce, becomes 0 and gives square corners.
  const double r = std::max(0.0, std::min({radius, b.w / 2, b.h / 2}));
  cairo_new_path(cr);
  // cairo_arc draws a line from the current point to its start, so the four corners in clockwise
  // order also produce the straight edges.
  cairo_arc(cr, b.x + b.w - r, b.y + r, r, -kPi / 2, 0);
  cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, kPi / 2);
  cairo_arc(cr, b.x + r, b.y + b.h - r, r, kPi / 2, kPi);
  cairo_arc(cr, b.x + r, b.y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

void pathCircle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_path(cr);
  // The scale applies only while the unit circle is added; restoring it keeps the path but lets a
  // later outline have an even width. Neither radius may be 0, since Cairo cannot invert such a
  // scale and puts the context in an error state.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

void pathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotationDeg) {
  cairo_new_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    // Corners alternate between outer and inner every 180/points degrees: 5 points give 10 corners
    // 36 degrees apart. With y pointing down, the default -90 puts the first tip at the top.
    const double a = rotationDeg * kPi / 180 + i * kPi / points;
    const double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void pathPolygon(cairo_t* cr, std::initializer_list<double> xy) {
  cairo_new_path(cr);
  // Checking the second value of each pair makes a trailing unpaired number be ignored.
  for (auto it = xy.begin(); it != xy.end() && it + 1 != xy.end(); it += 2) {
    cairo_line_to(cr, *it, *(it + 1));
  }
  cairo_close_path(cr);
}

void fillV(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  addStop(p, 0, top, alpha);
  addStop(p, 1, bottom, alpha);
  fillWith(cr, p);
}

void fillLit(cairo_t* cr, Box b, Rgb light, Rgb dark, double alpha) {
  // The box sets only the gradient's axis; the current path decides what is filled. For a 100 by
  // 100 box the axis runs from the top left corner to (60, 100), and beyond its ends the end
  // colours continue.
  cairo_pattern_t* p = cairo_pattern_create_linear(b.x, b.y, b.x + b.w * 0.6, b.y + b.h);
  addStop(p, 0, light, alpha);
  addStop(p, 1, dark, alpha);
  fillWith(cr, p);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer,
                double innerAlpha, double outerAlpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  addStop(p, 0, inner, innerAlpha);
  addStop(p, 1, outer, outerAlpha);
  fillWith(cr, p);
}

void fillSolid(cairo_t* cr, Rgb c, double alpha) {
  setRgb(cr, c, alpha);
  cairo_fill_preserve(cr);
}

void outline(cairo_t* cr, Rgb c, double width, double alpha) {
  setRgb(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
}

void inked(cairo_t* cr, Box b, Rgb light, Rgb dark, double width) {
  fillLit(cr, b, light, dark);
  outline(cr, pal::kInk, width);
  cairo_new_path(cr);
}

void dropShadow(cairo_t* cr, const std::function<void()>& path, double dx, double dy, double blur,
                double alpha) {
  const int steps = 6;
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  // Builds the blur from six faint layers, widest first. With blur 6 the strokes are 12, 10, ... 2
  // wide, reaching 6 down to 1 beyond the edge, so the rim gets one layer and the inside all six.
  // At alpha 0.5 each layer has about 0.083, adding up to about 0.41 inside. The path is rebuilt
  // on each pass because cairo_stroke consumes it.
  for (int i = steps; i >= 1; --i) {
    path();
    setRgb(cr, Rgb{0, 0, 0}, alpha / steps);
    cairo_set_line_width(cr, 2 * blur * i / steps);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  pathCircle(cr, cx, cy, r);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  addStop(p, 0, c, alpha);
  addStop(p, 0.35, c, alpha * 0.55);
  addStop(p, 1, c, 0);
  fillWith(cr, p);
  cairo_new_path(cr);
}

void gloss(cairo_t* cr, double y0, double y1, double alpha) {
  cairo_save(cr);
  // Clipping consumes the path, and cairo_restore lifts the clip without bringing the path back,
  // so callers must build it again before an outline. The very wide rectangle is cut to the shape
  // by this clip.
  cairo_clip(cr);
  cairo_rectangle(cr, -1e4, y0, 2e4, y1 - y0);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  addStop(p, 0, pal::kWhite, alpha);
  addStop(p, 1, pal::kWhite, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  cairo_new_path(cr);
}

void panel(cairo_t* cr, Box b, double radius, const PanelStyle& s) {
  if (s.shadowAlpha > 0) {
    dropShadow(
        cr, [&] { pathRoundRect(cr, b, radius); }, 3, 5, 6, s.shadowAlpha);
  }
  pathRoundRect(cr, b, radius);
  fillV(cr, b.y, b.bottom(), s.top, s.bottom);
  gloss(cr, b.y, b.y + b.h * 0.45, s.glossAlpha);
  // Keeps the rim light clear of the ink: with inkWidth 3 the ink covers 1.5 inside the edge,
  // while the 1.6 wide rim, centred at 3, covers 2.2 to 3.8.
  const double rimInset = s.inkWidth / 2 + 1.5;
  pathRoundRect(cr, b.inset(rimInset), radius - rimInset);
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, b.y, 0, b.bottom());
  cairo_pattern_add_color_stop_rgba(rim, 0, s.rim.r, s.rim.g, s.rim.b, s.rimAlpha);
  cairo_pattern_add_color_stop_rgba(rim, 1, s.rim.r, s.rim.g, s.rim.b, s.rimAlpha * 0.25);
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);
  pathRoundRect(cr, b, radius);
  outline(cr, s.ink, s.inkWidth);
  cairo_new_path(cr);
}

void slot(cairo_t* cr, Box b, double radius) {
  pathRoundRect(cr, b, radius);
  fillV(cr, b.y, b.bottom(), pal::kSlotTop, pal::kSlotBottom);
  cairo_new_path(cr);
  // Inner shadow along the top edge, lit lip along the bottom.
  cairo_save(cr);
  pathRoundRect(cr, b, radius);
  cairo_clip(cr);
  // Moving the outline down 2.5 puts its 4 wide stroke 0.5 to 4.5 below the top edge, while along
  // the bottom it falls wholly outside the clip and leaves no shadow there.
  pathRoundRect(cr, Box{b.x, b.y + 2.5, b.w, b.h}, radius);
  outline(cr, Rgb{0, 0, 0}, 4, 0.55);
  cairo_restore(cr);
  pathRoundRect(cr, b, radius);
  outline(cr, pal::kInk, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, b.x + radius, b.bottom() + 1.2);
  cairo_line_to(cr, b.right() - radius, b.bottom() + 1.2);
  setRgb(cr, pal::kNavyRim, 0.35);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void goldTrim(cairo_t* cr, Box b, double radius, double width) {
  pathRoundRect(cr, b, radius);
  cairo_pattern_t* p = cairo_pattern_create_linear(b.x, b.y, b.x + b.w * 0.3, b.bottom());
  addStop(p, 0, pal::kGoldLight, 1);
  addStop(p, 0.5, pal::kGold, 1);
  addStop(p, 1, pal::kGoldDark, 1);
  // The wider ink stroke goes first, so 1.25 of it stays visible on either side of the gold.
  cairo_set_line_width(cr, width + 2.5);
  setRgb(cr, pal::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
}

void pillButton(cairo_t* cr, Box b, const ButtonLook& look, bool pressed) {
  const double r = std::min(b.h * 0.32, 18.0);
  const double drop = pressed ? 2 : 0;
  const Rgb top = pressed ? darker(look.top, 0.18) : look.top;
  const Rgb bottom = pressed ? darker(look.bottom, 0.18) : look.bottom;
  Box body{b.x + 2, b.y + 2 + drop, b.w - 5, b.h - 8};
  // Base: the button's thickness, seen below its face.
  Box base{body.x, body.y + 4 - drop, body.w, body.h};
  if (!pressed)
    dropShadow(
        cr, [&] { pathRoundRect(cr, base, r); }, 1, 2, 3, 0.45);
  pathRoundRect(cr, base, r);
  fillSolid(cr, darker(look.bottom, 0.45));
  outline(cr, pal::kInk, 2.5);
  pathRoundRect(cr, body, r);
  fillV(cr, body.y, body.bottom(), top, bottom);
  gloss(cr, body.y, body.y + body.h * 0.5, pressed ? 0.18 : 0.34);
  pathRoundRect(cr, body.inset(2.5), r - 2.5);
  outline(cr, look.rim, 1.4, 0.55);
  pathRoundRect(cr, body, r);
  outline(cr, pal::kInk, 2.5);
  cairo_new_path(cr);
}

void roundButton(cairo_t* cr, double cx, double cy, double r, const ButtonLook& look,
                 bool pressed) {
  const double drop = pressed ? 1.5 : 0;
  if (!pressed)
    dropShadow(
        cr, [&] { pathCircle(cr, cx, cy + 1, r); }, 1.5, 2.5, 3, 0.5);
  // Bezel.
  pathCircle(cr, cx, cy + drop, r);
  fillLit(cr, Box{cx - r, cy - r, 2 * r, 2 * r}, pal::kSteelLight, pal::kSteelDark);
  outline(cr, pal::kInk, 2.5);
  const double ri = r * 0.8;
  const Rgb top = pressed ? darker(look.top, 0.2) : look.top;
  const Rgb bottom = pressed ? darker(look.bottom, 0.2) : look.bottom;
  pathCircle(cr, cx, cy + drop, ri);
  // The gradient stays centred on cy even when the pressed face is drawn 1.5 lower.
  fillV(cr, cy - ri, cy + ri, top, bottom);
  outline(cr, pal::kInk, 1.8);
  pathCircle(cr, cx, cy + drop, ri);
  gloss(cr, cy - ri, cy + 0.1 * ri, pressed ? 0.15 : 0.32);
  pathCircle(cr, cx, cy + drop, ri - 2);
  outline(cr, look.rim, 1.2, 0.45);
  cairo_new_path(cr);
}

}  // namespace artgen
