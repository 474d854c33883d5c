/*
 * Runs each waveform for one second to check its pitch and peak, then checks the conversion from
 * MIDI note to frequency.
 */
#include "soundgen/oscillator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "soundgen/pcm.h"

namespace soundgen {
namespace {

class OscillatorTest : public ::testing::TestWithParam<Wave> {};

TEST_P(OscillatorTest, PlaysTheAskedFrequencyWithinUnitRange) {
  Oscillator osc(GetParam(), 0.1);
  int rising = 0;
  float prev = osc.next(441.0);
  float peak = std::fabs(prev);
  for (int i = 1; i < kSampleRate; ++i) {
    const float v = osc.next(441.0);
    // Counting only upward crossings gives one per cycle, so a second at 441 Hz yields 441, give
    // or take one for the starting phase.
    if (prev < 0.0f && v >= 0.0f) ++rising;
    prev = v;
    peak = std::max(peak, std::fabs(v));
  }
  EXPECT_NEAR(rising, 441, 1);
  EXPECT_LT(peak, 1.2f);  // the band-limiting may overshoot a little, never much
  EXPECT_GT(peak, 0.8f);
}

INSTANTIATE_TEST_SUITE_P(Waves, OscillatorTest,
                         ::testing::Values(Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square));

TEST(Oscillator, MidiNotesFollowEqualTemperament) {
  EXPECT_DOUBLE_EQ(midiToHz(69), 440.0);
  EXPECT_NEAR(midiToHz(60), 261.6256, 1e-3);
  // Twelve semitones above 69 doubles the frequency.
  EXPECT_NEAR(midiToHz(81), 880.0, 1e-9);
}

}  // namespace
}  // namespace soundgen
