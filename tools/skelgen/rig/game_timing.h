/// @file game_timing.h The battle's own timings, read from the game's tables, as the drawings
/// use them: every animation must fit the battle's clock.
#pragma once

#include <array>
#include <cstddef>

#include "shell/control_data.h"
#include "shell/unit_kinds.h"

namespace skelgen {

/// A time of the game's tables (kept there as a float) as the decimal it was written in, to the
/// millisecond, so the drawings do not carry the float's tail.
constexpr double gameSeconds(float seconds) {
  return static_cast<double>(static_cast<long long>(static_cast<double>(seconds) * 1000 + 0.5)) /
         1000;
}

/// Seconds per attack, death and column walked, by zombie kind 0 .. 14; hit: seconds into the
/// attack at which a timed hit lands (0: at its end).
struct ZombieTiming {
  double attack, dead, move, hit;
};
inline constexpr auto kZombieTiming = [] {
  std::array<ZombieTiming, ControlData::NUM_ZOMBIE> t{};
  for (std::size_t k = 0; k < t.size(); ++k) {
    t[k] = {gameSeconds(ControlData::arrZombieTimeAttack[k]),
            gameSeconds(ControlData::arrZombieTimeDead[k]),
            gameSeconds(ControlData::arrZombieTimeMove[k]),
            gameSeconds(kinds::kZombie[k].hitDelay)};
  }
  return t;
}();

/// Soldier timings by kind 0 .. 5: attack, move (seconds), and when a timed hit lands; soldiers
/// die in 3 s.
struct SoldierTiming {
  double attack, move, hit;
};
inline constexpr auto kSoldierTiming = [] {
  std::array<SoldierTiming, ControlData::NUM_ROBOT> t{};
  for (std::size_t k = 0; k < t.size(); ++k) {
    t[k] = {gameSeconds(ControlData::arrRobotTimeAttack[k]),
            gameSeconds(ControlData::arrRobotTimeMove[k]),
            gameSeconds(kinds::kSoldier[k].hitDelay)};
  }
  return t;
}();

}  // namespace skelgen
