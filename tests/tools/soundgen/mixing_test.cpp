#include "soundgen/mixing.h"

#include <gtest/gtest.h>

namespace soundgen {
namespace {

TEST(Mixing, LoopMixWrapsThePartPastTheEndIntoTheStart) {
  Samples loop(4, 0.0f);
  mixIntoLoop(loop, {1, 2, 3}, 3, 2.0f);
  EXPECT_EQ(loop, (Samples{4, 6, 0, 2}));
  // An offset beyond one length lands where the repeat would put it.
  mixIntoLoop(loop, {1}, 9, 1.0f);
  EXPECT_EQ(loop, (Samples{4, 7, 0, 2}));
}

TEST(Mixing, MixIntoGrowsTheDestination) {
  Samples dst{1, 1};
  mixInto(dst, {1, 1, 1}, 1, 0.5f);
  EXPECT_EQ(dst, (Samples{1, 1.5f, 0.5f, 0.5f}));
}

TEST(Mixing, NormaliseBringsTheLoudestWindowToTheTargetUnlessThePeakForbids) {
  // A steady tone reaches the loudness target.
  Samples steady(kSampleRate / 2);
  for (std::size_t i = 0; i < steady.size(); ++i) steady[i] = (i % 2 ? 0.01f : -0.01f);
  normaliseEffect(steady);
  EXPECT_NEAR(loudestRms(steady, toSamples(kLoudnessWindowSeconds)), kEffectRms, 1e-4f);

  // A lone click would need a huge gain to reach it; its peak stops at the ceiling.
  Samples click(kSampleRate / 2, 0.0f);
  click[100] = 0.05f;
  normaliseEffect(click);
  EXPECT_NEAR(peakOf(click), kPeakCeiling, 1e-5f);

  Samples silence(100, 0.0f);
  normaliseEffect(silence);
  EXPECT_EQ(peakOf(silence), 0.0f);
}

TEST(Mixing, TrimKeepsAShortMarginAfterTheLastAudibleSample) {
  Samples s(kSampleRate, 0.0f);
  s[1000] = 0.5f;
  trimSilence(s, 0.01f);
  EXPECT_EQ(s.size(), 1001 + toSamples(0.01));
}

TEST(Mixing, SoftClipIsTransparentWhenQuietAndBoundedWhenLoud) {
  EXPECT_FLOAT_EQ(softClip(0.3f), 0.3f);
  EXPECT_FLOAT_EQ(softClip(-0.3f), -0.3f);
  EXPECT_LE(softClip(50.0f), 1.0f);
  EXPECT_GT(softClip(1.0f), softClip(0.8f));
  EXPECT_LT(softClip(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(softClip(-2.0f), -softClip(2.0f));
}

}  // namespace
}  // namespace soundgen
