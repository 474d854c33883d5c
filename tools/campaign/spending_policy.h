/// @file spending_policy.h How the campaign's player spends coins in the upgrade shop between
/// two levels, at the shop's own prices and maximum levels.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace campaign {

constexpr int kItems = 10;  // the shop's ten upgrade items, in its order
constexpr int kCommander = 9;

/// What the player owns between battles: the level of every item (1 when never bought) and coins.
struct Purse {
  std::array<int, kItems> levels{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int coins = 0;
};

enum class Policy {
  None,      // keeps every coin
  Cheapest,  // the cheapest next level of any item, again and again while the coins last
  Fighting,  // the same without the Commander: the auto player never uses the leader skill
};

std::optional<Policy> policyNamed(std::string_view name);
const char* policyName(Policy policy);

/// The price of the next level of item, or 0 when the item is at its maximum.
int nextPrice(const Purse& purse, int item);

/// Buys by the policy until nothing more is affordable without going below reserve coins (kept
/// for the General, bought with coins in battle); returns the items bought, in order (between
/// equal prices the lower item number goes first).
std::vector<int> spend(Purse& purse, Policy policy, int reserve = 0);

}  // namespace campaign
