/// @file shop.h The upgrade shop's pictures: the item card, its buy button and lock, the
/// value icons and the paging arrows.
#pragma once

#include <cairo.h>

namespace artgen {

void drawItemCard(cairo_t* cr, int w, int h, int);           // "upgrade/tab_character.png"
void drawBuyButton(cairo_t* cr, int w, int h, int pressed);  // "upgrade/bu0.png", "upgrade/bu1.png"
void drawBuyLock(cairo_t* cr, int w, int h, int);            // "upgrade/bu3.png"
enum class StatIcon { Attack = 0, Energy, Heal, HitPoints };
/// "upgrade/ica.png", "upgrade/ice.png", "upgrade/ich.png", "upgrade/ichp.png"
void drawStatIcon(cairo_t* cr, int w, int h, int icon);
void drawPageArrow(cairo_t* cr, int w, int h, int pressed);  // "upgrade/nb0.png", "upgrade/nb1.png"

}  // namespace artgen
