/*
 * Checks that seconds become the nearest whole microsecond, sign kept, with NaN giving 0.
 */
#include "eng/clock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ClockTest, SecondsRoundToWholeMicroseconds) {
  EXPECT_EQ(eng::toMicros(0.05), 50'000);
  // The nearest float lies just below 0.06, so truncating would give 59,999.
  EXPECT_EQ(eng::toMicros(0.06f), 60'000);  // a float interval from game code
  EXPECT_EQ(eng::toMicros(0.0000004), 0);
  EXPECT_EQ(eng::toMicros(-0.1), -100'000);
  EXPECT_EQ(eng::toMicros(std::nan("")), 0);
}

}  // namespace
