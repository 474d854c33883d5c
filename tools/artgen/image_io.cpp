/*
 * Moves pictures between Cairo image surfaces and files, with the name's ending choosing the
 * codec: .jpg and .jpeg go through libjpeg, other names are read as PNG by Cairo. The exported
 * functions open and close the JPEG file and own the row buffer, while two inner functions run
 * libjpeg. A libjpeg error jumps back into the inner function, which frees its libjpeg state and
 * reports failure through its return value.
 */
#include "artgen/image_io.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

// libjpeg's header needs FILE and size_t declared first.
#include <jpeglib.h>

namespace artgen {

namespace {

// libjpeg reports errors by calling error_exit; jump back instead of ending the program.
struct JpegError {
  // Must stay the first member: libjpeg hands back a pointer to this part, and onJpegError casts
  // it to the whole struct.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

// libjpeg expects error_exit not to return, so control leaves by longjmp and setjmp yields 1 in
// the function that set the jump.
void onJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  std::longjmp(err->jump, 1);
}

bool endsWith(const std::string& s, const char* suffix) {
  const std::size_t n = std::strlen(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// The comparison is case-sensitive, so a name ending in .JPG is taken for a PNG.
bool isJpegName(const std::string& path) {
  return endsWith(path, ".jpg") || endsWith(path, ".jpeg");
}

// Rows of packed RGB from a premultiplied ARGB surface, composited over black.
void surfaceRowToRgb(const unsigned char* src, int w, unsigned char* dst) {
  // Pixels are read as whole 32-bit words and split by shifts, so byte order doesn't matter.
  // Half-transparent white, stored as 0x80808080, becomes 128, 128, 128.
  const auto* px = reinterpret_cast<const std::uint32_t*>(src);
  for (int x = 0; x < w; ++x) {
    dst[3 * x + 0] = static_cast<unsigned char>((px[x] >> 16) & 0xff);
    dst[3 * x + 1] = static_cast<unsigned char>((px[x] >> 8) & 0xff);
    dst[3 * x + 2] = static_cast<unsigned char>(px[x] & 0xff);
  }
}

bool writeJpegFile(std::FILE* file, cairo_surface_t* surface, int quality, unsigned char* row) {
  jpeg_compress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  // Set after jpeg_std_error, which fills in the default handlers and would overwrite it.
  err.mgr.error_exit = onJpegError;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(cairo_image_surface_get_width(surface));
  info.image_height = static_cast<JDIMENSION>(cairo_image_surface_get_height(surface));
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first; the quality follows, because the
  // defaults reset it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  while (info.next_scanline < info.image_height) {
    surfaceRowToRgb(data + static_cast<std::size_t>(info.next_scanline) * stride,
                    static_cast<int>(info.image_width), row);
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// Decodes into a new surface; header-only when wantPixels is false. Returns the surface (or
// null) and fills w and h.
cairo_surface_t* readJpegFile(std::FILE* file, bool wantPixels, int& w, int& h,
                              std::vector<unsigned char>& row) {
  jpeg_decompress_struct info;
  JpegError err;
  // volatile because it changes between setjmp and a possible longjmp; an ordinary local would
  // have an indeterminate value in the handler.
  cairo_surface_t* volatile out = nullptr;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = onJpegError;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    if (out) cairo_surface_destroy(out);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  // Stored before the early return: a header-only call returns null on success too, so pictureSize
  // judges by these values.
  w = static_cast<int>(info.image_width);
  h = static_cast<int>(info.image_height);
  if (!wantPixels) {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // The buffer belongs to the caller, so a longjmp back into this function skips no vector
  // destructor.
  row.resize(static_cast<std::size_t>(w) * 3);
  unsigned char* data = cairo_image_surface_get_data(out);
  const int stride = cairo_image_surface_get_stride(out);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    // Taken before the read, which moves output_scanline on to the next row.
    const int y = static_cast<int>(info.output_scanline);
    jpeg_read_scanlines(&info, rows, 1);
    auto* px = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      // With full alpha, premultiplied and plain colour are the same; bytes 0x10, 0x20, 0x30 give
      // 0xff102030.
      px[x] = 0xff000000u | (std::uint32_t{row[3 * x]} << 16) |
              (std::uint32_t{row[3 * x + 1]} << 8) | row[3 * x + 2];
    }
  }
  cairo_surface_mark_dirty(out);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return out;
}

}  // namespace

bool writeJpeg(cairo_surface_t* surface, const std::string& path, int quality) {
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 &&
      cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24) {
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  std::vector<unsigned char> row(static_cast<std::size_t>(cairo_image_surface_get_width(surface)) *
                                 3);
  const bool ok = writeJpegFile(file, surface, quality, row.data());
  // fclose stands first so that the file is closed even after a failed encode; it also reveals
  // buffered data that could not be written.
  return std::fclose(file) == 0 && ok;
}

cairo_surface_t* readPicture(const std::string& path) {
  if (!isJpegName(path)) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) return s;
    cairo_surface_destroy(s);
    return nullptr;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return nullptr;
  int w = 0, h = 0;
  std::vector<unsigned char> row;
  cairo_surface_t* s = readJpegFile(file, true, w, h, row);
  std::fclose(file);
  return s;
}

bool pictureSize(const std::string& path, int& w, int& h) {
  if (!isJpegName(path)) {
    cairo_surface_t* s = readPicture(path);
    if (!s) return false;
    w = cairo_image_surface_get_width(s);
    h = cairo_image_surface_get_height(s);
    cairo_surface_destroy(s);
    return true;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::vector<unsigned char> row;
  // Zeros that survive the call mean the header could not be read.
  w = h = 0;
  readJpegFile(file, false, w, h, row);
  std::fclose(file);
  return w > 0 && h > 0;
}

}  // namespace artgen
