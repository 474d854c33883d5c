/// @file atlas_render.cpp Page painting.
#include "core/atlas_render.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/packer.h"

namespace skelgen {

namespace {

// Turns region sizes into pixels, packs them on one page and paints each region into its
// rectangle. Packing is retried at falling densities and settled before the surface is created, so
// painting happens once. Sizes, packed positions and regions share one index, so their order must
// stay the same.
std::vector<PackRect> pixelSizes(const AtlasDef& atlas, double density) {
  std::vector<PackRect> sizes;
  for (const RegionDef& r : atlas.regions)
    sizes.push_back({std::max(1, static_cast<int>(std::ceil(r.w * density - 1e-6))),
                     std::max(1, static_cast<int>(std::ceil(r.h * density - 1e-6)))});
  return sizes;
}

}  // namespace

RenderedAtlas renderAtlas(const AtlasDef& atlas) {
  RenderedAtlas out;
  double density = atlas.density;
  PackResult packed;
  std::vector<PackRect> sizes;
  // A density of 2 is followed by 1.8, then 1.62; the twelfth try uses about 0.31 of the first.
  // The break skips the reduction, leaving the density that fitted.
  for (int attempt = 0; attempt < 12; ++attempt, density *= 0.9) {
    sizes = pixelSizes(atlas, density);
    packed = fitPack(sizes);
    if (packed.ok) break;
  }
  if (!packed.ok) throw std::runtime_error("atlas does not fit one page: " + atlas.file);
  out.density = density;
  out.pageW = packed.pageW;
  out.pageH = packed.pageH;
  out.page.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.pageW, out.pageH));
  cairo_t* cr = cairo_create(out.page.get());
  for (std::size_t i = 0; i < atlas.regions.size(); ++i) {
    const RegionDef& r = atlas.regions[i];
    const PixelRect px{packed.at[i].w, packed.at[i].h, sizes[i].w, sizes[i].h};
    out.rects[r.name] = px;
    cairo_save(cr);
    cairo_rectangle(cr, px.x, px.y, px.w, px.h);
    cairo_clip(cr);
    cairo_translate(cr, px.x + px.w / 2.0, px.y + px.h / 2.0);
    // Sizes were rounded up, so the scale comes from the pixels: 10.3 units at density 2 get 21
    // pixels and a scale of 2.039, filling the rectangle.
    cairo_scale(cr, px.w / r.w, px.h / r.h);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    if (r.paint) r.paint(cr);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(out.page.get());
  return out;
}

}  // namespace skelgen
