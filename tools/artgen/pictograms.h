/// @file pictograms.h Glyph-free icons shared by the screens. Each draws a finished, outlined
/// icon centred on (cx, cy); `s` is its overall height (or diameter) in pixels.
#pragma once

#include <cairo.h>

#include "artgen/color.h"

namespace artgen::icon {

void coin(cairo_t* cr, double cx, double cy, double s);
/// A small heap of coins, `count` of them (1..12).
void coinPile(cairo_t* cr, double cx, double cy, double s, int count);
/// A battery filled to `level` (0..1) with a bolt on it.
void battery(cairo_t* cr, double cx, double cy, double s, double level);
void bolt(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark);
void heart(cairo_t* cr, double cx, double cy, double s);
void sword(cairo_t* cr, double cx, double cy, double s, double angleDeg);
void medicCross(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark);
void note(cairo_t* cr, double cx, double cy, double s, bool muted);
void star(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark);
/// A chunky arrow pointing right (rotate the context for other directions).
void arrow(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark);
void padlock(cairo_t* cr, double cx, double cy, double s);
void skull(cairo_t* cr, double cx, double cy, double s, Rgb bone);
void shield(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark);
void chest(cairo_t* cr, double cx, double cy, double s, bool open);
void play(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark);
void replay(cairo_t* cr, double cx, double cy, double s);
void download(cairo_t* cr, double cx, double cy, double s);
void exitDoor(cairo_t* cr, double cx, double cy, double s);
void cross(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark);
void helmet(cairo_t* cr, double cx, double cy, double s);
void pause(cairo_t* cr, double cx, double cy, double s);
void back(cairo_t* cr, double cx, double cy, double s);
void plus(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark);
void crown(cairo_t* cr, double cx, double cy, double s);
void hammer(cairo_t* cr, double cx, double cy, double s, double angleDeg);
/// A screen with a play triangle: a video to watch.
void video(cairo_t* cr, double cx, double cy, double s);
/// A small cartoon bomb with a lit fuse.
void bomb(cairo_t* cr, double cx, double cy, double s);
/// A four-point twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double s, double alpha);

}  // namespace artgen::icon
