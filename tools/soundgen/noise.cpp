/// @file noise.cpp Xorshift noise: tiny, fast and identical on every platform.
#include "noise.h"

namespace soundgen {

Noise::Noise(std::uint32_t seed) {
  // Scramble the seed so that neighbouring seeds do not start with similar sequences, and keep
  // the state non-zero (xorshift sticks at zero).
  std::uint32_t s = seed * 2654435761u + 0x9e3779b9u;
  s ^= s >> 16;
  state_ = s != 0 ? s : 0x1234567u;
}

float Noise::unit() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

float Noise::white() {
  return unit() * 2.0f - 1.0f;
}

}  // namespace soundgen
