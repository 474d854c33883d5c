/// @file control_data.h The numbers and names every scene shares: unit statistics, the battle
/// grid, the upgrade base-and-step table with the values derived from the stored levels, the
/// global counters, the asset name tables and the skeleton cache. Static members only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace eng {
class SkeletonRenderer;
}

class ControlData {
 public:
  ControlData() = delete;

  static constexpr int NUM_ZOMBIE = 15;
  static constexpr int NUM_ROBOT = 6;
  static constexpr int NUM_ITEM = 10;
  static constexpr int NUM_SPINE_RECORD = 24;

  // --- zombie statistics, by zombie kind 0..14 -----------------------------------------------
  static const std::array<float, NUM_ZOMBIE> arrZombieTimeAttack;
  static const std::array<float, NUM_ZOMBIE> arrZombieTimeDead;
  static const std::array<float, NUM_ZOMBIE> arrZombieTimeMove;
  static const std::array<int, NUM_ZOMBIE> arrZombieWidthAttack;
  static const std::array<int, NUM_ZOMBIE> arrZombieArenaAttack;
  static const std::array<int, NUM_ZOMBIE> arrZombieDamage;
  static const std::array<int, NUM_ZOMBIE> arrZombieBlood;

  // --- soldier statistics, by soldier kind 0..5 ----------------------------------------------
  static const std::array<int, NUM_ROBOT> arrRobotWidthAttack;
  static const std::array<int, NUM_ROBOT> arrRobotArenaAttack;
  static const std::array<float, NUM_ROBOT> arrRobotTimeAttack;
  static const std::array<float, NUM_ROBOT> arrRobotTimeMove;

  /// Row offsets searched from a unit's row, in this order; WidthAttack w uses the first 2w+1.
  static const std::array<int, 11> arrAttackY;

  // --- battle grid (21 columns from the castle side, 6 rows from the bottom) -----------------
  static constexpr int M_X_START = 30;
  static constexpr int M_Y_START = 270;
  static constexpr int ITEM_WIDTH = 60;
  static constexpr int ITEM_HIGHT = 16;

  // --- upgrades: value = base + (level - 1) * step, row = upgrade item, columns A and B -------
  static const std::array<std::array<int, 2>, NUM_ITEM> arrObjectOrigin;
  static const std::array<std::array<int, 2>, NUM_ITEM> arrAddData;

  // --- values derived from the stored upgrade levels by loadObject ---------------------------
  static std::array<std::int32_t, NUM_ROBOT> arrRobotDamage;
  static std::array<std::int32_t, NUM_ROBOT> arrRobotBlood;
  static std::int32_t varEnergyHouse;
  static std::int32_t varBloodCastle;
  static std::int32_t varTulletDame;
  static std::int32_t varLeaderPercent;

  // --- global counters -----------------------------------------------------------------------
  /// The player's coins; the store's "z" is written from it at fixed moments.
  static std::int32_t varMoneyGame;
  /// Coin pack whose store purchase is pending, -1 when none.
  static int inItemBuy;
  /// Battles finished since the process started.
  static int varNumRate;
  /// Seconds spent in the battle and the upgrade shop (store key "d").
  static float timeShowAdd;
  /// True once the first loading scene has read "z" and "d" into memory. Until then the
  /// in-memory coins are only the start-up default, and writing them back would wipe the
  /// player's saved balance.
  static bool isSavedLoaded;

  /// Recomputes the derived values from the upgrade levels in the store. A stored level of any
  /// value (zero, negative, huge) gives a saturated result, never an overflow.
  static void loadObject();

  // --- name tables ---------------------------------------------------------------------------
  /// Store keys of the upgrade levels of items 0..9.
  static const std::array<const char*, NUM_ITEM> arrTextUpdateItemLevel;
  /// Soldier animations, entry kind * 4 + state (move, attack, die, attack_air).
  static const std::array<const char*, NUM_ROBOT * 4> arrRobotAnimation;
  /// Zombie animations, entry kind * 5 + state (move, attack, die, disappear, appear).
  static const std::array<const char*, NUM_ZOMBIE * 5> arrZombieAnimation;
  /// Battle skin of each soldier kind.
  static const std::array<const char*, NUM_ROBOT> arrRobotSkin;
  /// 24 records of (cache name, skeleton file, atlas file); record n at 3n .. 3n + 2.
  static const std::array<const char*, NUM_SPINE_RECORD * 3> arrFileSpineRender;

  /// One prepared skeleton per record, by cache name, alive for the whole process. An entry
  /// whose files could not be read holds an empty pointer.
  static std::map<std::string, std::shared_ptr<eng::SkeletonRenderer>> skeleRendererCache;
};
