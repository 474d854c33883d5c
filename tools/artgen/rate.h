/// @file rate.h The rating prompt: frame (with its own words: it has no labels) and button.
#pragma once

#include <cairo.h>

namespace artgen {

void drawRatePrompt(cairo_t* cr, int w, int h, int);  // "rate/popup_rate.png"
void drawRateButton(cairo_t* cr, int w, int h, int);  // "rate/button_rate.png"

}  // namespace artgen
