/// @file loop_mix.h A stereo bus for music that loops: notes that ring past the end wrap into
/// the start, and the room is rendered as it sounds on the second time round, so the seam is
/// continuous.
#pragma once

#include <cstddef>

#include "pcm.h"
#include "reverb.h"

namespace soundgen {

/// Tempo and length of a loop; the length is a whole number of bars of whole samples.
struct LoopTiming {
  int bpm = 120;
  int beatsPerBar = 4;
  int bars = 16;
  double beatSeconds() const { return 60.0 / bpm; }
  double seconds(double beats) const { return beats * beatSeconds(); }
  std::size_t barSamples() const;
  std::size_t lengthSamples() const { return barSamples() * bars; }
};

class LoopMix {
 public:
  explicit LoopMix(std::size_t length);
  /// Adds a mono note at `seconds`; pan -1 left .. 1 right; `send` is the share fed to the room.
  void place(const Samples& note, double seconds, float gain, float pan = 0.0f, float send = 0.0f);
  /// Dry plus room, levelled to kMusicRms and soft-limited below kMusicPeak.
  Stereo finish(const ReverbParams& room, float roomGain) const;

 private:
  Samples left_;
  Samples right_;
  Samples send_;
};

constexpr float kMusicRms = 0.16f;
constexpr float kMusicPeak = 0.9f;

}  // namespace soundgen
