/// @file image_io.h Reading and writing picture files: PNG through Cairo, JPEG through libjpeg
/// (Cairo writes PNG only, and the battle and map backgrounds ship as JPEG).
#pragma once

#include <cairo.h>

#include <string>

namespace artgen {

/// Writes an image surface as a baseline JPEG (alpha is dropped); false on any failure.
bool writeJpeg(cairo_surface_t* surface, const std::string& path, int quality);

/// Reads a PNG or JPEG file (chosen by its extension) into a new ARGB image surface, or null.
/// The caller destroys the surface.
cairo_surface_t* readPicture(const std::string& path);

/// Width and height of a PNG or JPEG file without keeping its pixels; false if unreadable.
bool pictureSize(const std::string& path, int& w, int& h);

}  // namespace artgen
