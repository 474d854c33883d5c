/// @file score.h A compact text notation for melodies and chord progressions, so the songs read
/// like sheet music rather than tables of numbers.
#pragma once

#include <string_view>
#include <vector>

namespace soundgen {

struct NoteEvent {
  double beat;    ///< start, in beats from the start of the phrase
  double length;  ///< in beats
  int midi;
};

/// "E5/1 G5/.5 r/.5 F#4/2": note name (A-G, optional # or b, octave) or r for a rest, then its
/// length in beats. Unreadable tokens are skipped.
std::vector<NoteEvent> parseMelody(std::string_view text, double startBeat = 0.0);

struct Chord {
  int root;  ///< midi note of the root in octave 3
  bool minor;
  /// The chord's three notes (root, third, fifth) moved by `octaves`.
  std::vector<int> triad(int octaves = 0) const;
};

/// "Am F C G#m": one chord per token.
std::vector<Chord> parseChords(std::string_view text);

}  // namespace soundgen
