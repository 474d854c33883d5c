/// @file deutan.h A deuteranopia simulation (Machado, Oliveira and Fernandes 2009, severity 1)
/// applied in linear light to an image surface, in place.
#pragma once

#include <cairo.h>

namespace skelgen {

void simulateDeuteranopia(cairo_surface_t* image);

}  // namespace skelgen
