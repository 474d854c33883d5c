/// @file backgrounds.h Full-screen backgrounds: the two battlefields, the loading splash, the
/// world map and the armoury behind the upgrade shop.
#pragma once

#include <cairo.h>

namespace artgen {

/// "sp.jpg" (variant 0, a campaign dusk) and "bgd.jpg" (variant 1, a defence night); drawn at
/// half the design size, shown at scale 2.
void drawBattlefield(cairo_t* cr, int w, int h, int night);
void drawLoadingSplash(cairo_t* cr, int w, int h, int);  // "hp.jpg"
void drawWorldMap(cairo_t* cr, int w, int h, int);       // "map.jpg"
void drawArmoury(cairo_t* cr, int w, int h, int);        // "bu.jpg"

}  // namespace artgen
