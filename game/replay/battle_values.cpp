/// @file battle_values.cpp Capturing and restoring the store values a battle reads.
#include "replay/battle_values.h"

#include <algorithm>
#include <cctype>

#include "audio/control_audio.h"
#include "eng/store.h"
#include "shell/control_data.h"
#include "shell/store_keys.h"

namespace replay {
namespace {

// The unused float member stays 0; the type tells writeBattleValues which member to read.
StoreValue intValue(std::string_view key, std::int32_t v) {
  return {std::string(key), ValueType::Int, v, 0};
}

// A flag travels in the integer member as 1 or 0, and any nonzero value reads back as true.
StoreValue boolValue(std::string_view key, bool v) {
  return {std::string(key), ValueType::Bool, v ? 1 : 0, 0};
}

/// A first-clear key: "k", the mode digit and the level number (which a damaged store may
/// have made negative).
bool isFirstClearKey(std::string_view key) {
  // Room for every 32-bit level: "k0-2147483648" is 13 characters long.
  constexpr std::size_t kMaxSize = 14;
  // The lower size limit also makes key[1] and substr(2) below valid.
  if (key.size() < 3 || key.size() > kMaxSize || key[0] != 'k') return false;
  if (key[1] != '0' && key[1] != '1') return false;
  std::string_view number = key.substr(2);
  if (number.starts_with('-')) number.remove_prefix(1);
  // The empty check is needed because all_of is true for an empty range: "k0-" would otherwise
  // pass once its minus sign is removed.
  return !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
    // isdigit is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

}  // namespace

// Names must match exactly, except for first-clear keys, which are recognised by their shape
// because the level number is part of the name. A key that captureBattleValues starts to record
// has to be added here too, or it gets nullopt.
std::optional<ValueType> battleKeyType(std::string_view key) {
  for (const keys::IntKey* k : {&keys::kBattleMode, &keys::kLevelPlay, &keys::kFrontier,
                                &keys::kDefenseFrontier, &keys::kCoins}) {
    if (key == k->name) return ValueType::Int;
  }
  if (std::find(keys::kUpgradeLevelNames.begin(), keys::kUpgradeLevelNames.end(), key) !=
      keys::kUpgradeLevelNames.end()) {
    return ValueType::Int;
  }
  if (key == keys::kBattleTutorial.name || key == keys::kMusic.name || isFirstClearKey(key)) {
    return ValueType::Bool;
  }
  if (key == keys::kTimeShowAdd.name) return ValueType::Float;
  return std::nullopt;
}

// Mode and level are read once at the top, because they are recorded themselves and also choose
// which first-clear flag is recorded at the end.
std::vector<StoreValue> captureBattleValues() {
  const std::int32_t mode = keys::read(keys::kBattleMode);
  const std::int32_t number = keys::read(keys::kLevelPlay);
  std::vector<StoreValue> values{
      intValue(keys::kBattleMode.name, mode),
      intValue(keys::kLevelPlay.name, number),
      intValue(keys::kFrontier.name, keys::read(keys::kFrontier)),
      intValue(keys::kDefenseFrontier.name, keys::read(keys::kDefenseFrontier)),
      intValue(keys::kCoins.name, ControlData::varMoneyGame),
  };
  for (int item = 0; item < ControlData::NUM_ITEM; ++item) {
    const keys::IntKey key = keys::upgradeLevel(item);
    values.push_back(intValue(key.name, keys::read(key)));
  }
  values.push_back(boolValue(keys::kBattleTutorial.name, keys::read(keys::kBattleTutorial)));
  values.push_back(boolValue(keys::kMusic.name, ControlAudio::isMusic));
  values.push_back(
      {std::string(keys::kTimeShowAdd.name), ValueType::Float, 0, ControlData::timeShowAdd});
  // The reward reads the flag of the mode as the battle plays it (any mode but 0 is defence).
  const int playedMode = mode != 0 ? 1 : 0;
  // With mode 2 and level 5 the flag recorded is "k15", while the mode value above still keeps the
  // 2.
  values.push_back(boolValue(keys::firstClearName(playedMode, number),
                             keys::readFirstClear(playedMode, number)));
  return values;
}

// Values are written in list order, so a key that appears twice with the same type ends with its
// later value. Keys not in the list are left as the store has them.
void writeBattleValues(const std::vector<StoreValue>& values, eng::KeyValueStore& store) {
  for (const StoreValue& v : values) {
    switch (v.type) {
      case ValueType::Bool:
        store.setBoolForKey(v.key, v.intValue != 0);
        break;
      case ValueType::Int:
        store.setIntegerForKey(v.key, v.intValue);
        break;
      case ValueType::Float:
        store.setFloatForKey(v.key, v.floatValue);
        break;
    }
  }
}

}  // namespace replay
