/// @file image_decode.cpp
#include "web/image_decode.h"

#include <cstring>

#include "eng/log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
// Has to be defined before the include, where the library picks up its own limit on a side.
#define STBI_MAX_DIMENSIONS 8192
#include <stb_image.h>

namespace eng::web {
namespace {
// Larger than any picture a WebGL 1 device takes (and than the game ships).
constexpr int kMaxSide = 8192;
}  // namespace

RgbaImage decodeImageFile(const std::string& path) {
  RgbaImage img;
  int w = 0, h = 0, channels = 0;
  // stbi_info reads only the header, so an oversized picture is turned away before memory for its
  // pixels is taken.
  if (stbi_info(path.c_str(), &w, &h, &channels) == 0 || w <= 0 || h <= 0 || w > kMaxSide ||
      h > kMaxSide) {
    logf("web", "cannot read picture '%s'", path.c_str());
    return img;
  }
  // The final 4 makes the library expand grey or RGB files to RGBA; channels still receives the
  // file's own count.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (data == nullptr) {
    logf("web", "cannot read picture '%s': %s", path.c_str(), stbi_failure_reason());
    return img;
  }
  img.width = w;
  img.height = h;
  // At the limit this is 8192 * 8192 * 4 = 268435456 bytes.
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  img.pixels.resize(bytes);
  std::memcpy(img.pixels.data(), data, bytes);
  stbi_image_free(data);
  return img;
}

}  // namespace eng::web
