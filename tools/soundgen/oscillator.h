/// @file oscillator.h Band-limited oscillators with a running phase (frequency may change per
/// sample, for glides and vibrato).
#pragma once

namespace soundgen {

enum class Wave { Sine, Triangle, Saw, Square };

class Oscillator {
 public:
  /// phase is the start position in cycles, 0..1.
  explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
  /// The current sample at freqHz, then advances the phase by one sample.
  float next(double freqHz);

 private:
  Wave wave_;
  double phase_;
};

double midiToHz(double note);

}  // namespace soundgen
