/// @file cell_point.h Where a field cell is drawn: the one formula the battle scene and its
/// units place a unit with.
#pragma once

#include "eng/types.h"
#include "shell/control_data.h"

namespace battle {

/// The design point of a cell (column, row).
inline eng::Vec2 screenPointOfCell(eng::Vec2 cell) {
  // Each row sits 10 units right of the row below it: that gives the field its slant.
  return {
      static_cast<float>(ControlData::M_X_START) + cell.x * ControlData::ITEM_WIDTH + 10 * cell.y,
      static_cast<float>(ControlData::M_Y_START) + cell.y * ControlData::ITEM_HIGHT};
}

}  // namespace battle
