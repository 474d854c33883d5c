/// @file sound_parts.h The building blocks every effect and instrument is made of: pitched
/// thumps, filtered noise bursts, tones and metallic rings. Each renders one mono buffer.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "envelope.h"
#include "oscillator.h"
#include "pcm.h"

namespace soundgen {

/// Moving cutoffs are recomputed every this many samples (0.36 ms): smooth to the ear, and it
/// spares a tan() per sample.
constexpr int kControlPeriod = 16;

/// A value gliding exponentially from `from` to `to` (both > 0) as x goes 0 -> 1.
double glide(double from, double to, double x);

/// A sine whose pitch falls from freqStart towards freqEnd with time constant pitchTau: kicks,
/// thuds, the body of explosions.
struct ThumpSpec {
  double seconds = 0.3;
  double freqStart = 150.0;
  double freqEnd = 45.0;
  double pitchTau = 0.04;
  double ampTau = 0.1;
};
Samples thump(const ThumpSpec& spec);

enum class Band { Low, Mid, High };

/// White noise through a filter sweeping from cutoffStart to cutoffEnd, with a strike envelope.
struct BurstSpec {
  double seconds = 0.3;
  double attack = 0.002;
  double ampTau = 0.08;
  double cutoffStart = 4000.0;
  double cutoffEnd = 800.0;
  double q = 0.7;
  Band band = Band::Low;
  std::uint32_t seed = 1;
};
Samples noiseBurst(const BurstSpec& spec);

/// An oscillator note: optional pitch glide, vibrato, detuned unison voices and a low-pass
/// whose cutoff glides over the held part.
struct ToneSpec {
  Wave wave = Wave::Saw;
  double held = 0.3;  ///< seconds before the release starts
  double freqStart = 440.0;
  double freqEnd = 0.0;  ///< 0: no glide
  Adsr env{};
  double cutoffStart = 0.0;  ///< 0: no filter
  double cutoffEnd = 0.0;    ///< 0: same as cutoffStart
  double q = 0.7;
  double vibratoHz = 0.0;
  double vibratoSemitones = 0.0;
  int voices = 1;
  double detuneCents = 0.0;
};
Samples tone(const ToneSpec& spec);

/// The usual start of a tone spec: a note of `freq` held `held` seconds through a low-pass
/// sweeping from cutoffStart to cutoffEnd (0: no filter); callers add glides, vibrato, voices.
ToneSpec toneSpec(Wave wave, double freq, double held, const Adsr& env, double cutoffStart = 0.0,
                  double cutoffEnd = 0.0);

/// Inharmonic partials (ratios of freq) decaying at tau: blades, clangs, bells.
Samples ring(double freq, std::initializer_list<double> ratios, double tau, double seconds);

}  // namespace soundgen
