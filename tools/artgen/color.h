/// @file color.h Colours as the drawing code uses them: floating-point RGB, 0..1.
#pragma once

#include <cstdint>

namespace artgen {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

/// 0xRRGGBB.
constexpr Rgb hex(std::uint32_t v) {
  return Rgb{((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

/// Linear mix: t = 0 gives a, t = 1 gives b.
constexpr Rgb mix(Rgb a, Rgb b, double t) {
  return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

constexpr Rgb lighter(Rgb c, double t) {
  return mix(c, Rgb{1, 1, 1}, t);
}
constexpr Rgb darker(Rgb c, double t) {
  return mix(c, Rgb{0, 0, 0}, t);
}

}  // namespace artgen
