/// @file shop_policy.h How a campaign player spends coins in the upgrade shop between levels,
/// at the shop's own prices and level limits.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/profile.h"

namespace sim {

enum class ShopPolicy {
  None,      // keeps every coin
  Cheapest,  // the cheapest next level of any item, again and again, while the coins last
  Soldiers,  // the same, among the soldier items 0..5 and the Factory (6) only
};

std::optional<ShopPolicy> shopPolicyNamed(std::string_view name);
const char* shopPolicyName(ShopPolicy policy);

/// Spends the profile's coins by the policy; the items bought, in order (ties go to the lower
/// item number).
std::vector<int> spendCoins(Profile& profile, ShopPolicy policy);

}  // namespace sim
