/*
 * Tests that the noise generator repeats itself for equal seeds, diverges for different ones, and
 * spreads evenly around zero.
 */
#include "soundgen/noise.h"

#include <gtest/gtest.h>

namespace soundgen {
namespace {

TEST(Noise, SameSeedSameSequenceOtherSeedOtherSequence) {
  Noise a(7), b(7), c(8);
  int differing = 0;
  for (int i = 0; i < 1000; ++i) {
    const float x = a.white();
    EXPECT_EQ(x, b.white());
    if (x != c.white()) ++differing;
  }
  // Allows a few chance matches between the two sequences.
  EXPECT_GT(differing, 990);
}

TEST(Noise, WhiteIsCentredAndBounded) {
  Noise n(0);  // a zero seed must not stall the generator
  double sum = 0.0;
  float lo = 1.0f, hi = -1.0f;
  for (int i = 0; i < 100000; ++i) {
    const float v = n.white();
    sum += v;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, -1.0f);
  // The range is half open: -1 may occur, 1 may not.
  EXPECT_LT(hi, 1.0f);
  EXPECT_LT(lo, -0.99f);
  EXPECT_GT(hi, 0.99f);
  EXPECT_NEAR(sum / 100000, 0.0, 0.01);
}

}  // namespace
}  // namespace soundgen
