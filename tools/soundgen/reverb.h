/// @file reverb.h A small room: parallel damped combs into series all-passes.
#pragma once

#include <cstddef>
#include <vector>

#include "pcm.h"

namespace soundgen {

struct ReverbParams {
  float feedback = 0.8f;  ///< 0..0.98: longer tails as it grows
  float damping = 0.3f;   ///< 0..1: darker tails as it grows
  float size = 1.0f;      ///< scales every delay line
};

class Reverb {
 public:
  /// spread offsets the delay lines so a second instance decorrelates a right channel.
  explicit Reverb(const ReverbParams& params, int spread = 0);
  /// Wet output for one input sample.
  float process(float x);

 private:
  struct Line {
    std::vector<float> buf;
    std::size_t pos = 0;
    float lowState = 0.0f;
  };
  std::vector<Line> combs_;
  std::vector<Line> allpasses_;
  float feedback_;
  float damping_;
};

/// An effect with its room: dry plus `wet` times the reverb, lengthened by tailSeconds.
Samples withReverb(const Samples& dry, const ReverbParams& params, float wet, double tailSeconds);

/// The wet signal of a buffer that repeats forever, as heard once the loop has been playing for a
/// while: the tail of the end rings on into the start.
Samples loopReverb(const Samples& loop, const ReverbParams& params, int spread);

}  // namespace soundgen
