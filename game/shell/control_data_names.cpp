/// @file control_data_names.cpp The name tables of ControlData: upgrade level keys, unit
/// animations and skins, and the records of the skeleton cache. All are constant-initialised,
/// so they are usable from any other static initialiser.
#include <cstddef>
#include <utility>

#include "shell/control_data.h"
#include "shell/store_keys.h"

namespace {

/// Every kind uses the same state names: kind * states + state.
template <std::size_t Kinds, std::size_t States>
constexpr std::array<const char*, Kinds * States> repeatStates(
    const std::array<const char*, States>& names) {
  // The braces matter: before C++20 a constexpr function may not leave a local variable
  // uninitialised, even though the loop then fills every slot.
  std::array<const char*, Kinds * States> out{};
  // The remainder picks the state and the kind drops out. With 4 states, slot 9 belongs to kind 2
  // and takes name 1, since 9 % 4 = 1.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = names[i % States];
  return out;
}

template <std::size_t... I>
constexpr std::array<const char*, sizeof...(I)> upgradeKeyNames(std::index_sequence<I...>) {
  // The pack expands to one pointer per index, in order. Only pointers are copied, so the
  // characters must outlive this table, and a reader that takes an entry as a C string relies on a
  // terminating null, because the length is not kept.
  return {keys::kUpgradeLevelNames[I].data()...};
}

}  // namespace

// Entry n is the key name of upgrade item n. The size is written out here and must stay equal to
// NUM_ITEM, or the definition no longer matches its declaration.
const std::array<const char*, 10> ControlData::arrTextUpdateItemLevel =
    upgradeKeyNames(std::make_index_sequence<10>{});

// The order of the four names fixes the state numbers that SkeletonCache::createRobot accepts, 0
// to 3. Kind 5 dying is entry 5 * 4 + 2 = 22, "die".
const std::array<const char*, 24> ControlData::arrRobotAnimation =
    repeatStates<6, 4>({"move", "attack", "die", "attack_air"});

// Five states a kind here, so the soldier stride of 4 must not be used. Kind 14 appearing is entry
// 14 * 5 + 4 = 74, the last one. A new state also means changing the stride and the range check in
// SkeletonCache::createZombie.
const std::array<const char*, 75> ControlData::arrZombieAnimation =
    repeatStates<15, 5>({"move", "attack", "die", "disappear", "appear"});

// Indexed by soldier kind, which is also the record number in the table below, so the skin must
// exist in that record's skeleton. Kinds 4 and 5 use "default".
const std::array<const char*, 6> ControlData::arrRobotSkin{"soldier_01", "soldier_02", "soldier_03",
                                                           "soldier_04", "default",    "default"};

// clang-format off
const std::array<const char*, 72> ControlData::arrFileSpineRender{
    "soldier_01", "spine/soldier_01.json", "spine/group_soldiers.atlas",
    "soldier_02", "spine/soldier_02.json", "spine/group_soldiers.atlas",
    "soldier_03", "spine/soldier_03.json", "spine/group_soldiers.atlas",
    "soldier_04", "spine/soldier_04.json", "spine/group_soldiers.atlas",
    "soldier_05", "spine/soldier_05.json", "spine/group_soldiers.atlas",
    "general", "spine/general.json", "spine/general.atlas",
    "zombie", "spine/zombie.json", "spine/group_zombies.atlas",
    "zombie_02", "spine/zombie_02.json", "spine/group_zombies.atlas",
    "zombie_03", "spine/zombie_03.json", "spine/group_zombies.atlas",
    "zombie_04", "spine/zombie_04.json", "spine/group_zombies.atlas",
    "zombie_05", "spine/zombie_05.json", "spine/group_zombies.atlas",
    "zombie_06", "spine/zombie_06.json", "spine/group_zombies.atlas",
    "zombie_07", "spine/zombie_07.json", "spine/group_zombies.atlas",
    "zombie_08", "spine/zombie_08.json", "spine/group_zombies.atlas",
    "zombie_09", "spine/zombie_09.json", "spine/group_zombies.atlas",
    "zombie_10", "spine/zombie_10.json", "spine/group_zombies.atlas",
    "zombie_11", "spine/zombie_11.json", "spine/zombie_11.atlas",
    "zombie_12", "spine/zombie_12.json", "spine/zombie_11.atlas",
    "zombie_13", "spine/zombie_13.json", "spine/zombie_13.atlas",
    "zombie_15", "spine/zombie_15.json", "spine/zombie_15.atlas",
    "zombie_16", "spine/zombie_16.json", "spine/zombie_15.atlas",
    "effect_heal_ally", "spine/effect_heal_ally.json", "spine/effect_heal_ally.atlas",
    "effect_heal_zombie", "spine/effect_heal_zombie.json", "spine/effect_heal_zombie.atlas",
    "ui_start_game", "spine/ui_start_game.json", "spine/group_ui_start_end.atlas"};
// clang-format on
