/*
 * Paints dialog frames and round buttons from the helpers in shapes and the glyphs in pictograms.
 * Each function works back to front on the caller's Cairo context: body or button first, then the
 * bands or the glyph on top. No state is kept between calls.
 */
#include "artgen/settings.h"

#include "artgen/palette.h"
#include "artgen/pictograms.h"
#include "artgen/shapes.h"

namespace artgen {

void drawDialogFrame(cairo_t* cr, int w, int h, int) {
  // Title band across the top (the pause title is written on it at y 84, the questions at y 94),
  // a recessed tray for the button row below it (y 164 and 174).
  Box body{8, 8, w - 18.0, h - 20.0};
  // The margins hold the panel's default shadow: shifted by (3, 5) and spread by 6, it reaches 9
  // right and 11 down, ending 1 unit inside w and h.
  panel(cr, body, 26);
  goldTrim(cr, body.inset(7), 20, 2.5);
  Box band{30, 56, w - 62.0, 60};
  pathRoundRect(cr, band, 16);
  fillV(cr, band.y, band.bottom(), hex(0x0c1630), hex(0x1e3058));
  outline(cr, pal::kInk, 2);
  cairo_new_path(cr);
  Box tray{44, 124, w - 90.0, 106};
  pathRoundRect(cr, tray, 20);
  fillV(cr, tray.y, tray.bottom(), hex(0x101c38), hex(0x22345c), 0.85);
  outline(cr, pal::kNavyRim, 1.2, 0.3);
  cairo_new_path(cr);
}

void drawCloseButton(cairo_t* cr, int w, int h, int pressed) {
  const ButtonLook look{hex(0xff7a6a), hex(0xa01a2a), hex(0xffd8d0)};
  roundButton(cr, w / 2.0, h / 2.0, w / 2.0 - 3, look, pressed != 0);
  // When pressed, the cross moves down by the same 1.5 that roundButton drops its face.
  icon::cross(cr, w / 2.0, h / 2.0 + (pressed ? 1.5 : 0), w * 0.38, pal::kWhite, hex(0xffd8d0));
}

void drawPanelIcon(cairo_t* cr, int w, int h, int which) {
  static constexpr ButtonLook kLooks[] = {kTealButton,   kAmberButton, kTealButton,
                                          kVioletButton, kNavyButton,  kStoneButton};
  const auto i = static_cast<PanelIcon>(which);
  const double cx = w / 2.0, cy = h / 2.0, s = w * 0.48;
  // kLooks follows PanelIcon's order, so Exit (3) is violet; a value of 7 would wrap to amber but
  // match no case below and get no glyph.
  roundButton(cr, cx, cy, w / 2.0 - 4, kLooks[which % 6]);
  switch (i) {
    case PanelIcon::Replay:
      icon::replay(cr, cx, cy, s * 1.05);
      break;
    case PanelIcon::Rate:
      icon::star(cr, cx, cy, s * 1.05, pal::kWhite, pal::kGoldLight);
      break;
    case PanelIcon::Download:
      icon::download(cr, cx, cy, s);
      break;
    case PanelIcon::Exit:
      icon::exitDoor(cr, cx, cy, s);
      break;
    case PanelIcon::MusicOn:
    case PanelIcon::MusicOff:
      icon::note(cr, cx, cy, s, i == PanelIcon::MusicOff);
      break;
  }
}

}  // namespace artgen
