/// @file contact_sheet.h Review sheets: every picture of an asset folder (skeleton atlas pages
/// under "spine/" excepted) laid out with its name and size, optionally seen through a
/// deuteranopia simulation.
#pragma once

#include <cairo.h>

#include <ostream>
#include <string>
#include <vector>

namespace artgen {

/// The PNG and JPEG files under dir, as names relative to it, sorted; "spine/" is left out.
std::vector<std::string> listPictures(const std::string& dir);

/// Writes the sheets: the first to `out`, the next ones to out's stem + "-2", "-3" ... with the
/// same extension. Returns the number of sheets written (0 when nothing could be written).
int writeContactSheets(const std::string& dir, const std::string& out, bool deuteranopia,
                       std::ostream& log);

/// Recolours an ARGB surface in place as a deuteranope sees it (Machado, Oliveira and
/// Fernandes 2009, full severity, applied in linear light).
void simulateDeuteranopia(cairo_surface_t* surface);

}  // namespace artgen
