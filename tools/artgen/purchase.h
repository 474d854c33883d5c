/// @file purchase.h The battle's bottom strip: the corner consoles, the five soldier cards,
/// the General and leader medallions and the energy purchase button.
#pragma once

#include <cairo.h>

namespace artgen {

void drawConsole(cairo_t* cr, int w, int h, int);           // "play/tsf.png"
void drawSoldierCard(cairo_t* cr, int w, int h, int kind);  // "play/ic%d.png", kinds 0..4
void drawGeneralButton(cairo_t* cr, int w, int h,
                       int lit);                          // "play/ig2.png" dim, "play/ig1.png" lit
void drawLeaderButton(cairo_t* cr, int w, int h, int);    // "play/isl.png"
void drawEnergyPurchase(cairo_t* cr, int w, int h, int);  // "play/bbb.png"

}  // namespace artgen
