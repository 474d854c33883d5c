/// @file paint.h Helpers for the painted backgrounds: seeded value noise, ridgelines, trees and
/// rocks, and whole-picture passes (grain, vignette).
#pragma once

#include <cairo.h>

#include <cstdint>

#include "artgen/color.h"
#include "artgen/rng.h"

namespace artgen {

/// Smooth 2D value noise on an integer lattice, seeded; fbm() sums octaves into about 0..1.
class ValueNoise {
 public:
  explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}
  double at(double x, double y) const;
  double fbm(double x, double y, int octaves) const;

 private:
  double lattice(int x, int y) const;
  std::uint32_t seed_;
};

/// A closed path: a ridgeline from x0 to x1 around baseY (screen y, down) with the given
/// amplitude, closed down to bottomY.
void pathRidge(cairo_t* cr, const ValueNoise& noise, double x0, double x1, double baseY,
               double amplitude, double featureWidth, double bottomY);

void pineTree(cairo_t* cr, double x, double groundY, double height, Rgb colour);
void deadTree(cairo_t* cr, Rng& rng, double x, double groundY, double height, Rgb colour);
/// A rounded stone, lit from the top left.
void rock(cairo_t* cr, double cx, double cy, double r, Rgb colour);

/// Multiplies every pixel by a noise grain of the given strength (0..1).
void addGrain(cairo_surface_t* surface, double strength, std::uint32_t seed);
/// Darkens towards the corners.
void addVignette(cairo_surface_t* surface, double strength);

}  // namespace artgen
