/// @file text.h Words drawn into pictures (only pictures that are words by nature, such as
/// banners and captions; every read-out is a label of the game's own). The face is the game
/// font, DejaVu Sans Bold, loaded through FreeType; Cairo's built-in face stands in if the file
/// is missing.
#pragma once

#include <cairo.h>

#include <string>

#include "artgen/color.h"
#include "artgen/palette.h"

namespace artgen {

struct TextStyle {
  double size = 24;
  Rgb top = pal::kCream;    // fill at the top of the glyphs
  Rgb bottom = pal::kGold;  // fill at the baseline
  Rgb ink = pal::kInk;
  double inkWidth = 4;       // outline drawn behind the fill
  double shadowAlpha = 0.5;  // hard drop shadow down-right
};

/// Selects the game font at the given size on the context.
void useGameFont(cairo_t* cr, double size);
/// Advance width of the text in the game font.
double textWidth(cairo_t* cr, const std::string& text, double size);
/// Draws the text with its ink box centred on (cx, cy).
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);
/// As drawText, shrunk so that it is no wider than maxWidth.
void drawTextFit(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth,
                 TextStyle style);
/// Words on a button face: white with a warm foot, thick ink, shrunk to maxWidth if needed.
void drawButtonWord(cairo_t* cr, const std::string& word, double cx, double cy, double maxWidth,
                    double size);

}  // namespace artgen
