#include "soundgen/loop_mix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "soundgen/mixing.h"

namespace soundgen {
namespace {

TEST(LoopMix, ANoteRingingPastTheEndCarriesOnAtTheStart) {
  // A 220 Hz tone from 0.75 s to 1.25 s of a 1 s loop: heard on repeat, it plays on through the
  // seam, so the end must flow into the start as smoothly as the tone flows anywhere else.
  const double hz = 220.0;
  Samples note(toSamples(0.5));
  for (std::size_t i = 0; i < note.size(); ++i) {
    note[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kSampleRate));
  }
  LoopMix mix(toSamples(1.0));
  mix.place(note, 0.75, 0.5f);
  const Stereo out = mix.finish({}, 0.0f);
  const float amplitude = peakOf(out.left);
  const float maxStep = amplitude * static_cast<float>(2.0 * std::numbers::pi * hz / kSampleRate);
  EXPECT_LE(std::fabs(out.left.front() - out.left.back()), maxStep * 1.01f);
  EXPECT_GT(std::fabs(out.left[toSamples(0.1)]), 0.0f) << "the tail is missing from the start";
  EXPECT_EQ(out.left[toSamples(0.5)], 0.0f)
      << "nothing sounds between the wrapped tail and the note";
}

TEST(LoopMix, PanMovesANoteBetweenTheChannelsAtEqualPower) {
  // A steady signal filling the loop stays below the limiter's knee after levelling.
  const Samples steady(100, 1.0f);
  for (float pan : {-1.0f, 0.0f, 0.6f}) {
    LoopMix mix(100);
    mix.place(steady, 0.0, 0.1f, pan);
    const Stereo out = mix.finish({}, 0.0f);
    const float l = out.left[0];
    const float r = out.right[0];
    const float expectedRatio = std::tan((pan + 1.0f) * std::numbers::pi_v<float> / 4.0f);
    if (pan == -1.0f) {
      EXPECT_NEAR(r, 0.0f, 1e-6f);
    } else {
      EXPECT_NEAR(r / l, expectedRatio, 1e-4f) << pan;
    }
  }
}

TEST(LoopMix, BarsAreWholeSamplesAtTheSongTempos) {
  EXPECT_EQ((LoopTiming{150, 4, 20}).barSamples(), 70560u);
  EXPECT_EQ((LoopTiming{90, 4, 12}).lengthSamples(), 12u * 117600u);
}

}  // namespace
}  // namespace soundgen
