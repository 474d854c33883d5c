/// @file picture_rows.cpp PNG rows through libpng, JPEG rows through libjpeg. Both report
/// errors by a long jump: the code between a setjmp and the calls that may jump holds no object
/// with a destructor.
#include "desktop/picture_rows.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace eng::desktop {
namespace {

// Tells PNG from JPEG by the leading bytes and decodes either one a few rows at a time into four
// bytes a pixel. PictureRows::open picks the reader and calls its start, which reads the header
// and sets up the conversions; read may be called only after that succeeds. start sets width_ and
// height_, and read advances next_, so successive calls carry on where the last one stopped. A
// reader owns the FILE from its construction and closes it in its destructor, also when start
// fails.
constexpr unsigned kPngSignature = 8;

// Checked on the unsigned value before it is cast to int; the limit also keeps a row at 65536
// bytes or less (16384 * 4).
bool sideFits(unsigned long side) {
  return side > 0 && side <= static_cast<unsigned long>(PictureRows::kMaxSide);
}

class PngRows final : public PictureRows {
 public:
  explicit PngRows(std::FILE* file) : file_(file) {}
  // Copes with a start that stopped halfway: either struct may still be null. The file is closed
  // last because libpng holds a pointer to it.
  ~PngRows() override {
    if (png_ != nullptr)
      png_destroy_read_struct(&png_, info_ != nullptr ? &info_ : nullptr, nullptr);
    std::fclose(file_);
  }
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  bool start() {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, ignored);
    if (png_ == nullptr) return false;
    info_ = png_create_info_struct(png_);
    if (info_ == nullptr) return false;
    // Errors in the libpng calls below come back here as a second return. The target dies with
    // this function, so read has to set its own.
    if (setjmp(png_jmpbuf(png_))) return false;
    png_init_io(png_, file_);
    // open has already consumed the eight signature bytes, so libpng must not look for them again.
    png_set_sig_bytes(png_, kPngSignature);
    png_read_info(png_, info_);
    png_uint_32 w = 0, h = 0;
    int depth = 0, color = 0, interlace = 0;
    png_get_IHDR(png_, info_, &w, &h, &depth, &color, &interlace, nullptr, nullptr);
    // Interlaced rows arrive in passes over the whole picture: those are decoded whole.
    if (interlace != PNG_INTERLACE_NONE || !sideFits(w) || !sideFits(h)) return false;
    if (depth == 16) png_set_strip_16(png_);
    if (color == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png_);
    if (color == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png_);
    // A transparent colour or palette entry becomes a real alpha channel; the filler below then
    // adds nothing to such a picture.
    if (png_get_valid(png_, info_, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png_);
    if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA)
      png_set_gray_to_rgb(png_);
    png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);  // opaque pictures get alpha 255
    png_read_update_info(png_, info_);
    // read steps through the caller's buffer by width * 4 bytes, so a row of another size would
    // overrun or misplace pixels; it is refused here.
    if (png_get_rowbytes(png_, info_) != static_cast<png_size_t>(w) * 4) return false;
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    return true;
  }

  int read(std::uint8_t* out, int count) override {
    // After a jump nothing but -1 is returned, so it does not matter that done may have lost its
    // value.
    if (setjmp(png_jmpbuf(png_))) return -1;
    int done = 0;
    while (done < count && next_ < height_) {
      png_read_row(png_,
                   out + static_cast<std::size_t>(done) * static_cast<std::size_t>(width_) * 4,
                   nullptr);
      ++done;
      ++next_;
    }
    return done;
  }

 private:
  // libpng requires that an error handler does not return, hence the jump.
  static void failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void ignored(png_structp, png_const_charp) {}

  std::FILE* file_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

// base must stay the first member: failed casts the library's pointer to it back to the whole
// struct to reach jump.
struct JpegError {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

class JpegRows final : public PictureRows {
 public:
  explicit JpegRows(std::FILE* file) : file_(file) {
    // jpeg_std_error fills in every handler, so it has to run before the two replacements below.
    jpeg_.err = jpeg_std_error(&error_.base);
    error_.base.error_exit = failed;
    error_.base.output_message = [](j_common_ptr) {};  // a damaged end is a warning only
    jpeg_create_decompress(&jpeg_);
  }
  ~JpegRows() override {
    jpeg_destroy_decompress(&jpeg_);
    std::fclose(file_);
  }
  JpegRows(const JpegRows&) = delete;
  JpegRows& operator=(const JpegRows&) = delete;

  bool start() {
    if (setjmp(error_.jump)) return false;
    jpeg_stdio_src(&jpeg_, file_);
    jpeg_read_header(&jpeg_, TRUE);
    // Four components (CMYK) are left to the whole-picture decoder.
    if (jpeg_.num_components != 3 && jpeg_.num_components != 1) return false;
    if (!sideFits(jpeg_.image_width) || !sideFits(jpeg_.image_height)) return false;
    // This libjpeg-turbo colour space writes 255 as the fourth byte, so grey and colour pictures
    // leave in the same layout as PNG rows.
    jpeg_.out_color_space = JCS_EXT_RGBA;
    jpeg_.quantize_colors = FALSE;
    jpeg_start_decompress(&jpeg_);
    if (jpeg_.output_components != 4) return false;
    width_ = static_cast<int>(jpeg_.output_width);
    height_ = static_cast<int>(jpeg_.output_height);
    return true;
  }

  int read(std::uint8_t* out, int count) override {
    if (setjmp(error_.jump)) return -1;
    int done = 0;
    while (done < count && next_ < height_) {
      JSAMPROW row = out + static_cast<std::size_t>(done) * static_cast<std::size_t>(width_) * 4;
      if (jpeg_read_scanlines(&jpeg_, &row, 1) != 1) return -1;
      ++done;
      ++next_;
    }
    return done;
  }

 private:
  static void failed(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<JpegError*>(jpeg->err)->jump, 1);
  }

  std::FILE* file_;
  JpegError error_{};
  jpeg_decompress_struct jpeg_{};
};

}  // namespace

std::unique_ptr<PictureRows> PictureRows::open(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  unsigned char head[kPngSignature] = {};
  const std::size_t got = std::fread(head, 1, sizeof head, file);
  if (got == sizeof head && png_sig_cmp(head, 0, sizeof head) == 0) {
    auto rows = std::make_unique<PngRows>(file);
    // When start fails, rows is destroyed on return and closes the file, so there is no fclose
    // here.
    return rows->start() ? std::move(rows) : nullptr;
  }
  if (got >= 2 && head[0] == 0xFF && head[1] == 0xD8) {
    // Unlike libpng, libjpeg is given no count of bytes already read and must see the file from
    // its start.
    std::rewind(file);
    auto rows = std::make_unique<JpegRows>(file);
    return rows->start() ? std::move(rows) : nullptr;
  }
  // No reader has taken the file over on this path, so it is closed by hand.
  std::fclose(file);
  return nullptr;
}

}  // namespace eng::desktop
