/// @file mixing.h Placing, scaling and levelling sample buffers.
#pragma once

#include <cstddef>

#include "pcm.h"

namespace soundgen {

/// Adds src * gain into dst starting at offset; dst grows to fit.
void mixInto(Samples& dst, const Samples& src, std::size_t offset, float gain = 1.0f);

/// Adds src * gain into a loop buffer starting at offset; whatever runs past the end wraps
/// around into the start, as it would be heard when the loop repeats.
void mixIntoLoop(Samples& loop, const Samples& src, std::size_t offset, float gain = 1.0f);

float peakOf(const Samples& s);

/// RMS of the loudest window of `window` samples (the whole buffer if it is shorter).
float loudestRms(const Samples& s, std::size_t window);

void applyGain(Samples& s, float gain);

/// The level every effect is brought to: its loudest 50 ms at kEffectRms, unless that would
/// push a peak above kPeakCeiling, in which case the peak sits at the ceiling.
constexpr float kEffectRms = 0.2f;     // about -14 dBFS
constexpr float kPeakCeiling = 0.89f;  // about -1 dBFS
constexpr double kLoudnessWindowSeconds = 0.05;
void normaliseEffect(Samples& s);

/// Linear fades at both ends (seconds), so a sound never starts or stops on a step.
void fadeEdges(Samples& s, double fadeIn, double fadeOut);

/// Drops trailing samples below `floor` (keeping a short margin) to keep files small.
void trimSilence(Samples& s, float floor);

/// Gentle saturation: linear for small signals, approaching +-1.
float softClip(float x);

}  // namespace soundgen
