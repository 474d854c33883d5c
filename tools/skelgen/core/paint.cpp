/// @file paint.cpp Drawing helpers.
#include "core/paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skelgen {

// Builds shapes as Cairo paths and paints them. The path helpers add to the context's current path
// and leave it there; fillOutline, fillFlat and stroke then paint and clear it, so a shape is
// built first and painted after. glow, sparkle and highlight do both steps themselves. Colours,
// line widths and joins set here stay on the context afterwards.
void setColor(cairo_t* cr, Rgb c, double a) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

// Caps the radius at half the shorter side, so w 10, h 4, r 5 is drawn with r 2. Only the four
// corner arcs are given; Cairo joins them with the straight sides.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min(r, std::min(w, h) / 2);
  const double pi = std::numbers::pi;
  // Without a new sub-path the first arc would be joined by a line to wherever the path last
  // ended.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

void box(cairo_t* cr, double cx, double cy, double w, double h, double r) {
  roundedRect(cr, cx - w / 2, cy - h / 2, w, h, r);
}

// Draws a unit circle under a stretched matrix. The matrix is restored before anyone strokes, so
// the outline keeps an even width; rx and ry must not be 0, as Cairo rejects a matrix that cannot
// be inverted.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void polygon(cairo_t* cr, const Pts& pts) {
  if (pts.empty()) return;
  cairo_move_to(cr, pts[0].first, pts[0].second);
  for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].first, pts[i].second);
  cairo_close_path(cr);
}

namespace {
// Turns each pair of neighbouring points into one Bézier that passes through both, with the
// tangents taken from the points on either side. Fewer than two points add nothing.
void catmull(cairo_t* cr, const Pts& p, bool closed) {
  const std::size_t n = p.size();
  if (n < 2) return;
  auto at = [&](long i) {
    // Wraps around the ends: with 4 points, index -1 gives 3 and index 5 gives 1. An open curve
    // repeats its end point instead.
    if (closed) return p[static_cast<std::size_t>((i % static_cast<long>(n) + n) % n)];
    return p[static_cast<std::size_t>(std::clamp<long>(i, 0, static_cast<long>(n) - 1))];
  };
  cairo_move_to(cr, p[0].first, p[0].second);
  const long segs = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
  for (long i = 0; i < segs; ++i) {
    auto p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // A control point lies a sixth of the way along the chord between the neighbours: with x
    // values 0, 6, 12 the one after 6 is at 6 + 12 / 6 = 8.
    cairo_curve_to(cr, p1.first + (p2.first - p0.first) / 6,
                   p1.second + (p2.second - p0.second) / 6, p2.first - (p3.first - p1.first) / 6,
                   p2.second - (p3.second - p1.second) / 6, p2.first, p2.second);
  }
  if (closed) cairo_close_path(cr);
}
}  // namespace

void blob(cairo_t* cr, const Pts& pts) {
  catmull(cr, pts, true);
}
void curve(cairo_t* cr, const Pts& pts) {
  catmull(cr, pts, false);
}

// Two half circles, the far end first, joined by Cairo's straight lines. The round ends reach w /
// 2 beyond both points, and equal points give a full circle.
void capsule(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
  const double ang = std::atan2(y1 - y0, x1 - x0);
  const double r = w / 2;
  const double pi = std::numbers::pi;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1, y1, r, ang - pi / 2, ang + pi / 2);
  cairo_arc(cr, x0, y0, r, ang + pi / 2, ang + 3 * pi / 2);
  cairo_close_path(cr);
}

void fillOutline(cairo_t* cr, Rgb c, Rgb outline, double lineWidth) {
  double x0, y0, x1, y1;
  // The extents must be read while the path is still there, since they place the gradient.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  // Runs over the full height but 35% of the width, so the light tilts: a 20 by 40 shape gets the
  // direction (7, 40).
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.35, y1);
  const Rgb hi = shade(c, 1.18), lo = shade(c, 0.78);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.45, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  // Keeps the path for the outline stroke below. The context holds its own reference to the
  // gradient, so it can be released straight after.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColor(cr, outline);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void fillFlat(cairo_t* cr, Rgb c, double a) {
  setColor(cr, c, a);
  cairo_fill(cr);
}

void stroke(cairo_t* cr, Rgb c, double lineWidth, double a) {
  setColor(cr, c, a);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Expects an empty path, because shapes left unpainted on the context would be filled with the
// glow too.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, a);
  cairo_pattern_add_color_stop_rgba(g, 0.4, c.r, c.g, c.b, a * 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double a) {
  glow(cr, cx, cy, r * 0.9, c, a * 0.6);
  // Both control points of an edge sit at this small offset from the centre, which pulls the edges
  // inwards and leaves four thin tips.
  const double k = r * 0.18;
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + r, cy);
  cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + r);
  cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - r, cy);
  cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - r);
  cairo_close_path(cr);
  setColor(cr, shade(c, 1.5), a);
  cairo_fill(cr);
}

void star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
          double turnDeg) {
  Pts pts;
  // Outer and inner corners alternate, 180 / points degrees apart: 36 for five points. With y
  // down, the default turn of -90 puts the first tip at the top.
  for (int i = 0; i < 2 * points; ++i) {
    const double ang = (turnDeg + 180.0 * i / points) * std::numbers::pi / 180.0;
    const double r = i % 2 ? rInner : rOuter;
    pts.emplace_back(cx + r * std::cos(ang), cy + r * std::sin(ang));
  }
  polygon(cr, pts);
}

void highlight(cairo_t* cr, const Pts& pts, Rgb c, double w, double a) {
  curve(cr, pts);
  stroke(cr, c, w, a);
}

}  // namespace skelgen
