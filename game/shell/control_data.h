/// @file control_data.h The numbers and names every scene shares: unit statistics, the battle
/// grid, the upgrade base-and-step table with the values derived from the stored levels, the
/// global counters, the asset name tables and the skeleton cache. Static members only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "shell/unit_kinds.h"

namespace eng {
class SkeletonRenderer;
}

class ControlData {
 public:
  ControlData() = delete;

  static constexpr int NUM_ZOMBIE = kinds::kZombieKinds;
  static constexpr int NUM_ROBOT = kinds::kSoldierKinds;
  static constexpr int NUM_ITEM = 10;
  static constexpr int NUM_SPINE_RECORD = 24;

  // --- zombie statistics, by zombie kind 0..14 -----------------------------------------------
  // What each kind does beyond these numbers is its row in shell/unit_kinds.h. Written here (not
  // in a source file) so the generators read the same values without the game's library.
  // clang-format off
  static constexpr std::array<float, NUM_ZOMBIE> arrZombieTimeAttack{
      0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 4.0f, 0.5f, 0.5f, 0.5f, 1.32f, 1.32f};
  static constexpr std::array<float, NUM_ZOMBIE> arrZombieTimeDead{
      1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.3f, 1.5f};
  static constexpr std::array<float, NUM_ZOMBIE> arrZombieTimeMove{
      1.0f, 1.0f, 1.2f, 1.4f, 1.6f, 1.4f, 1.4f, 1.4f, 1.6f, 1.6f, 1.0f, 0.8f, 1.0f, 2.4f, 2.4f};
  static constexpr std::array<int, NUM_ZOMBIE> arrZombieWidthAttack{
      2, 2, 2, 2, 3, 2, 3, 2, 3, 5, 2, 2, 2, 1, 4};
  static constexpr std::array<int, NUM_ZOMBIE> arrZombieArenaAttack{
      2, 2, 1, 2, 2, 2, 5, 2, 2, 6, 2, 2, 3, 12, 3};
  static constexpr std::array<int, NUM_ZOMBIE> arrZombieDamage{
      5, 10, 100, 50, 10, 80, 80, 100, 20, 60, 60, 40, 40, 500, 550};
  static constexpr std::array<int, NUM_ZOMBIE> arrZombieBlood{
      150, 10000, 30, 450, 900, 100, 600, 900, 1500, 900, 2000, 1500, 3000, 8000, 8000};

  // --- soldier statistics, by soldier kind 0..5 ----------------------------------------------
  static constexpr std::array<int, NUM_ROBOT> arrRobotWidthAttack{5, 3, 4, 3, 3, 3};
  static constexpr std::array<int, NUM_ROBOT> arrRobotArenaAttack{5, 2, 4, 1, 6, 4};
  static constexpr std::array<float, NUM_ROBOT> arrRobotTimeAttack{
      0.3f, 0.3f, 0.3f, 0.4f, 4.0f, 0.6f};
  static constexpr std::array<float, NUM_ROBOT> arrRobotTimeMove{
      1.0f, 0.6f, 1.6f, 1.0f, 1.2f, 2.0f};

  /// Row offsets searched from a unit's row, in this order; WidthAttack w uses the first 2w+1.
  static constexpr std::array<int, 11> arrAttackY{0, -1, 1, -2, 2, -3, 3, 4, -4, -5, 5};
  // clang-format on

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
