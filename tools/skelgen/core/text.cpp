/// @file text.cpp Text through cairo-ft.
#include "core/text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace skelgen {

namespace {

// Measures and draws single lines of text with one bold face shared by the whole process. drawText
// calls textWidth, which calls useFont, so the font is chosen on the context before the glyphs are
// laid out. The chosen font and its options stay on the context afterwards.
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

/// The face is loaded once and kept for the life of the process.
cairo_font_face_t* face() {
  // Runs on the first call only, and a failure is remembered as null too, so later calls do not
  // try again. The FreeType objects are not released because the Cairo face goes on using them.
  static cairo_font_face_t* cached = [] {
    FT_Library lib = nullptr;
    FT_Face ftFace = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return static_cast<cairo_font_face_t*>(nullptr);
    if (FT_New_Face(lib, kFontPath, 0, &ftFace) != 0)
      return static_cast<cairo_font_face_t*>(nullptr);
    return cairo_ft_font_face_create_for_ft_face(ftFace, 0);
  }();
  return cached;
}

}  // namespace

void useFont(cairo_t* cr, double size) {
  if (cairo_font_face_t* f = face())
    cairo_set_font_face(cr, f);
  else
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* opt = cairo_font_options_create();
  // With hinting off, glyph shapes and advances are not snapped to whole pixels, so measured
  // widths hold when the picture is scaled.
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, opt);
  cairo_font_options_destroy(opt);
}

double textWidth(cairo_t* cr, const std::string& text, double size) {
  useFont(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // The advance, unlike the inked width, counts spaces at the ends.
  return ext.x_advance;
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& st) {
  // Needed for left alignment too, since this call also selects the font.
  const double w = textWidth(cr, text, st.size);
  double left = x;
  if (st.align == Align::Center) left = x - w / 2;
  if (st.align == Align::Right) left = x - w;
  // At size 20 the baseline is 7.2 below y and the capitals reach about 7.2 above it.
  const double baseline = y + st.size * 0.36;  // capitals are about 0.72 of the size high
  cairo_new_path(cr);
  cairo_move_to(cr, left, baseline);
  cairo_text_path(cr, text.c_str());
  if (st.outlineWidth > 0) {
    cairo_set_source_rgb(cr, st.outline.r, st.outline.g, st.outline.b);
    // A stroke is centred on the path and the fill then covers its inner half, so a width of 3 is
    // stroked as 6 to leave 3 showing.
    cairo_set_line_width(cr, st.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  cairo_set_source_rgba(cr, st.fill.r, st.fill.g, st.fill.b, st.fillAlpha);
  cairo_fill(cr);
}

}  // namespace skelgen
