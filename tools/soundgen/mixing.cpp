/// @file mixing.cpp
#include "mixing.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Mixes, measures and shapes sample buffers in plain passes, keeping no state between calls. The
// two mix functions add rather than overwrite, so repeated calls layer sounds. normaliseEffect
// takes one gain from loudestRms and peakOf and hands it to applyGain, so the waveform keeps its
// shape, whereas softClip bends it.
void mixInto(Samples& dst, const Samples& src, std::size_t offset, float gain) {
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void mixIntoLoop(Samples& loop, const Samples& src, std::size_t offset, float gain) {
  if (loop.empty()) return;
  // A start beyond the end folds back: offset 10 in a loop of 8 begins at 2. The empty check above
  // keeps this modulo from dividing by zero.
  std::size_t at = offset % loop.size();
  for (float v : src) {
    loop[at] += v * gain;
    if (++at == loop.size()) at = 0;
  }
}

float peakOf(const Samples& s) {
  float p = 0.0f;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

float loudestRms(const Samples& s, std::size_t window) {
  if (s.empty()) return 0.0f;
  window = std::clamp<std::size_t>(window, 1, s.size());
  double sum = 0.0;
  for (std::size_t i = 0; i < window; ++i) sum += double(s[i]) * s[i];
  double best = sum;
  for (std::size_t i = window; i < s.size(); ++i) {
    // Slides the window one sample by adding the newcomer and dropping the oldest, so the cost
    // doesn't grow with the window.
    sum += double(s[i]) * s[i] - double(s[i - window]) * s[i - window];
    best = std::max(best, sum);
  }
  // Subtraction can leave a tiny negative sum, which sqrt must not see.
  return static_cast<float>(std::sqrt(std::max(0.0, best) / window));
}

void applyGain(Samples& s, float gain) {
  for (float& v : s) v *= gain;
}

void normaliseEffect(Samples& s) {
  const float rms = loudestRms(s, toSamples(kLoudnessWindowSeconds));
  const float peak = peakOf(s);
  if (rms <= 0.0f || peak <= 0.0f) return;
  // The smaller gain wins: rms 0.1 and peak 0.5 allow 2.0 and 1.78, so 1.78 is applied.
  applyGain(s, std::min(kEffectRms / rms, kPeakCeiling / peak));
}

void fadeEdges(Samples& s, double fadeIn, double fadeOut) {
  const std::size_t in = std::min(toSamples(fadeIn), s.size());
  const std::size_t out = std::min(toSamples(fadeOut), s.size());
  // The outermost sample is multiplied by zero; a zero-length fade skips its loop, and with it the
  // division.
  for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

void trimSilence(Samples& s, float floor) {
  std::size_t end = s.size();
  while (end > 0 && std::fabs(s[end - 1]) < floor) --end;
  s.resize(std::min(s.size(), end + toSamples(0.01)));
}

float softClip(float x) {
  // Unity gain below 0.5, then a tanh knee: loud peaks round off instead of clipping.
  const float a = std::fabs(x);
  if (a <= 0.5f) return x;
  // Value and slope both match the straight part at 0.5; an input of 1.0 gives about 0.88.
  const float y = 0.5f + 0.5f * std::tanh((a - 0.5f) * 2.0f);
  return std::copysign(y, x);
}

}  // namespace soundgen
