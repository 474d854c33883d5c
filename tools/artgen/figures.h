/// @file figures.h Head-and-shoulders portraits: the soldiers on their purchase cards and the
/// bosses on the map. Each kind is told apart by silhouette first (headgear, what it carries),
/// then by value, then by hue.
#pragma once

#include <cairo.h>

namespace artgen::figure {

enum class Soldier { Gunner = 0, Blader, Tanker, Bomber, Healer, General };

/// A soldier bust centred on (cx, cy), about s high.
void soldier(cairo_t* cr, Soldier kind, double cx, double cy, double s);
/// A boss head centred on (cx, cy), about s high; variant 0..8, one per map page.
void boss(cairo_t* cr, int variant, double cx, double cy, double s);
/// The boss nobody has met yet: a dark shape with glowing eyes.
void unknownBoss(cairo_t* cr, double cx, double cy, double s);

}  // namespace artgen::figure
