/// @file sound_parts.cpp
#include "sound_parts.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "filter.h"
#include "noise.h"

namespace soundgen {

// Renders sounds sample by sample from a spec: each generator sizes its buffer, then multiplies an
// oscillator or noise signal by an envelope taken at the sample's time. Oscillators, filters and
// noise are local to a call, so sounds don't affect one another. Sweeps go through glide, which
// moves by equal ratios (400 to 100 is at 200 halfway) and falls back to a straight line when an
// end isn't positive. toneSpec only fills in a spec for tone to render.
double glide(double from, double to, double x) {
  if (from <= 0.0 || to <= 0.0) return from + (to - from) * x;
  return from * std::pow(to / from, x);
}

Samples thump(const ThumpSpec& spec) {
  Samples out(toSamples(spec.seconds));
  Oscillator osc(Wave::Sine);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = toSeconds(i);
    // The pitch nears freqEnd without a hard stop: with the default spec it starts at 150 Hz and
    // is near 84 Hz after 0.04 s.
    const double f = spec.freqEnd + (spec.freqStart - spec.freqEnd) * std::exp(-t / spec.pitchTau);
    out[i] = osc.next(f) * strikeAt(t, spec.ampTau);
  }
  return out;
}

Samples noiseBurst(const BurstSpec& spec) {
  Samples out(toSamples(spec.seconds));
  Noise noise(spec.seed);
  Svf filter(spec.cutoffStart, spec.q);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double x = static_cast<double>(i) / out.size();
    // Sample 0 also passes this test, so the sweep starts on its first cutoff; between updates the
    // filter keeps the last one.
    if (i % kControlPeriod == 0) filter.set(glide(spec.cutoffStart, spec.cutoffEnd, x), spec.q);
    const Svf::Out f = filter.process(noise.white());
    const float v = spec.band == Band::Low ? f.low : spec.band == Band::Mid ? f.band : f.high;
    out[i] = v * strikeAt(toSeconds(i), spec.ampTau, spec.attack);
  }
  return out;
}

Samples tone(const ToneSpec& spec) {
  Samples out(toSamples(adsrLength(spec.env, spec.held)));
  const int voices = spec.voices < 1 ? 1 : spec.voices;
  std::vector<Oscillator> oscs;
  std::vector<double> detune;
  for (int v = 0; v < voices; ++v) {
    // Spread the voices evenly over +-detuneCents, each starting at its own phase.
    const double spread = voices == 1 ? 0.0 : (2.0 * v / (voices - 1) - 1.0) * spec.detuneCents;
    // 1200 cents make an octave. Three voices with detuneCents 10 sit at -10, 0 and +10.
    detune.push_back(std::pow(2.0, spread / 1200.0));
    oscs.emplace_back(spec.wave, std::fmod(0.37 * v, 1.0));
  }
  const double cutEnd = spec.cutoffEnd > 0.0 ? spec.cutoffEnd : spec.cutoffStart;
  // The 1000 only gives the filter something to be built with; without a cutoffStart it is never
  // run.
  Svf filter(spec.cutoffStart > 0.0 ? spec.cutoffStart : 1000.0, spec.q);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = toSeconds(i);
    // Progress stops at 1 once the held part ends, so pitch and cutoff stay at their end values
    // through the release. A zero hold goes straight there and avoids the division.
    const double x = spec.held > 0.0 ? std::min(1.0, t / spec.held) : 1.0;
    double f = spec.freqEnd > 0.0 ? glide(spec.freqStart, spec.freqEnd, x) : spec.freqStart;
    if (spec.vibratoHz > 0.0) {
      f *= std::pow(2.0, spec.vibratoSemitones / 12.0 *
                             std::sin(2.0 * std::numbers::pi * spec.vibratoHz * t));
    }
    float v = 0.0f;
    for (int k = 0; k < voices; ++k) v += oscs[k].next(f * detune[k]);
    // Detuned voices add roughly by power, so dividing by the square root keeps loudness about
    // even: four voices are halved.
    v /= static_cast<float>(std::sqrt(voices));
    if (spec.cutoffStart > 0.0) {
      if (i % kControlPeriod == 0) filter.set(glide(spec.cutoffStart, cutEnd, x), spec.q);
      v = filter.process(v).low;
    }
    out[i] = v * adsrAt(spec.env, t, spec.held);
  }
  return out;
}

ToneSpec toneSpec(Wave wave, double freq, double held, const Adsr& env, double cutoffStart,
                  double cutoffEnd) {
  ToneSpec s;
  s.wave = wave;
  s.freqStart = freq;
  s.held = held;
  s.env = env;
  s.cutoffStart = cutoffStart;
  s.cutoffEnd = cutoffEnd;
  return s;
}

Samples ring(double freq, std::initializer_list<double> ratios, double tau, double seconds) {
  Samples out(toSamples(seconds), 0.0f);
  int k = 0;
  for (double r : ratios) {
    // Higher partials die sooner, as in struck metal.
    const double partialTau = tau / (1.0 + 0.5 * k);
    // Partials weigh 1, 1/2, 1/3 and so on. Their sum isn't scaled back, so three can approach
    // 1.83.
    const float gain = 1.0f / (1.0f + k);
    Oscillator osc(Wave::Sine, 0.13 * k);
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] += gain * osc.next(freq * r) * strikeAt(toSeconds(i), partialTau, 0.001);
    }
    ++k;
  }
  return out;
}

}  // namespace soundgen
