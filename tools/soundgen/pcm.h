/// @file pcm.h Sample buffers shared by every sound generator: 32-bit float, 44.1 kHz.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

/// One channel of samples in [-1, 1].
using Samples = std::vector<float>;

/// Two channels of equal length; an empty right channel means the sound is mono.
struct Stereo {
  Samples left;
  Samples right;
  bool isMono() const { return right.empty(); }
};

/// Rounds a duration to whole samples (negative durations give none).
inline std::size_t toSamples(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

inline double toSeconds(std::size_t samples) {
  return static_cast<double>(samples) / kSampleRate;
}

}  // namespace soundgen
