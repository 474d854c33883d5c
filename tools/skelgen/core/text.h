/// @file text.h Words drawn into pictures (banners, speech bubbles, contact-sheet labels) with
/// the game's bold face through FreeType; Cairo's own sans face stands in if it is missing.
#pragma once

#include <cairo.h>

#include <string>

#include "core/color.h"

namespace skelgen {

enum class Align { Left, Center, Right };

struct TextStyle {
  double size = 20;
  Rgb fill{1, 1, 1};
  Rgb outline{0, 0, 0};
  double outlineWidth = 0;  // 0: no outline
  Align align = Align::Center;
  double fillAlpha = 1.0;
};

/// Selects the bold face at `size` on cr.
void useFont(cairo_t* cr, double size);
/// Width of a line of text at `size`.
double textWidth(cairo_t* cr, const std::string& text, double size);
/// One line whose vertical centre (of capitals) is at y; x per the alignment.
void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& st);

}  // namespace skelgen
