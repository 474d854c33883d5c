/// @file song_menu.cpp The map theme: a slow progression on a soft pad with a plucked
/// arpeggio, a round bass, brushed drums, and a bell melody over the last eight bars.
#include <cstdint>

#include "instruments.h"
#include "score.h"
#include "songs.h"

namespace soundgen {
namespace {

constexpr const char* kProgression = "Am F C G  Am F C E  Dm G C E";

// Bars 5-12; the first four bars leave room for the arpeggio alone.
constexpr const char* kMelody =
    "A4/1 C5/1 E5/1.5 D5/.5  C5/1 A4/1 F4/2  G4/1 C5/1 E5/1 G5/1  B4/1.5 G#4/.5 E5/2 "
    "F5/1.5 E5/.5 D5/1 A4/1  B4/1 D5/1 G5/1.5 F5/.5  E5/1 C5/1 G4/1 E5/1  D5/1 B4/1 G#4/1 B4/1";

// Which chord tone (0 root .. 2 fifth, +3 an octave up) each eighth of a bar plays.
constexpr int kArpeggio[] = {0, 1, 2, 3, 4, 2, 1, 2};

}  // namespace

LoopTiming menuTiming() {
  return {90, 4, 12};
}

Stereo renderMenuTheme() {
  const LoopTiming t = menuTiming();
  LoopMix mix(t.lengthSamples());
  const auto chords = parseChords(kProgression);
  std::uint32_t seed = 1000;
  for (int bar = 0; bar < t.bars; ++bar) {
    const Chord& c = chords[bar % chords.size()];
    const double b0 = bar * t.beatsPerBar;
    const auto pad = c.triad(0);
    for (int k = 0; k < 3; ++k) {
      mix.place(padNote(pad[k] + (k == 0 ? 12 : 0), t.seconds(3.6)), t.seconds(b0), 0.18f,
                -0.6f + 0.6f * k, 0.6f);
    }
    const auto low = c.triad(1);
    const auto high = c.triad(2);
    for (int e = 0; e < 8; ++e) {
      const int idx = kArpeggio[e];
      const int note = idx < 3 ? low[idx] : high[idx - 3];
      mix.place(pluckNote(note, t.seconds(0.4)), t.seconds(b0 + 0.5 * e), 0.14f,
                e % 2 ? 0.35f : -0.35f, 0.45f);
    }
    mix.place(bassNote(c.root - 12, t.seconds(1.6), 0.7), t.seconds(b0), 0.5f);
    mix.place(bassNote(c.root - 5, t.seconds(0.9), 0.7), t.seconds(b0 + 2.5), 0.4f);
    mix.place(kickDrum(0.8), t.seconds(b0), 0.5f);
    mix.place(kickDrum(0.8), t.seconds(b0 + 2.5), 0.35f);
    mix.place(snareDrum(seed++, 0.6), t.seconds(b0 + 1), 0.12f, 0.1f, 0.5f);
    mix.place(snareDrum(seed++, 0.6), t.seconds(b0 + 3), 0.12f, 0.1f, 0.5f);
    for (int e = 0; e < 8; ++e) {
      mix.place(shaker(seed++), t.seconds(b0 + 0.5 * e), e % 2 ? 0.06f : 0.1f, 0.4f, 0.2f);
    }
  }
  for (const NoteEvent& n : parseMelody(kMelody, 4.0 * t.beatsPerBar)) {
    mix.place(bellNote(n.midi, t.seconds(n.length)), t.seconds(n.beat), 0.22f, -0.1f, 0.5f);
  }
  return mix.finish({0.86f, 0.4f, 1.3f}, 0.9f);
}

}  // namespace soundgen
