/// @file image_decode.h PNG and JPEG files as straight-alpha RGBA pixels (stb_image).
#pragma once

#include <string>

#include "web/text_raster.h"

namespace eng::web {

/// An empty image (logged) when the file cannot be read or decoded, or is absurdly large.
RgbaImage decodeImageFile(const std::string& path);

}  // namespace eng::web
