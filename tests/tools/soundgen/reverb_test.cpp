#include "soundgen/reverb.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soundgen {
namespace {

// What the loop reverb must equal: a room that has heard the loop many times over.
Samples steadyState(const Samples& loop, const ReverbParams& p) {
  Reverb room(p);
  Samples last(loop.size());
  for (int pass = 0; pass < 6; ++pass) {
    for (std::size_t i = 0; i < loop.size(); ++i) last[i] = room.process(loop[i]);
  }
  return last;
}

TEST(Reverb, LoopReverbRingsTheEndIntoTheStart) {
  // One hit just before the end of a 2 s loop: its tail must already be sounding at the start.
  Samples loop(2 * kSampleRate, 0.0f);
  loop[loop.size() - 200] = 1.0f;
  const ReverbParams p{0.7f, 0.3f, 1.0f};
  const Samples wet = loopReverb(loop, p, 0);
  const Samples expected = steadyState(loop, p);
  float startEnergy = 0.0f;
  for (std::size_t i = 0; i < 4000; ++i) startEnergy += wet[i] * wet[i];
  EXPECT_GT(startEnergy, 1e-6f);
  for (std::size_t i = 0; i < loop.size(); i += 997) EXPECT_NEAR(wet[i], expected[i], 1e-4f) << i;
}

TEST(Reverb, EffectTailDecaysAndKeepsTheDrySignal) {
  Samples dry(1000, 0.0f);
  dry[0] = 1.0f;
  const Samples out = withReverb(dry, {0.8f, 0.3f, 1.0f}, 0.5f, 1.0);
  ASSERT_EQ(out.size(), dry.size() + toSamples(1.0));
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  float early = 0.0f;
  float late = 0.0f;
  for (std::size_t i = 1000; i < 5000; ++i) early += std::fabs(out[i]);
  for (std::size_t i = out.size() - 4000; i < out.size(); ++i) late += std::fabs(out[i]);
  EXPECT_GT(early, 0.0f);
  EXPECT_LT(late, early * 0.5f);
}

}  // namespace
}  // namespace soundgen
