/// @file colour_check.h Whether things the player must tell apart stay apart: CIE L* lightness of
/// a colour as it is and as a deuteranope sees it (the Machado, Oliveira and Fernandes 2009
/// simulation at full severity), and the luminance contrast ratio of two colours (WCAG).
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>

namespace artgen::colour {

using Linear = std::array<double, 3>;

double srgbToLinear(double v);
double linearToSrgb(double v);
Linear toLinear(std::uint8_t r, std::uint8_t g, std::uint8_t b);
/// Linear RGB as a deuteranope sees it.
Linear deuteranope(const Linear& c);
/// Relative luminance Y (0 .. 1) of linear RGB.
double luminance(const Linear& c);
/// CIE L* (0 .. 100) of a relative luminance.
double lightness(double y);
/// (lighter + 0.05) / (darker + 0.05): 1 .. 21.
double contrastRatio(double y1, double y2);

/// Medians over the opaque pixels (alpha above 250) of a rectangle of an ARGB surface.
struct RegionStats {
  int pixels = 0;
  double lightness = 0;        ///< L* as it is
  double deutanLightness = 0;  ///< L* as a deuteranope sees it
  double luminance = 0;        ///< relative luminance Y
};
RegionStats regionStats(cairo_surface_t* surface, int x, int y, int w, int h);

/// Recolours an ARGB surface (premultiplied) as a deuteranope sees it.
void simulateDeuteranopia(cairo_surface_t* surface);

}  // namespace artgen::colour
