/// @file shapes.h Shared drawing helpers: paths, gradients, shadows, glows, and the panels,
/// slots and buttons every screen is built from.
#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>

#include "artgen/color.h"
#include "artgen/palette.h"

namespace artgen {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  Box inset(double d) const { return Box{x + d, y + d, w - 2 * d, h - 2 * d}; }
};

void setRgb(cairo_t* cr, Rgb c, double alpha = 1);

// Paths (they replace the current path).
void pathRoundRect(cairo_t* cr, Box b, double radius);
void pathCircle(cairo_t* cr, double cx, double cy, double r);
void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void pathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotationDeg = -90);
/// Closed polygon through x0, y0, x1, y1, ...
void pathPolygon(cairo_t* cr, std::initializer_list<double> xy);

// Fills of the current path; the path is kept so an outline can follow.
void fillV(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1);
/// Light from the top left: a diagonal gradient across the box.
void fillLit(cairo_t* cr, Box b, Rgb light, Rgb dark, double alpha = 1);
void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer,
                double innerAlpha = 1, double outerAlpha = 1);
void fillSolid(cairo_t* cr, Rgb c, double alpha = 1);
/// Stroke of the current path, which is kept.
void outline(cairo_t* cr, Rgb c, double width, double alpha = 1);
/// The usual look of a drawn shape: lit fill and a dark ink outline; the path is consumed.
void inked(cairo_t* cr, Box b, Rgb light, Rgb dark, double width = 2.5);

/// A soft shadow of whatever `path` draws, offset by (dx, dy) and spread by blur units.
void dropShadow(cairo_t* cr, const std::function<void()>& path, double dx, double dy, double blur,
                double alpha);
/// A radial glow fading to nothing at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
/// A gloss over the upper part of the current path (clipped to it); the path is consumed.
void gloss(cairo_t* cr, double y0, double y1, double alpha);

struct PanelStyle {
  Rgb top = pal::kNavyTop;
  Rgb bottom = pal::kNavyBottom;
  Rgb ink = pal::kInk;
  double inkWidth = 3;
  Rgb rim = pal::kNavyRim;
  double rimAlpha = 0.5;
  double glossAlpha = 0.16;
  double shadowAlpha = 0.5;
};

/// A rounded panel: shadow, gradient body, top gloss, inner rim light, dark outline.
void panel(cairo_t* cr, Box b, double radius, const PanelStyle& style = PanelStyle{});
/// A recessed slot for read-outs: darker at the top, with a faint lit lower lip.
void slot(cairo_t* cr, Box b, double radius);
/// A gold bevelled frame line around a rounded box (drawn over a panel's edge).
void goldTrim(cairo_t* cr, Box b, double radius, double width);

/// The style of a button body: base colour family.
struct ButtonLook {
  Rgb top, bottom;
  Rgb rim = pal::kWhite;
};
inline constexpr ButtonLook kAmberButton{pal::kAmberTop, pal::kAmberBottom, hex(0xfff0b8)};
inline constexpr ButtonLook kTealButton{pal::kTealTop, pal::kTealBottom, hex(0xd8fbff)};
inline constexpr ButtonLook kNavyButton{hex(0x4c6ea8), hex(0x1c2b4f), pal::kNavyRim};
inline constexpr ButtonLook kVioletButton{hex(0xc98cf0), hex(0x5b2a8c), hex(0xf0d8ff)};
inline constexpr ButtonLook kStoneButton{hex(0x8d8f9c), hex(0x3b3d49), hex(0xd9dae2)};

/// A rounded-rectangle button; `pressed` darkens it and drops it 2 units.
void pillButton(cairo_t* cr, Box b, const ButtonLook& look, bool pressed = false);
/// A round button with a gold or steel bezel.
void roundButton(cairo_t* cr, double cx, double cy, double r, const ButtonLook& look,
                 bool pressed = false);

}  // namespace artgen
