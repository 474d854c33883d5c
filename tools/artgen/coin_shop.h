/// @file coin_shop.h The coin shop panel ("buycard/"): frame, price tag and the four packs.
#pragma once

#include <cairo.h>

namespace artgen {

void drawCoinShopFrame(cairo_t* cr, int w, int h, int);  // "buycard/tbc.png"
void drawPriceTag(cairo_t* cr, int w, int h, int);       // "buycard/tp.png"
void drawCoinPack(cairo_t* cr, int w, int h, int pack);  // "buycard/tp%d.png", packs 0..3

}  // namespace artgen
