// Cell coordinates: the truncation every grid look-up uses must agree with the saturating
// rule (truncate towards zero through double, clamp to the coordinate limit, NaN gives 0) on
// every float, including the edges of its fast path.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/field_grid.h"

namespace {

// Checks the grid look-ups against slower, plainer calculations of the same result. In the first
// test reference() widens to double, truncates with saturation and clamps; in the second, cellOf()
// followed by inField() sets the verdict and the cell that fieldCell() must give in one call.
int reference(float v) {
  return std::clamp(safe::satTrunc(static_cast<double>(v)), -battle::kCoordLimit,
                    battle::kCoordLimit);
}

TEST(FieldGridTest, CoordinateTruncationMatchesTheSaturatingRule) {
  const float limit = static_cast<float>(battle::kCoordLimit);
  const float inf = std::numeric_limits<float>::infinity();
  // The neighbours one float step inside and outside each limit matter most: the outer ones must
  // come back clamped.
  const float cases[] = {0.0f,
                         -0.0f,
                         0.99f,
                         -0.99f,
                         3.0f,
                         20.999f,
                         -1.5f,
                         limit,
                         -limit,
                         std::nextafter(limit, 0.0f),
                         std::nextafter(-limit, 0.0f),
                         std::nextafter(limit, inf),
                         std::nextafter(-limit, -inf),
                         3e9f,
                         -3e9f,
                         inf,
                         -inf,
                         std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::lowest()};
  for (float v : cases) EXPECT_EQ(battle::truncCoord(v), reference(v)) << v;
  // Truncation goes towards zero, so -0.2 lands in row 0, where rounding down would give -1.
  EXPECT_EQ(battle::cellOf({4.7f, -0.2f}).col, 4);
  EXPECT_EQ(battle::cellOf({4.7f, -0.2f}).row, 0);
}

TEST(FieldGridTest, TheFieldCellOfAPointIsTheCellOfItsTruncationOnTheField) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // One float step above -1 truncates to column 0, while -1 itself stays -1.
  const float xs[] = {-1.0f, std::nextafter(-1.0f, 0.0f),
                      -0.0f, 0.0f,
                      7.5f,  std::nextafter(21.0f, 0.0f),
                      21.0f, 1e7f,
                      -inf,  nan};
  const float ys[] = {-1.0f, -0.5f, 0.0f, 5.99f, 6.0f, inf, nan};
  for (float x : xs) {
    for (float y : ys) {
      // None of the finite points gives -7, so a cell that fieldCell() left unwritten shows up
      // below, even for points off the field.
      battle::Cell got{-7, -7};
      const battle::Cell want = battle::cellOf({x, y});
      EXPECT_EQ(battle::fieldCell({x, y}, got), battle::inField(want)) << x << ", " << y;
      EXPECT_EQ(got.col, want.col) << x << ", " << y;
      EXPECT_EQ(got.row, want.row) << x << ", " << y;
    }
  }
}

}  // namespace
