/// @file text_raster.h Texts as straight-alpha RGBA pictures with stb_truetype, laid out like the
/// desktop's: whole-pixel advances, a line as high as the font's rounded ascent and descent, an
/// outline that widens the picture by its thickness on every side, greedy wrapping at spaces. No
/// window system is involved, so the same code is checked natively against the desktop's texts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eng/renderer.h"

namespace eng::web {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, 4 bytes a pixel, straight alpha
};

class TextRasterizer {
 public:
  TextRasterizer();
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  /// An empty image for an empty text or a font that cannot be read (logged once per file).
  RgbaImage render(const std::string& text, const TextStyle& style);

  struct Font;

 private:
  /// nullptr when the file cannot be used (remembered).
  const Font* font(const std::string& path);

  std::map<std::string, std::unique_ptr<Font>> fonts_;
};

}  // namespace eng::web
