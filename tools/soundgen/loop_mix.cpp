/// @file loop_mix.cpp
#include "loop_mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mixing.h"

namespace soundgen {

std::size_t LoopTiming::barSamples() const {
  // Tempos are chosen so that a bar is a whole number of samples; rounding keeps the loop exact
  // even if one is not.
  return static_cast<std::size_t>(std::llround(beatsPerBar * beatSeconds() * kSampleRate));
}

LoopMix::LoopMix(std::size_t length)
    : left_(length, 0.0f), right_(length, 0.0f), send_(length, 0.0f) {}

void LoopMix::place(const Samples& note, double seconds, float gain, float pan, float send) {
  // Constant-power pan keeps a note equally loud wherever it sits.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
  const std::size_t at = toSamples(seconds);
  mixIntoLoop(left_, note, at, gain * static_cast<float>(std::cos(angle)));
  mixIntoLoop(right_, note, at, gain * static_cast<float>(std::sin(angle)));
  if (send > 0.0f) mixIntoLoop(send_, note, at, gain * send);
}

Stereo LoopMix::finish(const ReverbParams& room, float roomGain) const {
  Stereo out{left_, right_};
  const Samples wetLeft = loopReverb(send_, room, 0);
  const Samples wetRight = loopReverb(send_, room, 23);
  double energy = 0.0;
  for (std::size_t i = 0; i < out.left.size(); ++i) {
    out.left[i] += roomGain * wetLeft[i];
    out.right[i] += roomGain * wetRight[i];
    energy += double(out.left[i]) * out.left[i] + double(out.right[i]) * out.right[i];
  }
  const double rms = std::sqrt(energy / std::max<std::size_t>(1, 2 * out.left.size()));
  const float gain = rms > 0.0 ? static_cast<float>(kMusicRms / rms) : 1.0f;
  // Sample-by-sample operations only: the seam stays as continuous as the mix itself.
  for (Samples* ch : {&out.left, &out.right}) {
    for (float& v : *ch) v = softClip(v * gain);
  }
  const float peak = std::max(peakOf(out.left), peakOf(out.right));
  if (peak > kMusicPeak) {
    applyGain(out.left, kMusicPeak / peak);
    applyGain(out.right, kMusicPeak / peak);
  }
  return out;
}

}  // namespace soundgen
