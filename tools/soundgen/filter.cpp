/// @file filter.cpp
#include "filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pcm.h"

namespace soundgen {
namespace {

// Keeps a cutoff inside the range where the discrete filters behave.
double usableCutoff(double hz) {
  // The upper bound stays below half the sample rate, where the tangent in Svf::set() grows
  // without limit.
  return std::clamp(hz, 10.0, 0.45 * kSampleRate);
}

}  // namespace

void OnePole::setCutoff(double cutoffHz) {
  coeff_ = static_cast<float>(
      1.0 - std::exp(-2.0 * std::numbers::pi * usableCutoff(cutoffHz) / kSampleRate));
}

float OnePole::lowpass(float x) {
  state_ += coeff_ * (x - state_);
  return state_;
}

// Only the coefficients change; the state carries on, so a sweep does not restart the filter.
void Svf::set(double cutoffHz, double q) {
  g_ = std::tan(std::numbers::pi * usableCutoff(cutoffHz) / kSampleRate);
  k_ = 1.0 / std::max(q, 0.05);
}

Svf::Out Svf::process(float x) {
  // Solves the feedback loop for the high-pass output directly, so band and low follow from the
  // current input without a sample's delay.
  const double hp = (x - (g_ + k_) * s1_ - s2_) / (1.0 + g_ * (g_ + k_));
  const double bp = g_ * hp + s1_;
  const double lp = g_ * bp + s2_;
  s1_ = g_ * hp + bp;
  s2_ = g_ * bp + lp;
  return {static_cast<float>(lp), static_cast<float>(bp), static_cast<float>(hp)};
}

}  // namespace soundgen
