/// @file paint.h Drawing helpers shared by every character: paths (rounded boxes, capsules,
/// smooth blobs, polygons), the house style's shaded fill with a dark outline, glows and
/// small details. All in units, y down, as region painters draw.
#pragma once

#include <cairo.h>

#include <utility>
#include <vector>

#include "core/color.h"

namespace skelgen {

using Pts = std::vector<std::pair<double, double>>;

void setColor(cairo_t* cr, Rgb c, double a = 1.0);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
/// A rounded box centred at (cx, cy).
void box(cairo_t* cr, double cx, double cy, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void polygon(cairo_t* cr, const Pts& pts);
/// A smooth closed curve through the points (Catmull-Rom turned into Béziers).
void blob(cairo_t* cr, const Pts& pts);
/// A smooth open curve through the points.
void curve(cairo_t* cr, const Pts& pts);
/// A limb: a capsule from (x0, y0) to (x1, y1), `w` thick.
void capsule(cairo_t* cr, double x0, double y0, double x1, double y1, double w);

/// The house style: the current path filled with `c` shaded top-light to bottom-dark,
/// then outlined in `outline`. Clears the path.
void fillOutline(cairo_t* cr, Rgb c, Rgb outline, double lineWidth = 1.6);
/// Flat fill (no shading), optional alpha. Clears the path.
void fillFlat(cairo_t* cr, Rgb c, double a = 1.0);
/// Stroke only. Clears the path.
void stroke(cairo_t* cr, Rgb c, double lineWidth, double a = 1.0);
/// A soft round glow: `c` at `a` in the middle fading to nothing at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a = 1.0);
/// A four-pointed sparkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double a = 1.0);
/// A star with n points.
void star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
          double turnDeg = -90);

/// A highlight stroke along the upper left of a shape (a thin lighter curve).
void highlight(cairo_t* cr, const Pts& pts, Rgb c, double w = 1.2, double a = 0.55);

}  // namespace skelgen
