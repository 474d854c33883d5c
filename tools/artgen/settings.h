/// @file settings.h The pause panel and its round buttons, the close buttons, the dialog frame.
#pragma once

#include <cairo.h>

namespace artgen {

void drawDialogFrame(cairo_t* cr, int w, int h, int);  // "play/pop_up.png"
/// Close buttons: "set/button_cancel.png", "rate/button_cancel.png", "buycard/bc01.png";
/// variant 1 is the pressed look ("buycard/bc02.png").
void drawCloseButton(cairo_t* cr, int w, int h, int pressed);

enum class PanelIcon { Replay = 0, Rate, Download, Exit, MusicOn, MusicOff };
/// The round icon buttons of the pause panel and the menus ("set/button_*.png", "set/sa*.png").
void drawPanelIcon(cairo_t* cr, int w, int h, int icon);

}  // namespace artgen
