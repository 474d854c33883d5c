/// @file filter.h Filters whose cutoff may move per sample (sweeps, formant glides).
#pragma once

namespace soundgen {

/// One-pole low-pass; highpass() returns the input minus the low-passed part.
class OnePole {
 public:
  explicit OnePole(double cutoffHz = 1000.0) { setCutoff(cutoffHz); }
  void setCutoff(double cutoffHz);
  float lowpass(float x);
  float highpass(float x) { return x - lowpass(x); }

 private:
  float coeff_ = 0.0f;
  float state_ = 0.0f;
};

/// Zero-delay-feedback state-variable filter (stays stable under fast modulation).
class Svf {
 public:
  struct Out {
    float low;
    float band;
    float high;
  };
  /// q around 0.7 is flat; larger values ring at the cutoff.
  Svf(double cutoffHz, double q) { set(cutoffHz, q); }
  void set(double cutoffHz, double q);
  Out process(float x);

 private:
  double g_ = 0.0;
  double k_ = 1.0;
  double s1_ = 0.0;
  double s2_ = 0.0;
};

}  // namespace soundgen
