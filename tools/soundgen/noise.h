/// @file noise.h Integer-seeded white noise, so every rebuild renders the same samples.
#pragma once

#include <cstdint>

namespace soundgen {

class Noise {
 public:
  explicit Noise(std::uint32_t seed);
  /// Uniform in [-1, 1).
  float white();
  /// Uniform in [0, 1).
  float unit();

 private:
  std::uint32_t state_;
};

}  // namespace soundgen
