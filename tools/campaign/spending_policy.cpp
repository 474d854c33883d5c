/// @file spending_policy.cpp Spending the purse in the upgrade shop.
#include "campaign/spending_policy.h"

#include <cstddef>

#include "shell/upgrade_prices.h"

namespace campaign {
namespace {

// Spends a purse by repeated rounds: each round prices the items the policy allows, buys the
// cheapest one that fits and raises its level, so the next round sees its new price. A price of 0
// means the item cannot be bought.
bool allowed(Policy policy, int item) {
  switch (policy) {
    case Policy::None:
      return false;
    case Policy::Cheapest:
      return true;
    case Policy::Fighting:
      return item != kCommander;
  }
  return false;
}

}  // namespace

std::optional<Policy> policyNamed(std::string_view name) {
  // Matching against policyName keeps one spelling per policy; a new policy must join this list to
  // be found.
  for (Policy p : {Policy::None, Policy::Cheapest, Policy::Fighting}) {
    if (name == policyName(p)) return p;
  }
  return std::nullopt;
}

const char* policyName(Policy policy) {
  switch (policy) {
    case Policy::None:
      return "none";
    case Policy::Cheapest:
      return "cheapest";
    case Policy::Fighting:
      return "fighting";
  }
  return "none";
}

int nextPrice(const Purse& purse, int item) {
  if (item < 0 || item >= kItems) return 0;
  const int level = purse.levels[static_cast<std::size_t>(item)];
  if (level >= shell::kUpgradeLevelMax[static_cast<std::size_t>(item)]) return 0;
  return shell::upgradeCost(item, level);
}

std::vector<int> spend(Purse& purse, Policy policy, int reserve) {
  std::vector<int> bought;
  for (;;) {
    int choice = -1;
    int price = 0;
    for (int item = 0; item < kItems; ++item) {
      const int p = allowed(policy, item) ? nextPrice(purse, item) : 0;
      // With 500 coins and a reserve of 200, a price of 300 fits and 301 does not. The strict
      // comparison keeps the lower item number on a tie.
      if (p > 0 && p <= purse.coins - reserve && (choice < 0 || p < price)) {
        choice = item;
        price = p;
      }
    }
    if (choice < 0) return bought;
    purse.coins -= price;
    ++purse.levels[static_cast<std::size_t>(choice)];
    bought.push_back(choice);
  }
}

}  // namespace campaign
