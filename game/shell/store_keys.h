/// @file store_keys.h Every key the game keeps in the engine's store, with its type and the
/// default every read passes. Scenes read and write progress only through these, so a key or
/// a default is spelt in exactly one place.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace keys {

/// A typed key: its name in the store and the value a read returns when it was never written.
template <class T>
struct StoreKey {
  std::string_view name;
  T def;
};

using BoolKey = StoreKey<bool>;
using IntKey = StoreKey<std::int32_t>;
using FloatKey = StoreKey<float>;
using DoubleKey = StoreKey<double>;

/// Music and sound effects on (mirrored in ControlAudio::isMusic).
inline constexpr BoolKey kMusic{"a", true};
/// Level (normal mode) or stage (defence mode) to be played, or just played.
inline constexpr IntKey kLevelPlay{"b", 1};
/// ControlData::timeShowAdd: seconds spent in the battle and the upgrade shop.
inline constexpr FloatKey kTimeShowAdd{"d", 0.0f};
/// The player accepted the rate dialog.
inline constexpr BoolKey kRateAccepted{"f", false};
/// Highest defence stage reached (no upper bound).
inline constexpr IntKey kDefenseFrontier{"g", 1};
/// Mode of the battle to start: 0 normal, 1 defence.
inline constexpr IntKey kBattleMode{"h", 0};
/// Map tutorial step (SceneMaps::inTutorial).
inline constexpr IntKey kMapTutorialStep{"j", 0};
/// Engine-clock seconds of the last daily-reward claim.
inline constexpr DoubleKey kDailyRewardTime{"l", 0.0};
/// The battle tutorial is still to be shown.
inline constexpr BoolKey kBattleTutorial{"m6", true};
/// The map and upgrade-shop tutorial is still to be shown.
inline constexpr BoolKey kMapTutorial{"n", true};
/// Engine-clock seconds of the last free-video reward.
inline constexpr DoubleKey kFreeVideoTime{"q", 0.0};
/// Highest unlocked normal level.
inline constexpr IntKey kFrontier{"x", 1};
/// The player's coins (mirrored in ControlData::varMoneyGame).
inline constexpr IntKey kCoins{"z", 200};

/// "x" never goes beyond this (every level won).
inline constexpr std::int32_t kFrontierMax = 46;

/// Upgrade level keys of items 0 to 9, in item order (not numeric: "c8" and "c9" are items 4
/// and 5). Default level 1.
inline constexpr std::array<std::string_view, 10> kUpgradeLevelNames{"c0", "c1", "c2", "c3", "c8",
                                                                     "c9", "c4", "c5", "c6", "c10"};
inline constexpr std::int32_t kUpgradeLevelDefault = 1;

/// The level key of an upgrade item; an item outside 0..9 is clamped into range.
constexpr IntKey upgradeLevel(int item) {
  const int i = item < 0 ? 0 : (item > 9 ? 9 : item);
  return {kUpgradeLevelNames[static_cast<std::size_t>(i)], kUpgradeLevelDefault};
}

/// First-clear bonus still unpaid, default true. The key is "%s%d%d" of "k", the mode and the
/// level: normal level 5 is "k05", defence stage 12 is "k112".
inline constexpr bool kFirstClearDefault = true;
std::string firstClearName(int mode, int level);

bool read(const BoolKey& k);
std::int32_t read(const IntKey& k);
float read(const FloatKey& k);
double read(const DoubleKey& k);
void write(const BoolKey& k, bool v);
void write(const IntKey& k, std::int32_t v);
void write(const FloatKey& k, float v);
void write(const DoubleKey& k, double v);

bool readFirstClear(int mode, int level);
void writeFirstClear(int mode, int level, bool unpaid);

/// Makes everything written so far durable.
void flush();

}  // namespace keys
