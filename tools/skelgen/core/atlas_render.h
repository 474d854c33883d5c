/// @file atlas_render.h Drawing an atlas's regions into its page: each region is painted once
/// at the atlas's density into the rectangle the shelf packer gave it.
#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <string>

#include "core/model.h"

namespace skelgen {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct RenderedAtlas {
  int pageW = 0, pageH = 0;
  double density = 1;  // the density actually used (lowered when the page would overflow)
  SurfacePtr page;
  std::map<std::string, PixelRect> rects;  // by region name
};

/// Packs and paints. Throws std::runtime_error when even a reduced density cannot fit.
RenderedAtlas renderAtlas(const AtlasDef& atlas);

}  // namespace skelgen
