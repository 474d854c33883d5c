/// @file voice.cpp
#include "voice.h"

#include <array>
#include <cmath>
#include <numbers>

#include "filter.h"
#include "noise.h"
#include "oscillator.h"
#include "sound_parts.h"

namespace soundgen {

// Renders one vocal sound by shaping a sawtooth-and-noise source with three parallel band-pass
// filters, then an envelope. Pitch and vowel glide across the whole length, release included,
// while one seeded noise stream feeds drift, breath and rattle in turn.
Samples voice(const VoiceSpec& spec) {
  Samples out(toSamples(adsrLength(spec.env, spec.held)));
  Noise noise(spec.seed);
  Oscillator buzz(Wave::Saw);
  OnePole wobble(6.0);  // smooths noise into a slow, irregular pitch drift
  OnePole rattle(60.0);
  std::array<Svf, 3> formants{Svf(500, spec.formantQ), Svf(1500, spec.formantQ),
                              Svf(2500, spec.formantQ)};
  constexpr std::array<float, 3> kFormantGain{1.0f, 0.55f, 0.25f};
  const double total = toSeconds(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = toSeconds(i);
    const double x = total > 0.0 ? t / total : 0.0;
    const double drift = wobble.lowpass(noise.white()) * 4.0 * spec.jitter;
    const double f0 = glide(spec.pitchStart, spec.pitchEnd, x) * std::pow(2.0, drift / 12.0);
    // Second of three draws per sample from the shared generator; adding or reordering draws
    // changes the sound a given seed yields.
    const float breath = noise.white();
    float src = static_cast<float>((1.0 - spec.breath) * buzz.next(f0) + spec.breath * breath);
    const double phase =
        2.0 * std::numbers::pi * spec.growlHz * t + 3.0 * rattle.lowpass(noise.white());
    // Gain swings between 1 and 1 - roughness: at 0.5 the source dips to half, at 1 to silence.
    src *= static_cast<float>(1.0 - spec.roughness * 0.5 * (1.0 + std::sin(phase)));
    const std::array<double, 3> centres{glide(spec.vowelStart.f1, spec.vowelEnd.f1, x),
                                        glide(spec.vowelStart.f2, spec.vowelEnd.f2, x),
                                        glide(spec.vowelStart.f3, spec.vowelEnd.f3, x)};
    float v = 0.0f;
    for (std::size_t k = 0; k < formants.size(); ++k) {
      // Sample 0 passes this test, so the constructor's centres are replaced before any audio is
      // filtered.
      if (i % kControlPeriod == 0) formants[k].set(centres[k], spec.formantQ);
      v += kFormantGain[k] * formants[k].process(src).band;
    }
    out[i] = v * adsrAt(spec.env, t, spec.held);
  }
  return out;
}

}  // namespace soundgen
