/// @file effects.h Splashes, flashes, glows and highlights: pictures that are light or motion
/// rather than objects.
#pragma once

#include <cairo.h>

namespace artgen {

void drawSplatter(cairo_t* cr, int w, int h, int frame);   // "bl_%d.png", frames 0..3
void drawImpactStar(cairo_t* cr, int w, int h, int);       // "br.png"
void drawPlaceholder(cairo_t* cr, int w, int h, int);      // "i.png": nothing at all
void drawScanBand(cairo_t* cr, int w, int h, int);         // "maps/effect_scan.png"
void drawLevelGlow(cairo_t* cr, int w, int h, int);        // "maps/els.png"
void drawBossBeam(cairo_t* cr, int w, int h, int);         // "maps/tab_icon_boss.png"
void drawButtonHighlight(cairo_t* cr, int w, int h, int);  // "set/effect_button.png"
void drawPurchaseFlash(cairo_t* cr, int w, int h, int);    // "play/ei.png"
void drawWordPlate(cairo_t* cr, int w, int h, int);        // "play/pop_up_eff.png"

}  // namespace artgen
