/// @file random.h A random number generator that gives the same numbers on every machine, back
/// end and C library: the additive feedback generator of degree 31 and separation 3
/// (r[i] = r[i-31] + r[i-3] modulo 2^32), seeded through the multiplicative congruential step
/// x -> 16807 x mod (2^31 - 1), with the first 310 results thrown away and each result shifted
/// right by one bit. This is the generator the GNU C library's rand() uses, so after the same
/// seed it gives the numbers a Linux build's rand() gives, value for value.
#pragma once

#include <array>
#include <cstdint>

namespace eng {

class Random {
 public:
  /// The largest number next() gives (RAND_MAX of the GNU C library).
  static constexpr int kMax = 2147483647;

  /// Unseeded it gives the numbers of seed 1, as rand() does before any srand().
  explicit Random(std::uint32_t start = 1) { seed(start); }

  /// Starts the sequence of this seed again (srand); seed 0 gives the sequence of seed 1.
  void seed(std::uint32_t value);
  /// The next number, 0 to kMax.
  int next();

 private:
  static constexpr int kDegree = 31;
  static constexpr int kSeparation = 3;

  /// The last kDegree values of the sequence; pos_ is where the oldest one is.
  std::array<std::uint32_t, kDegree> ring_{};
  int pos_ = 0;
};

}  // namespace eng
