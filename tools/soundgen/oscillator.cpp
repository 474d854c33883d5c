/// @file oscillator.cpp PolyBLEP saw and square: clean enough at game volumes without
/// oversampling.
#include "oscillator.h"

#include <cmath>
#include <numbers>

#include "pcm.h"

namespace soundgen {
namespace {

// Smooths the step of a discontinuous wave over the sample on each side of the jump.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double squareAt(double phase, double dt) {
  double v = phase < 0.5 ? 1.0 : -1.0;
  v += polyBlep(phase, dt);
  v -= polyBlep(std::fmod(phase + 0.5, 1.0), dt);
  return v;
}

}  // namespace

float Oscillator::next(double freqHz) {
  const double dt = std::fabs(freqHz) / kSampleRate;
  double v = 0.0;
  switch (wave_) {
    case Wave::Sine:
      v = std::sin(2.0 * std::numbers::pi * phase_);
      break;
    case Wave::Saw:
      v = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
      break;
    case Wave::Square:
      v = squareAt(phase_, dt);
      break;
    case Wave::Triangle:
      // The triangle's harmonics fall off fast enough that the plain shape does not alias.
      v = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
      break;
  }
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return static_cast<float>(v);
}

double midiToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

}  // namespace soundgen
