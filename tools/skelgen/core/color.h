/// @file color.h Colours for drawing (0..1 floats) and for skeleton data (bytes, "rrggbbaa").
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace skelgen {

/// A drawing colour, each channel 0..1.
struct Rgb {
  double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(std::uint32_t v) {
  return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

/// Darker below 1, lighter (towards white) above 1.
inline Rgb shade(Rgb c, double f) {
  if (f <= 1.0) return {c.r * f, c.g * f, c.b * f};
  const double t = std::min(1.0, f - 1.0);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t};
}

inline Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

/// A slot or key colour as the skeleton file stores it.
struct Color8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color8&) const = default;
};

constexpr Color8 kWhite{255, 255, 255, 255};

/// White with the given opacity (0..1), the usual tint of a fading slot.
inline Color8 alpha(double a) {
  const double c = std::clamp(a, 0.0, 1.0);
  return {255, 255, 255, static_cast<std::uint8_t>(c * 255.0 + 0.5)};
}

inline Color8 withAlpha(Color8 c, double a) {
  c.a = alpha(a).a;
  return c;
}

std::string toHex(Color8 c);

}  // namespace skelgen
