/// @file structure_kit.h What the buildings, the turret, the gate and the skull share: brick
/// and stone surfaces, lit windows, chimney smoke, and the shake-crack-collapse destruction.
#pragma once

#include <string>
#include <vector>

#include "core/builder.h"
#include "core/color.h"

namespace skelgen {

constexpr Rgb kBuildInk = hex(0x1e1c24);

/// A rectangle of bricks, top-left at (x, y), in units.
void brickWall(cairo_t* cr, double x, double y, double w, double h, Rgb stone, Rgb mortar,
               double brickW = 14, double brickH = 7);
/// A window, warm light inside when lit.
void litWindow(cairo_t* cr, double cx, double cy, double w, double h, bool lit, Rgb frame);

/// A smoke slot on `bone` that rises and thins in a loop (see smokeLoop).
void addSmoke(SkeletonBuilder& b, const std::string& slot, const std::string& bone, double x,
              double y, double r, Rgb color = hex(0x8a8a92));
void smokeLoop(AnimBuilder& a, const std::string& slot, double period, double phase, double rise);

/// Dust clouds ("dust") and a rubble heap ("rubble") for the destruction, both hidden.
void addRuin(SkeletonBuilder& b, double width, Rgb stone);

/// "die": the pieces shake, then tip and drop in turn while dust billows; the rubble stays.
/// `pieces` are bone names, highest (first to fall) first.
void collapse(SkeletonBuilder& b, const std::vector<std::string>& pieces, double drop);

}  // namespace skelgen
