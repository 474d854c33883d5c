/// @file song_battle.cpp The battle theme: four-on-the-floor drums, an eighth-note bass, chugging
/// power chords and a square-wave lead over the last sixteen bars.
#include <cstdint>

#include "instruments.h"
#include "score.h"
#include "songs.h"

namespace soundgen {
namespace {

constexpr const char* kProgression = "Em C D B  Em C D B  Em C Am B  C D Em Em  C D B B";

constexpr const char* kMelody =
    // Bars 5-8.
    "E5/.5 E5/.5 G5/.5 E5/.5 B5/1 A5/.5 G5/.5  E5/1.5 D5/.5 E5/1 G5/1 "
    "F#5/.5 F#5/.5 A5/.5 F#5/.5 D6/1 C6/.5 B5/.5  B5/2 A5/.5 F#5/.5 D#5/1 "
    // Bars 9-12.
    "E5/.5 G5/.5 B5/.5 E6/.5 D6/1 B5/1  C6/1 B5/.5 A5/.5 G5/1 E5/1 "
    "A5/.5 B5/.5 C6/.5 B5/.5 A5/1 E5/1  F#5/1 D#5/1 B4/1 r/1 "
    // Bars 13-20.
    "G5/1.5 E5/.5 G5/1 C6/1  A5/1.5 F#5/.5 A5/1 D6/1  B5/2 G5/1 E5/1 "
    "B5/.5 A5/.5 G5/.5 F#5/.5 E5/2  E6/1 D6/.5 C6/.5 B5/1 G5/1  D6/1 C6/.5 B5/.5 A5/1 F#5/1 "
    "B5/1 D#6/1 F#6/2  F#6/.5 E6/.5 D#6/.5 C#6/.5 B5/1 r/1";

// Bars that end a phrase get a snare fill on their last beat.
bool isFillBar(int bar) {
  return bar % 4 == 3;
}

}  // namespace

LoopTiming battleTiming() {
  return {150, 4, 20};
}

Stereo renderBattleTheme() {
  const LoopTiming t = battleTiming();
  LoopMix mix(t.lengthSamples());
  const auto chords = parseChords(kProgression);
  std::uint32_t seed = 2000;
  for (int bar = 0; bar < t.bars; ++bar) {
    const Chord& c = chords[bar % chords.size()];
    const double b0 = bar * t.beatsPerBar;
    for (int beat = 0; beat < 4; ++beat) mix.place(kickDrum(), t.seconds(b0 + beat), 0.75f);
    mix.place(snareDrum(seed++), t.seconds(b0 + 1), 0.45f, 0.0f, 0.3f);
    if (isFillBar(bar)) {
      for (int s = 0; s < 4; ++s) {
        mix.place(snareDrum(seed++, 1.5), t.seconds(b0 + 3 + 0.25 * s), 0.22f + 0.06f * s, -0.1f,
                  0.3f);
      }
    } else {
      mix.place(snareDrum(seed++), t.seconds(b0 + 3), 0.45f, 0.0f, 0.3f);
    }
    for (int e = 0; e < 8; ++e) {
      const bool open = e == 7;
      mix.place(hiHat(seed++, open), t.seconds(b0 + 0.5 * e), e % 2 ? 0.16f : 0.1f, 0.35f, 0.1f);
    }
    // The bass pumps eighths on the root, jumping an octave on the offbeats of beats 2 and 4.
    for (int e = 0; e < 8; ++e) {
      const int note = c.root - 24 + ((e == 3 || e == 7) ? 12 : 0);
      mix.place(bassNote(note, t.seconds(0.4), 1.2), t.seconds(b0 + 0.5 * e), 0.42f);
    }
    // Power chords: a stab on one, chugs after it, panned to both sides like doubled guitars.
    const double chugs[] = {0.0, 1.5, 2.0, 2.5, 3.5};
    for (double at : chugs) {
      const double held = at == 0.0 ? 1.2 : 0.25;
      mix.place(powerStab(c.root - 12, t.seconds(held)), t.seconds(b0 + at), 0.16f, -0.55f, 0.15f);
      mix.place(powerStab(c.root - 12, t.seconds(held)), t.seconds(b0 + at + 0.02), 0.16f, 0.55f,
                0.15f);
    }
    const auto pad = c.triad(1);
    for (int k = 0; k < 3; ++k) {
      mix.place(padNote(pad[k], t.seconds(3.8)), t.seconds(b0), 0.07f, -0.4f + 0.4f * k, 0.5f);
    }
  }
  for (const NoteEvent& n : parseMelody(kMelody, 4.0 * t.beatsPerBar)) {
    mix.place(leadNote(n.midi, t.seconds(n.length * 0.9)), t.seconds(n.beat), 0.2f, 0.1f, 0.35f);
  }
  return mix.finish({0.8f, 0.45f, 1.0f}, 0.7f);
}

}  // namespace soundgen
