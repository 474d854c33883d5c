/*
 * Sets text in one shared font face and draws it as outlined, gradient-filled glyph paths.
 * drawButtonWord picks a style, drawTextFit shrinks it to a width measured by textWidth, and
 * drawText paints it. Measuring and drawing both go through useGameFont, so their sizes agree, and
 * both restore the caller's font afterwards.
 */
#include "artgen/text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "artgen/shapes.h"

namespace artgen {

namespace {

// One FreeType face for the whole run; Cairo releases it through the user-data hook.
cairo_font_face_t* gameFace() {
  static cairo_font_face_t* face = [] {
    static FT_Library library = nullptr;
    FT_Face ft = nullptr;
    // The face is opened only if the library started; a failure of either leads to the fallback
    // font below, which the static then keeps for the whole run without another try.
    if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, TV_ARTGEN_FONT, 0, &ft) == 0) {
      cairo_font_face_t* f = cairo_ft_font_face_create_for_ft_face(ft, 0);
      static const cairo_user_data_key_t key{};
      cairo_font_face_set_user_data(f, &key, ft,
                                    [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
      return f;
    }
    return cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                      CAIRO_FONT_WEIGHT_BOLD);
  }();
  return face;
}

}  // namespace

void useGameFont(cairo_t* cr, double size) {
  cairo_set_font_face(cr, gameFace());
  cairo_set_font_size(cr, size);
  // Hinting would make the outlines depend on the FreeType build's defaults.
  cairo_font_options_t* opts = cairo_font_options_create();
  cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, opts);
  cairo_font_options_destroy(opts);
}

double textWidth(cairo_t* cr, const std::string& text, double size) {
  cairo_save(cr);
  useGameFont(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_restore(cr);
  // The advance includes the space around the glyphs, unlike the ink width that drawText centres
  // on.
  return e.x_advance;
}

void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& s) {
  cairo_save(cr);
  useGameFont(cr, s.size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  const double x = cx - e.width / 2 - e.x_bearing;
  // Centres the ink, not the baseline. With cy 50, y_bearing -20 and height 26, the baseline is 57
  // and the ink spans 37 to 63; without a descender (height 20) the baseline would be 60.
  const double y = cy - e.height / 2 - e.y_bearing;
  const double off = s.size * 0.06;
  if (s.shadowAlpha > 0) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + off, y + off * 1.4);
    cairo_text_path(cr, text.c_str());
    setRgb(cr, Rgb{0, 0, 0}, s.shadowAlpha);
    cairo_set_line_width(cr, s.inkWidth);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  setRgb(cr, s.ink);
  cairo_set_line_width(cr, s.inkWidth);
  // The fill comes after the stroke and covers its inner half, so an inkWidth of 6 shows as 3
  // around the letters.
  cairo_stroke_preserve(cr);
  fillV(cr, y + e.y_bearing, y + e.y_bearing + e.height, s.top, s.bottom);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void drawTextFit(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth,
                 TextStyle style) {
  const double w = textWidth(cr, text, style.size) + style.inkWidth;
  if (w > maxWidth && w > 0) {
    // Text and ink shrink by the same factor, so the sum fits: 180 of text plus 20 of ink in a
    // maxWidth of 100 gives k = 0.5, hence 90 + 10. Text that already fits is never enlarged.
    const double k = maxWidth / w;
    style.size *= k;
    style.inkWidth *= k;
  }
  drawText(cr, text, cx, cy, style);
}

void drawButtonWord(cairo_t* cr, const std::string& word, double cx, double cy, double maxWidth,
                    double size) {
  TextStyle s;
  s.size = size;
  s.top = pal::kWhite;
  s.bottom = hex(0xfff0c0);
  s.inkWidth = size * 0.22;
  s.shadowAlpha = 0.45;
  drawTextFit(cr, word, cx, cy, maxWidth, s);
}

}  // namespace artgen
