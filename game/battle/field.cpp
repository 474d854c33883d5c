/// @file field.cpp The battle field: the cell-to-screen mapping, the occupancy grids rebuilt on
/// every step (which also advances the units' own timers) and the pending-effect grids.
#include <cstring>

#include "battle/cell_point.h"
#include "battle/field_grid.h"
#include "battle/scene_play.h"
#include "battle/units/object_robot.h"
#include "battle/units/object_zombie.h"

using battle::at;
using battle::Cell;

eng::Vec2 ScenePlay::screenPointOfCell(eng::Vec2 cell) {
  return battle::screenPointOfCell(cell);
}

bool ScenePlay::isCellInField(eng::Vec2 cell) {
  return battle::inField(battle::cellOf(cell));
}

void ScenePlay::loadMatrixNull(float dt) {
  // Every cell empty (-1: every byte all ones), each grid in one go.
  static_assert(sizeof(arrMatrixRobot) == sizeof(std::int32_t) * COLS * ROWS);
  for (auto* grid : {&arrMatrixRobot, &arrIndexRobot, &arrMatrixZombie, &arrIndexZombie}) {
    std::memset(grid->data(), 0xff, sizeof(*grid));
  }
  posZombieFirst = {20, 3};
  posRobotFirst = {0, 4};
  arrMatrixRobot[0].fill(battle::kBaseMarker);
  arrMatrixZombie[COLS - 1].fill(battle::kGateMarker);

  int soldiers = 0;
  // The front lines' columns, kept as whole numbers beside the markers they come from.
  int robotFront = battle::cellOf(posRobotFirst).col;
  int zombieFront = battle::cellOf(posZombieFirst).col;
  for (int i = 0; i < POOL; ++i) {
    ObjectRobot* robot = arrRobot[static_cast<std::size_t>(i)];
    if (robot) {
      if (robot->isExits()) {
        ++soldiers;
        robot->updateSchedule(dt);
      }
      if (robot->isOnMatrix) {
        Cell cell;
        if (battle::fieldCell(robot->posMatrix, cell)) {
          at(arrMatrixRobot, cell.col, cell.row) = robot->kindRobot;
          at(arrIndexRobot, cell.col, cell.row) = i;
          if (cell.col > robotFront) {
            posRobotFirst = robot->posMatrix;
            robotFront = cell.col;
          }
        }
      }
    }
    ObjectZombie* zombie = arrZombie[static_cast<std::size_t>(i)];
    if (zombie) {
      if (zombie->isExits()) zombie->updateSchedule(dt);
      if (zombie->isOnMatrix) {
        Cell cell;
        if (battle::fieldCell(zombie->posMatrix, cell)) {
          at(arrMatrixZombie, cell.col, cell.row) = zombie->kindZombie;
          at(arrIndexZombie, cell.col, cell.row) = i;
          if (cell.col < zombieFront) {
            posZombieFirst = zombie->posMatrix;
            zombieFront = cell.col;
          }
        }
      }
    }
  }
  showSoldierCount(soldiers);
}

void ScenePlay::resetDamageRobot() {
  for (auto& column : arrFlagDamageZombie) column.fill(false);
  for (auto& column : arrDamageZombie) column.fill(0);
}

void ScenePlay::resetDamageZombie() {
  for (auto& column : arrFlagDamageRobot) column.fill(false);
  for (auto& column : arrDamageRobot) column.fill(0);
}
