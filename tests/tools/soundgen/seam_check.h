/// @file seam_check.h Test helper: how a loop's last sample joins its first, compared with the
/// steps found inside the loop itself.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen::testing {

struct Seam {
  float jump;         ///< |first - last|
  float typicalJump;  ///< 99th percentile of |x[i+1] - x[i]| inside the loop
  float bend;         ///< change of slope across the seam
  float typicalBend;  ///< 99th percentile of the change of slope inside the loop
};

inline float percentile99(std::vector<float> v) {
  const auto k = v.begin() + static_cast<std::ptrdiff_t>(v.size() * 99 / 100);
  std::nth_element(v.begin(), k, v.end());
  return *k;
}

/// x must hold at least three samples.
inline Seam seamOf(const std::vector<float>& x) {
  const std::size_t n = x.size();
  std::vector<float> steps(n - 1);
  std::vector<float> bends(n - 2);
  for (std::size_t i = 0; i + 1 < n; ++i) steps[i] = std::fabs(x[i + 1] - x[i]);
  for (std::size_t i = 0; i + 2 < n; ++i) bends[i] = std::fabs(x[i + 2] - 2 * x[i + 1] + x[i]);
  return {std::fabs(x[0] - x[n - 1]), percentile99(steps),
          std::fabs(x[0] - 2 * x[n - 1] + x[n - 2]), percentile99(bends)};
}

}  // namespace soundgen::testing
