// Saturating arithmetic on stored and derived values.
#include "shell/safe_math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// Inputs may be 64-bit while results are held to int32. Clamping a finished 64-bit sum is not
// enough: INT64_MAX + INT64_MAX and INT64_MIN * -1 already overflow before any clamp could see
// them.
TEST(SafeMath, SaturatesAtBothEnds) {
  EXPECT_EQ(safe::satAdd(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(safe::satAdd(INT_MAX - 10, 10), INT_MAX);
  EXPECT_EQ(safe::satAdd(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(safe::satAdd(INT64_MAX, INT64_MAX), INT_MAX);
  EXPECT_EQ(safe::satAdd(INT64_MIN, -1), INT_MIN);
  EXPECT_EQ(safe::satSub(INT_MIN, 1), INT_MIN);
  EXPECT_EQ(safe::satSub(0, INT64_MIN), INT_MAX);
  EXPECT_EQ(safe::satMul(INT_MAX, 100), INT_MAX);
  EXPECT_EQ(safe::satMul(INT_MAX, -100), INT_MIN);
  EXPECT_EQ(safe::satMul(INT64_MIN, -1), INT_MAX);
  EXPECT_EQ(safe::satPercent(INT_MAX, 130), INT_MAX);
  EXPECT_EQ(safe::satPercent(INT64_MAX, 2), INT_MAX);
}

// Percentages drop the fraction: 39 * 130 / 100 is 50.7 and gives 50. satLevelValue takes base,
// level and step, so level 35 gives 5 + 34 * 1 = 39.
TEST(SafeMath, ExactInsideTheRange) {
  EXPECT_EQ(safe::satAdd(200, 5000), 5200);
  EXPECT_EQ(safe::satMul(3000, 100), 300000);
  EXPECT_EQ(safe::satPercent(39, 130), 50);
  EXPECT_EQ(safe::satLevelValue(5, 35, 1), 39);
  EXPECT_EQ(safe::satLevelValue(5, 0, 1), 4);
  EXPECT_EQ(safe::satLevelValue(5000, INT_MIN, 200), INT_MIN);
}

// Truncation goes toward zero, so -3.7 gives -3. Converting NaN or an out-of-range double to an
// integer is undefined in C++, so both need handling before the cast.
TEST(SafeMath, TruncatesFloatingValues) {
  EXPECT_EQ(safe::satTrunc(5200.99), 5200);
  EXPECT_EQ(safe::satTrunc(-3.7), -3);
  EXPECT_EQ(safe::satTrunc(1e12), INT_MAX);
  EXPECT_EQ(safe::satTrunc(-1e12), INT_MIN);
  EXPECT_EQ(safe::satTrunc(std::nan("")), 0);
}

}  // namespace
