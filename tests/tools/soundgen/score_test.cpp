/*
 * Checks how melody and chord text is parsed into notes and triads, including what happens to
 * unreadable tokens.
 */
#include "soundgen/score.h"

#include <gtest/gtest.h>

namespace soundgen {
namespace {

TEST(Score, MelodyReadsPitchesLengthsAndRests) {
  const auto notes = parseMelody("A4/1 C#5/.5 r/1.5 Bb3/2", 8.0);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].midi, 69);
  EXPECT_DOUBLE_EQ(notes[0].beat, 8.0);
  EXPECT_EQ(notes[1].midi, 73);
  EXPECT_DOUBLE_EQ(notes[1].length, 0.5);
  // The rest takes its time without a note.
  EXPECT_EQ(notes[2].midi, 58);
  // Start 8, plus 1, 0.5 and the rest's 1.5, gives 11.
  EXPECT_DOUBLE_EQ(notes[2].beat, 11.0);
}

TEST(Score, MelodySkipsWhatItCannotRead) {
  // Only the last token has a valid pitch, octave and positive length; the skipped ones take no
  // time, so it starts at beat 0.
  const auto notes = parseMelody("H4/1 C/1 C4 C4/0 C4/1");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].midi, 60);
  EXPECT_DOUBLE_EQ(notes[0].beat, 0.0);
}

TEST(Score, ChordsGiveTheirTriads) {
  const auto chords = parseChords("Am F#  Ebm x C");
  ASSERT_EQ(chords.size(), 4u);
  EXPECT_EQ(chords[0].triad(), (std::vector<int>{57, 60, 64}));
  // The argument shifts by octaves: F# moves from 54 to 66.
  EXPECT_EQ(chords[1].triad(1), (std::vector<int>{66, 70, 73}));
  EXPECT_TRUE(chords[2].minor);
  EXPECT_EQ(chords[2].root, 51);
  EXPECT_EQ(chords[3].triad(-1), (std::vector<int>{36, 40, 43}));
}

}  // namespace
}  // namespace soundgen
