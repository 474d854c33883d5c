/// @file effects_ui.cpp Clicks, calls, horns and the victory and defeat stings: short musical
/// phrases on brass-like and bell-like tones.
#include <initializer_list>

#include "effects.h"
#include "mixing.h"
#include "reverb.h"
#include "sound_parts.h"

namespace soundgen {
namespace {

// A bright brass note: detuned saws through a low-pass that opens as the note speaks.
Samples brass(double midi, double held, double brightness = 1.0) {
  ToneSpec s = toneSpec(Wave::Saw, midiToHz(midi), held, {0.02, 0.12, 0.75, 0.12},
                        500.0 * brightness, 2600.0 * brightness);
  s.voices = 3;
  s.detuneCents = 8.0;
  s.vibratoHz = 5.5;
  s.vibratoSemitones = 0.08;
  return tone(s);
}

// A soft bell: sine and a quiet inharmonic partial.
Samples bell(double midi, double seconds) {
  return ring(midiToHz(midi), {1.0, 2.0, 3.01, 4.2}, seconds * 0.4, seconds);
}

// Notes (midi, start second) of one instrument into one buffer.
Samples phrase(std::initializer_list<std::pair<double, double>> notes, double held,
               Samples (*voiceOf)(double, double)) {
  Samples out;
  for (const auto& [midi, at] : notes) mixInto(out, voiceOf(midi, held), toSamples(at));
  return out;
}

Samples brassNote(double midi, double held) {
  return brass(midi, held);
}

ReverbParams hall() {
  return {0.82f, 0.35f, 1.0f};
}

}  // namespace

Samples effectButton() {
  ToneSpec blip = toneSpec(Wave::Sine, 1500.0, 0.02, {0.001, 0.02, 0.3, 0.05});
  blip.freqEnd = 950.0;
  Samples out = tone(blip);
  mixInto(out, noiseBurst({0.02, 0.0005, 0.004, 7000.0, 5000.0, 0.7, Band::High, 11}), 0, 0.4f);
  return withReverb(out, {0.6f, 0.4f, 0.5f}, 0.1f, 0.05);
}

Samples effectUpgrade() {
  Samples out = phrase({{72, 0.0}, {76, 0.08}, {79, 0.16}, {84, 0.24}, {88, 0.32}}, 0.5, bell);
  mixInto(out, noiseBurst({0.5, 0.15, 0.12, 9000.0, 6000.0, 0.7, Band::High, 12}), toSamples(0.2),
          0.15f);
  return withReverb(out, hall(), 0.3f, 0.3);
}

Samples effectCallSoldier() {
  Samples out = brass(67, 0.09, 1.2);
  mixInto(out, brass(72, 0.28, 1.2), toSamples(0.13));
  return withReverb(out, hall(), 0.25f, 0.25);
}

Samples effectCallBoss() {
  // Two low horns a fifth apart, bending up into pitch as a big horn does.
  Samples out;
  for (double midi : {38.0, 45.0, 50.0}) {
    ToneSpec s =
        toneSpec(Wave::Saw, midiToHz(midi) * 0.94, 0.95, {0.12, 0.3, 0.85, 0.3}, 180.0, 1400.0);
    s.freqEnd = midiToHz(midi);
    s.voices = 3;
    s.detuneCents = 12.0;
    s.vibratoHz = 4.0;
    s.vibratoSemitones = 0.1;
    mixInto(out, tone(s), 0, midi == 50.0 ? 0.5f : 1.0f);
  }
  return withReverb(out, hall(), 0.3f, 0.2);
}

Samples effectCommanderAppears() {
  Samples out = phrase({{67, 0.0}, {72, 0.11}, {76, 0.22}}, 0.08, brassNote);
  mixInto(out, brass(79, 0.55), toSamples(0.33));
  mixInto(out, brass(72, 0.55, 0.7), toSamples(0.33), 0.6f);
  mixInto(out, brass(64, 0.55, 0.6), toSamples(0.33), 0.5f);
  return withReverb(out, hall(), 0.3f, 0.3);
}

Samples effectMissionComplete() {
  Samples out = phrase({{72, 0.0}, {76, 0.1}, {79, 0.2}}, 0.08, brassNote);
  for (double midi : {60.0, 64.0, 67.0, 72.0, 84.0}) {
    mixInto(out, brass(midi, 0.75, midi > 80 ? 1.3 : 0.9), toSamples(0.3), 0.55f);
  }
  mixInto(out, thump({0.6, 110.0, 70.0, 0.05, 0.25}), toSamples(0.3), 0.8f);
  mixInto(out, bell(96, 0.8), toSamples(0.3), 0.25f);
  return withReverb(out, hall(), 0.3f, 0.3);
}

Samples effectMissionFailed() {
  // A falling, darkening line over a low minor chord: the trombone of bad news.
  Samples out;
  const double line[] = {67, 66, 65, 64};
  for (int i = 0; i < 4; ++i) {
    ToneSpec s = toneSpec(Wave::Saw, midiToHz(line[i]), i < 3 ? 0.18 : 0.6, {0.03, 0.1, 0.8, 0.15},
                          1500.0 - 250.0 * i, 400.0);
    s.freqEnd = i < 3 ? 0.0 : midiToHz(line[i] - 0.6);
    s.voices = 2;
    s.detuneCents = 10.0;
    s.vibratoHz = i < 3 ? 0.0 : 5.0;
    s.vibratoSemitones = 0.15;
    mixInto(out, tone(s), toSamples(0.22 * i));
  }
  for (double midi : {40.0, 47.0, 52.0, 55.0}) {
    mixInto(out, brass(midi, 0.55, 0.4), toSamples(0.66), 0.35f);
  }
  mixInto(out, thump({0.7, 90.0, 40.0, 0.08, 0.3}), toSamples(0.66), 0.7f);
  return withReverb(out, hall(), 0.3f, 0.25);
}

}  // namespace soundgen
