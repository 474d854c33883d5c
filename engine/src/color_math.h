/// @file color_math.h Byte arithmetic shared by opacity and colour cascades.
#pragma once

#include <cstdint>

namespace eng {

/// x * y / 255, rounded: 255 is one, 0 is zero.
inline std::uint8_t mulByte(std::uint8_t x, std::uint8_t y) {
  return static_cast<std::uint8_t>((static_cast<unsigned>(x) * y + 127) / 255);
}

}  // namespace eng
