/// @file economy.cpp Earning, spending and keeping the coins.
#include "shell/economy.h"

#include <string>

#include "eng/engine.h"
#include "eng/log.h"
#include "shell/control_data.h"
#include "shell/store_keys.h"

namespace economy {
namespace {

// Applies each change of the balance in one place: earn, spend and pay work out the new balance,
// and apply sets it in memory, then goes as far towards the disk as the caller's Keep asks.
void apply(std::int32_t balance, Keep keep) {
  ControlData::varMoneyGame = balance;
  if (keep == Keep::Memory) return;
  // Must come before save, which flushes but does not itself write the coins.
  store();
  if (keep == Keep::Disk) save();
}

}  // namespace

std::int32_t coins() {
  return ControlData::varMoneyGame;
}

void earn(std::int32_t amount, Keep keep) {
  apply(afterEarning(coins(), amount), keep);
}

bool spend(std::int32_t price, Keep keep) {
  // An exact match is enough: 100 coins cover a price of 100 and leave 0.
  if (!canBuy(coins(), price)) return false;
  apply(afterSpending(coins(), price), keep);
  return true;
}

void pay(std::int32_t price, Keep keep) {
  // With no check the balance can go negative: 30 coins less 100 leaves -70.
  apply(afterSpending(coins(), price), keep);
}

void store() {
  keys::write(keys::kCoins, coins());
}

bool save() {
  keys::flush();
  const bool saved = eng::Engine::get().store().keepsProgress();
  eng::log("coins", std::to_string(coins()) + (saved ? " saved" : " not saved"));
  return saved;
}

}  // namespace economy
