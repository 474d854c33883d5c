/// @file picture_rows.h A PNG or JPEG picture read a band of rows at a time, as 8-bit RGBA,
/// so a texture can be filled band by band: the whole decoded picture is never in memory
/// beside the driver's copy of it. The pixels are the ones SDL_image gives (no gamma, 16-bit
/// channels cut to 8, palettes and transparent colours turned into alpha, opaque pictures
/// with alpha 255).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng::desktop {

class PictureRows {
 public:
  /// Sides beyond this are refused (no texture of the renderers takes them).
  static constexpr int kMaxSide = 16384;

  /// The picture at path, its header read; nullptr when it is not a PNG or JPEG this reader
  /// takes (an interlaced PNG, a CMYK JPEG, another format: the caller decodes it whole), or
  /// it cannot be opened or its header is broken.
  static std::unique_ptr<PictureRows> open(const std::string& path);
  virtual ~PictureRows() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  /// Rows read so far.
  int rowsRead() const { return next_; }
  /// Reads the next rows (at most count, fewer at the end) into out, width() * 4 bytes a row;
  /// how many were read, or -1 when the file turns out damaged (the picture is then unusable).
  virtual int read(std::uint8_t* out, int count) = 0;

 protected:
  int width_ = 0;
  int height_ = 0;
  int next_ = 0;
};

}  // namespace eng::desktop
