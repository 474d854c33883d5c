/// @file battle_values.h The store values a battle reads, which a recording keeps so that a
/// replay starts its battle from the same profile: the mode and level ("h", "b"), both
/// frontiers, the coins, the ten upgrade levels, the tutorial flag, the sound switch, the ad
/// timer and the first-clear flag of the level played.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "replay/replay_file.h"

namespace eng {
class KeyValueStore;
}

namespace replay {

/// The type of a key a replay may carry, or nullopt for any other key.
std::optional<ValueType> battleKeyType(std::string_view key);

/// The values as the battle about to start sees them (the coins, the sound switch and the ad
/// timer as held in memory, the rest from the store).
std::vector<StoreValue> captureBattleValues();

/// Writes the values into a store before the game launches.
void writeBattleValues(const std::vector<StoreValue>& values, eng::KeyValueStore& store);

}  // namespace replay
