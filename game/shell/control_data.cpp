/// @file control_data.cpp The derived upgrade values, the global counters and loadObject.
#include "shell/control_data.h"

#include "eng/skeleton/skeleton_animation.h"
#include "shell/safe_math.h"
#include "shell/store_keys.h"

// Gives the shared mutable numbers their storage and turns stored upgrade levels into unit and
// castle statistics. loadObject reads each level from the store and itemValue combines it with the
// item's base and step, overwriting the defaults set here. These defaults are not the level 1
// values: item 6 at level 1 gives 150, not 30, and the soldier arrays stay zero until loadObject
// has run.
std::array<std::int32_t, 6> ControlData::arrRobotDamage{};
std::array<std::int32_t, 6> ControlData::arrRobotBlood{};
std::int32_t ControlData::varEnergyHouse = 30;
std::int32_t ControlData::varBloodCastle = 5000;
std::int32_t ControlData::varTulletDame = 50;
std::int32_t ControlData::varLeaderPercent = 10;

std::int32_t ControlData::varMoneyGame = 200;
int ControlData::inItemBuy = -1;
int ControlData::varNumRate = 0;
float ControlData::timeShowAdd = 0.0f;
bool ControlData::isSavedLoaded = false;

std::map<std::string, std::shared_ptr<eng::SkeletonRenderer>> ControlData::skeleRendererCache;

namespace {

/// Value A (column 0) or B (column 1) of an upgrade item at a level.
std::int32_t itemValue(int item, std::size_t column, std::int32_t level) {
  const auto i = static_cast<std::size_t>(item);
  // Level 1 gives the bare base. Item 1 at level 3 gives 30 + 2 * 3 = 36 in column 0 and 200 + 2 *
  // 15 = 230 in column 1.
  return safe::satLevelValue(ControlData::arrObjectOrigin[i][column], level,
                             ControlData::arrAddData[i][column]);
}

}  // namespace

void ControlData::loadObject() {
  for (int i = 0; i < NUM_ROBOT; ++i) {
    const std::int32_t level = keys::read(keys::upgradeLevel(i));
    arrRobotDamage[static_cast<std::size_t>(i)] = itemValue(i, 0, level);
    arrRobotBlood[static_cast<std::size_t>(i)] = itemValue(i, 1, level);
  }
  // Items 6 to 9 each yield a single number, so only column 0 is read; their column 1 is zero in
  // both tables.
  const std::int32_t l6 = keys::read(keys::upgradeLevel(6));
  const std::int32_t l7 = keys::read(keys::upgradeLevel(7));
  const std::int32_t l8 = keys::read(keys::upgradeLevel(8));
  const std::int32_t l9 = keys::read(keys::upgradeLevel(9));
  varEnergyHouse = itemValue(6, 0, l6);
  varBloodCastle = itemValue(7, 0, l7);
  varTulletDame = itemValue(8, 0, l8);
  varLeaderPercent = itemValue(9, 0, l9);
}
