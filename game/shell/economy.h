/// @file economy.h The one owner of the player's coins. The pure rules (what a thing costs,
/// whether it can be bought, the balance after earning or spending) and the few operations
/// through which every change of ControlData::varMoneyGame and of the store's "z" goes.
///
/// How far a change goes is the caller's to say: a battle keeps its coins in memory (a battle
/// cut short is lost whole), a few battle moments write "z" to the store's memory, and every
/// change the player makes outside a live battle is written and flushed before it is shown.
#pragma once

#include <cstdint>

#include "shell/safe_math.h"

namespace economy {

/// Coins the battle's energy purchase costs.
inline constexpr std::int32_t kEnergyPrice = 100;

/// The leader skill's price: 100 coins per Commander level plus 500. A hostile stored level
/// never makes the skill pay the player: the price does not go below zero.
constexpr std::int32_t leaderPrice(std::int32_t commanderLevel) {
  const std::int32_t price = safe::satAdd(safe::satMul(100, commanderLevel), 500);
  return price < 0 ? 0 : price;
}

/// Whether coins cover price.
constexpr bool canBuy(std::int32_t coins, std::int32_t price) {
  return coins >= price;
}

/// The balance after earning amount or spending price, saturated to 32 bits.
constexpr std::int32_t afterEarning(std::int32_t coins, std::int32_t amount) {
  return safe::satAdd(coins, amount);
}
constexpr std::int32_t afterSpending(std::int32_t coins, std::int32_t price) {
  return safe::satSub(coins, price);
}

/// How far a change of the coins goes.
enum class Keep {
  Memory,  ///< ControlData::varMoneyGame only (a live battle)
  Store,   ///< and "z" in the store's memory
  Disk,    ///< and "z" flushed to the medium (see save)
};

/// The coins in hand.
std::int32_t coins();

/// Adds amount to the coins.
void earn(std::int32_t amount, Keep keep);

/// Takes price from the coins when they cover it; false (and nothing changes) when not.
bool spend(std::int32_t price, Keep keep);

/// Takes price from the coins whether they cover it or not (the shop's tutorial, which pays
/// the first level whatever it costs, and the General, whose touch checked the coins).
void pay(std::int32_t price, Keep keep);

/// Writes the coins in hand under "z" (the store's memory only).
void store();

/// Flushes the store, with the coins and whatever else was written since, then logs the coins
/// as shown: "coins: N saved", or "coins: N not saved" when the store could not keep them.
/// Called before a change is shown, so that nothing shown done can be lost. True when saved.
bool save();

}  // namespace economy
