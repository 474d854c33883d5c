/// @file field_grid.h Cell arithmetic of the 21 x 6 battle field and the one search order every
/// targeting query and area effect walks: column by column from a start column, and inside a
/// column the rows in the row-search order (0, -1, 1, -2, 2, ...).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "battle/scene_play.h"
#include "shell/control_data.h"
#include "shell/safe_math.h"
#include "shell/unit_kinds.h"

namespace battle {

/// Cell coordinates as whole numbers. Units keep their cell as floats; far off the field they
/// are clamped so that the small sums below can never overflow.
struct Cell {
  int col = 0;
  int row = 0;
};

inline constexpr int kCoordLimit = 1'000'000;

/// A float coordinate truncated towards zero (NaN gives 0), clamped to +-kCoordLimit. Every
/// grid look-up of a step goes through here, so the usual case (a coordinate well inside the
/// limit, which a float converts exactly) is decided by two comparisons.
inline int truncCoord(float v) {
  constexpr auto limit = static_cast<float>(kCoordLimit);
  if (v > -limit && v < limit) return static_cast<int>(v);
  if (std::isnan(v)) return 0;
  return v < 0 ? -kCoordLimit : kCoordLimit;
}

inline Cell cellOf(eng::Vec2 p) {
  return {truncCoord(p.x), truncCoord(p.y)};
}

inline eng::Vec2 pointOf(int col, int row) {
  return {static_cast<float>(col), static_cast<float>(row)};
}

inline bool inField(int col, int row) {
  return col >= 0 && col < ScenePlay::COLS && row >= 0 && row < ScenePlay::ROWS;
}

inline bool inField(Cell c) {
  return inField(c.col, c.row);
}

/// inField(cellOf(p)), with the cell in out: a point inside the field (every unit's, nearly
/// always) is decided by four comparisons, before any truncation.
inline bool fieldCell(eng::Vec2 p, Cell& out) {
  constexpr auto cols = static_cast<float>(ScenePlay::COLS);
  constexpr auto rows = static_cast<float>(ScenePlay::ROWS);
  // Truncating towards zero puts (-1, COLS) on 0 .. COLS - 1; NaN fails every comparison.
  if (p.x > -1.0f && p.x < cols && p.y > -1.0f && p.y < rows) {
    out = {static_cast<int>(p.x), static_cast<int>(p.y)};
    return true;
  }
  out = cellOf(p);
  return inField(out);
}

/// Element of a [col][row] grid; the caller has checked the cell is on the field.
template <class Grid>
auto& at(Grid& grid, int col, int row) {
  return grid[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

/// Number of row offsets a width covers: the first 2 * width + 1, at most all 11.
inline int offsetsOfWidth(int width) {
  return std::clamp(2 * std::clamp(width, 0, 5) + 1, 1, 11);
}

/// Visits `columns` columns from `col` in steps of `colStep` (+1 towards the gate, -1 towards
/// the base), each with its first `offsets` row offsets, skipping cells off the field.
/// visit(col, row) returns true to stop; the result tells whether it stopped.
template <class Visit>
bool searchReach(Cell from, int colStep, int columns, int offsets, Visit&& visit) {
  const int n = std::clamp(offsets, 0, static_cast<int>(ControlData::arrAttackY.size()));
  for (int k = 0; k < columns; ++k) {
    const int c = from.col + k * colStep;
    if (c < 0 || c >= ScenePlay::COLS) continue;
    for (int i = 0; i < n; ++i) {
      const int r = from.row + ControlData::arrAttackY[static_cast<std::size_t>(i)];
      if (r < 0 || r >= ScenePlay::ROWS) continue;
      if (visit(c, r)) return true;
    }
  }
  return false;
}

/// A unit's reach: `arena` columns from its own, forwards in `colStep`.
template <class Visit>
bool searchArena(Cell from, int colStep, int arena, int offsets, Visit&& visit) {
  return searchReach(from, colStep, std::clamp(arena, 0, ScenePlay::COLS), offsets, visit);
}

/// An area of width w around a cell: columns from.col - w .. from.col + w, walked from the far
/// side given by colStep (+1: from col - w upwards, -1: from col + w downwards).
template <class Visit>
bool searchArea(Cell centre, int colStep, int width, Visit&& visit) {
  const int w = std::clamp(width, 0, ScenePlay::COLS);
  const Cell start{centre.col - colStep * w, centre.row};
  return searchReach(start, colStep, 2 * w + 1, offsetsOfWidth(w), visit);
}

/// Whether a zombie grid value is a zombie that flies.
inline bool isFlyer(int value) {
  return kinds::zombieHas(value, kinds::kFlyer);
}

/// Grid markers: the base's column 0 in the soldier grid, the gate's column 20 in the zombie
/// grid.
inline constexpr int kBaseMarker = 12;
inline constexpr int kGateMarker = 18;

}  // namespace battle
