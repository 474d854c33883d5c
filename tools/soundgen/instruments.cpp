/// @file instruments.cpp
#include "instruments.h"

#include <initializer_list>

#include "mixing.h"
#include "oscillator.h"
#include "sound_parts.h"

namespace soundgen {

// Renders single notes and hits by layering a few building blocks. Pitched notes mostly fill in a
// ToneSpec and hand it to tone(), while drums combine thump() with noiseBurst() or use noise
// alone. Further layers are mixed into the first one, so their gains set the balance within the
// sound.
Samples kickDrum(double punch) {
  Samples out = thump({0.35, 160.0 * punch, 45.0, 0.03, 0.11});
  mixInto(out, noiseBurst({0.01, 0.0005, 0.003, 3000.0, 3000.0, 0.7, Band::Low, 5}), 0, 0.3f);
  return out;
}

// `tightness` must be above zero because it divides the noise figure: 2 turns 0.07 into 0.035.
Samples snareDrum(std::uint32_t seed, double tightness) {
  Samples out = thump({0.15, 260.0, 180.0, 0.02, 0.05});
  // Applied before the noise is added, so only the drum body is turned down.
  applyGain(out, 0.6f);
  mixInto(out, noiseBurst({0.25, 0.001, 0.07 / tightness, 7000.0, 3000.0, 0.8, Band::Mid, seed}), 0,
          1.0f);
  return out;
}

Samples hiHat(std::uint32_t seed, bool open) {
  return noiseBurst(
      {open ? 0.3 : 0.06, 0.0005, open ? 0.1 : 0.015, 9000.0, 8000.0, 0.7, Band::High, seed});
}

Samples shaker(std::uint32_t seed) {
  return noiseBurst({0.08, 0.012, 0.02, 7000.0, 6000.0, 1.0, Band::High, seed});
}

Samples bassNote(int midi, double seconds, double brightness) {
  ToneSpec s = toneSpec(Wave::Saw, midiToHz(midi), seconds, {0.004, 0.15, 0.7, 0.05},
                        900.0 * brightness, 350.0 * brightness);
  s.q = 1.0;
  Samples out = tone(s);
  // A plain sine under the filtered saw gives the note weight without mud.
  ToneSpec sub = s;
  // The copy keeps the pitch, hold and envelope of the saw, so both layers start and end together.
  sub.wave = Wave::Sine;
  sub.cutoffStart = 0.0;
  mixInto(out, tone(sub), 0, 0.6f);
  return out;
}

// The attack takes 0.6 s, so a pad held for 0.3 s is released at half level.
Samples padNote(int midi, double seconds) {
  ToneSpec s = toneSpec(Wave::Saw, midiToHz(midi), seconds, {0.6, 0.5, 0.8, 0.8}, 700.0, 1100.0);
  s.voices = 3;
  s.detuneCents = 9.0;
  return tone(s);
}

// Sustain is zero, so the note has died away after 0.252 s however long it is held.
Samples pluckNote(int midi, double seconds) {
  return tone(
      toneSpec(Wave::Triangle, midiToHz(midi), seconds, {0.002, 0.25, 0.0, 0.1}, 4000.0, 1200.0));
}

Samples leadNote(int midi, double seconds) {
  ToneSpec s =
      toneSpec(Wave::Square, midiToHz(midi), seconds, {0.01, 0.1, 0.75, 0.08}, 3200.0, 2200.0);
  s.vibratoHz = 5.5;
  // Notes of 0.3 s or less stay steady.
  s.vibratoSemitones = seconds > 0.3 ? 0.12 : 0.0;
  s.voices = 2;
  s.detuneCents = 6.0;
  return tone(s);
}

Samples bellNote(int midi, double seconds) {
  Samples out = ring(midiToHz(midi), {1.0, 2.0, 3.0, 4.07}, 0.6 + 0.4 * seconds, 1.2 + seconds);
  // Brings the end of the ring down to zero over 0.1 s; the zero first argument leaves the strike
  // unfaded.
  fadeEdges(out, 0.0, 0.1);
  return out;
}

// The notes are summed before clipping so that they distort together as one chord. A root of 40
// gives 40, 47 and 52.
Samples powerStab(int rootMidi, double seconds) {
  Samples out;
  for (int interval : {0, 7, 12}) {
    mixInto(out,
            tone(toneSpec(Wave::Saw, midiToHz(rootMidi + interval), seconds,
                          {0.003, 0.08, 0.5, 0.04}, 2400.0, 900.0)),
            0, 0.5f);
  }
  // Drive into the clipper like an overdriven amp.
  for (float& v : out) v = softClip(v * 2.5f) * 0.6f;
  return out;
}

}  // namespace soundgen
