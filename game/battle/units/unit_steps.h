/// @file unit_steps.h The steps of a unit's life that soldiers and zombies take alike: the table
/// index of a kind, the start and end of a one-cell move, the start of a death and the heal
/// glow taken away. Each works on the fields both unit classes carry under the same names.
#pragma once

#include <algorithm>
#include <cstddef>

#include "battle/units/unit_effects.h"
#include "eng/skeleton/skeleton_animation.h"
#include "shell/unit_kinds.h"

namespace units {

/// A row of a table of `rows` rows: the value clamped into it, so a damaged kind or animation
/// number can never read outside the table.
constexpr std::size_t tableRow(int value, int rows) {
  return static_cast<std::size_t>(std::clamp(value, 0, rows - 1));
}

/// A move towards `cell` starts: the unit is moving from now, and its new row's depth is
/// applied once the move ends (depth: the depth of that row for the unit's side).
template <class Unit>
void beginMoveStep(Unit& unit, eng::Vec2 cell, int depth) {
  unit.posMatrix = cell;
  unit.varStatus = kinds::kMoving;
  unit.timeStatus = 0;
  if (depth != unit.varZOrder) {
    unit.varZOrder = depth;
    unit.isReorder = true;
  }
}

/// In the moving state, once the move time is over: ready again (the excess carried over),
/// and the body takes its new depth.
template <class Unit>
void endMoveStep(Unit& unit, eng::Node* body) {
  if (!(unit.timeStatus > unit.timeMove)) return;
  unit.varStatus = kinds::kReady;
  unit.timeStatus -= unit.timeMove;
  if (unit.isReorder) {
    unit.isReorder = false;
    if (body && unit.nodeParent) unit.nodeParent->reorderChild(body, unit.varZOrder);
  }
}

/// Killed: off the grids and dying from now (the caller plays its "die").
template <class Unit>
void beginDying(Unit& unit) {
  unit.isOnMatrix = false;
  unit.varStatus = kinds::kDying;
  unit.timeStatus = 0;
}

/// A heal glow whose time is over (isRemoveHeal) is hidden in the layer until the next heal.
template <class Unit>
void dropFinishedHeal(Unit& unit, LayerNode<eng::SkeletonAnimation>& glow) {
  if (!unit.isRemoveHeal) return;
  unit.isRemoveHeal = false;
  glow.hide();
  unit.skeletonHeal = nullptr;
}

}  // namespace units
