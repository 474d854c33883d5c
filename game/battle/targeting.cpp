/// @file targeting.cpp What a ready unit does next, read from the occupancy grids: whether
/// something is in its reach, which cell it steps into, and where a burrower surfaces.
/// Soldiers look towards the gate (higher columns), zombies towards the base.
#include "battle/field_grid.h"
#include "battle/scene_play.h"
#include "shell/unit_kinds.h"

using battle::at;
using battle::Cell;

namespace {

bool isRobotKind(int kind) {
  return kind >= 0 && kind < ControlData::NUM_ROBOT;
}

bool isZombieKind(int kind) {
  return kind >= 0 && kind < ControlData::NUM_ZOMBIE;
}

/// A ground target for a soldier: a zombie that does not fly, or the gate marker.
bool isGroundTarget(int value) {
  return value >= 0 && !battle::isFlyer(value);
}

/// One step from `from` to column n, changing row by `towards` (+1, -1 or 0) only into a cell
/// of `grid` that already holds a unit or a marker.
template <class Grid>
eng::Vec2 stepTowards(const Grid& grid, int n, Cell from, int towards) {
  const int row = from.row + towards;
  if (towards != 0 && battle::inField(n, row) && at(grid, n, row) >= 0) {
    return battle::pointOf(n, row);
  }
  return battle::pointOf(n, from.row);
}

int signOf(int v) {
  return (v > 0) - (v < 0);
}

}  // namespace

bool ScenePlay::isRobotAttackZombie(int kind, eng::Vec2 cell) {
  if (!isRobotKind(kind)) return false;
  const auto k = static_cast<std::size_t>(kind);
  const Cell from = battle::cellOf(cell);
  const int arena = ControlData::arrRobotArenaAttack[k];
  const auto& grid = arrMatrixZombie;
  if (kinds::soldierHas(kind, kinds::kHitsAir)) {
    // The Gunner picks a flyer anywhere in its reach before anything nearer on the ground.
    const bool air = battle::searchArena(
        from, 1, arena, 11, [&](int c, int r) { return battle::isFlyer(at(grid, c, r)); });
    if (air) {
      isAttackAir = true;
      return true;
    }
    return battle::searchArena(from, 1, arena, 11,
                               [&](int c, int r) { return at(grid, c, r) >= 0; });
  }
  // The Tanker decides over every row offset; the others within their width.
  const int offsets = kinds::soldierHas(kind, kinds::kAllRows)
                          ? 11
                          : battle::offsetsOfWidth(ControlData::arrRobotWidthAttack[k]);
  return battle::searchArena(from, 1, arena, offsets,
                             [&](int c, int r) { return isGroundTarget(at(grid, c, r)); });
}

bool ScenePlay::isZombieAttackRobot(int kind, eng::Vec2 cell) {
  if (!isZombieKind(kind)) return false;
  const auto k = static_cast<std::size_t>(kind);
  const Cell from = battle::cellOf(cell);
  Cell found;
  const bool hit = battle::searchArena(from, -1, ControlData::arrZombieArenaAttack[k],
                                       battle::offsetsOfWidth(ControlData::arrZombieWidthAttack[k]),
                                       [&](int c, int r) {
                                         if (at(arrMatrixRobot, c, r) < 0) return false;
                                         found = {c, r};
                                         return true;
                                       });
  if (hit && kinds::zombieHas(kind, kinds::kThrower)) {
    posTargetBomb = battle::pointOf(found.col, found.row);
    isTargetBombSet = true;
  }
  return hit;
}

bool ScenePlay::isCastleAttackZombie() {
  isAttackAir = false;
  for (int c = 0; c < 5; ++c) {
    for (int r = 0; r < ROWS; ++r) {
      const int value = at(arrMatrixZombie, c, r);
      if (value >= 0) {
        isAttackAir = battle::isFlyer(value);
        return true;
      }
    }
  }
  return false;
}

eng::Vec2 ScenePlay::returnNextPointRobot(int kind, eng::Vec2 cell) {
  const Cell from = battle::cellOf(cell);
  const Cell front = battle::cellOf(posZombieFirst);
  const int n = from.col + 1;
  const bool steers = kinds::soldierHas(kind, kinds::kSteers) && from.col < front.col;
  return stepTowards(arrMatrixRobot, n, from, steers ? signOf(front.row - from.row) : 0);
}

eng::Vec2 ScenePlay::returnNextPointZombie(int kind, eng::Vec2 cell) {
  const Cell from = battle::cellOf(cell);
  const Cell front = battle::cellOf(posRobotFirst);
  const int n = from.col - 1;
  // The same comparison as for soldiers (not its mirror image): a zombie steers only once it
  // has passed the foremost soldier.
  const bool steers = !kinds::zombieHas(kind, kinds::kHovering) && from.col < front.col;
  return stepTowards(arrMatrixZombie, n, from, steers ? signOf(front.row - from.row) : 0);
}

eng::Vec2 ScenePlay::getRobotShadowNext(eng::Vec2 cell) {
  const Cell from = battle::cellOf(cell);
  // The three columns ahead of the zombie, nearest first; rows from three below to three above.
  for (int c = from.col - 1; c > from.col - 4; --c) {
    for (int r = from.row - 3; r <= from.row + 3; ++r) {
      if (battle::inField(c, r) && at(arrMatrixRobot, c, r) >= 0) return battle::pointOf(c + 1, r);
    }
  }
  for (int c = from.col - 1; c > from.col - 4; --c) {
    if (c >= 0 && c < COLS) {
      if (from.row >= 0 && from.row < ROWS) return battle::pointOf(c, from.row);
      break;
    }
  }
  return cell;
}
