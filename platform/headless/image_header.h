/// @file image_header.h Picture sizes read from PNG and JPEG headers alone, so the headless back
/// end gives sprites their real content size without decoding any pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng::headless {

struct ImageSize {
  int width = 0;
  int height = 0;
};

/// Largest side accepted; anything bigger is treated as a damaged file.
inline constexpr int kMaxImageSide = 65535;

/// The size in a PNG (IHDR) or JPEG (SOF0/SOF1/SOF2) header; nullopt for anything else,
/// including truncated or inconsistent data.
std::optional<ImageSize> readImageSize(std::span<const std::uint8_t> data);

/// The same for a file; nullopt when it cannot be read.
std::optional<ImageSize> readImageFileSize(const std::string& path);

}  // namespace eng::headless
