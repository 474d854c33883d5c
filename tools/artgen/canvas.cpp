/*
 * Owns one Cairo image surface and the context that draws on it, for as long as the object lives.
 * Drawing goes through the context; the three export methods flush the surface first, so that
 * pending drawing reaches the pixels before they are encoded.
 */
#include "artgen/canvas.h"

#include "artgen/image_io.h"

namespace artgen {

Canvas::Canvas(int w, int h)
    : w_(w),
      h_(h),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
      cr_(cairo_create(surface_)) {
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

bool Canvas::savePng(const std::string& path) const {
  cairo_surface_flush(surface_);
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool Canvas::saveJpeg(const std::string& path, int quality) const {
  cairo_surface_flush(surface_);
  return writeJpeg(surface_, path, quality);
}

namespace {
// Cairo calls this for each chunk of encoded PNG, so it appends; closure is the vector passed by
// pngBytes().
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::vector<std::uint8_t> Canvas::pngBytes() const {
  std::vector<std::uint8_t> out;
  cairo_surface_flush(surface_);
  cairo_surface_write_to_png_stream(surface_, appendBytes, &out);
  return out;
}

}  // namespace artgen
