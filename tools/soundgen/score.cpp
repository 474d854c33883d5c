/// @file score.cpp
#include "score.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

namespace soundgen {
namespace {

// "C" .. "B" with an optional accidental: pitch class 0..11, and how many characters it took.
std::optional<std::pair<int, std::size_t>> pitchClass(std::string_view s) {
  // Indexed by letter distance from A, hence the start at 9 with C as 0. "F#" becomes 5 + 1 = 6
  // with two characters used.
  static constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (s.empty() || s[0] < 'A' || s[0] > 'G') return std::nullopt;
  int pc = kNatural[s[0] - 'A'];
  std::size_t used = 1;
  if (s.size() > 1 && (s[1] == '#' || s[1] == 'b')) {
    pc += s[1] == '#' ? 1 : -1;
    used = 2;
  }
  return std::pair{(pc + 12) % 12, used};
}

// Splits on blanks, tabs and line ends.
std::vector<std::string_view> tokens(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  std::vector<std::string_view> out;
  for (std::size_t start = text.find_first_not_of(kSpace); start != std::string_view::npos;) {
    // The last token has no blank after it, so npos is cut to the text size. The views point into
    // the caller's text and live no longer than it does.
    const std::size_t end = std::min(text.find_first_of(kSpace, start), text.size());
    out.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSpace, end);
  }
  return out;
}

}  // namespace

// Keeps a running beat that notes and rests both advance. From startBeat 16, "E5/1 r/.5 G5/2"
// places notes at 16 and 17.5. A skipped token leaves the beat alone, so what follows moves
// earlier.
std::vector<NoteEvent> parseMelody(std::string_view text, double startBeat) {
  std::vector<NoteEvent> out;
  double beat = startBeat;
  for (std::string_view tok : tokens(text)) {
    const std::size_t slash = tok.find('/');
    if (slash == std::string_view::npos) continue;
    // atof needs a terminated string, which a view can't promise. Text that isn't a number yields
    // 0 and is dropped below.
    const double length = std::atof(std::string(tok.substr(slash + 1)).c_str());
    if (length <= 0.0) continue;
    const std::string_view name = tok.substr(0, slash);
    if (name != "r") {
      const auto pc = pitchClass(name);
      // The length test must come first, as it guards the index used to read the octave digit.
      if (!pc || pc->second >= name.size() ||
          !std::isdigit(static_cast<unsigned char>(name[pc->second])))
        continue;
      const int octave = name[pc->second] - '0';
      // A4 gives 12 * 5 + 9 = 69, the note midiToHz maps to 440 Hz.
      out.push_back({beat, length, 12 * (octave + 1) + pc->first});
    }
    beat += length;
  }
  return out;
}

std::vector<int> Chord::triad(int octaves) const {
  const int base = root + 12 * octaves;
  return {base, base + (minor ? 3 : 4), base + 7};
}

std::vector<Chord> parseChords(std::string_view text) {
  std::vector<Chord> out;
  for (std::string_view tok : tokens(text)) {
    const auto pc = pitchClass(tok);
    if (!pc) continue;
    const bool minor = tok.size() > pc->second && tok[pc->second] == 'm';
    // 48 is C in octave 3 by parseMelody's numbering, so "Am" has root 57 and its triad is 57, 60,
    // 64.
    out.push_back({48 + pc->first, minor});
  }
  return out;
}

}  // namespace soundgen
