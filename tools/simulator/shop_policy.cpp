/// @file shop_policy.cpp Spending policies of the campaign run.
#include "simulator/shop_policy.h"

#include "scenes/shop/scene_update.h"

namespace sim {

// Maps policy names to values and back, and spends a profile's coins by the chosen policy.
// spendCoins() changes the profile in place, so a later call goes on from the coins and levels the
// last one left.
std::optional<ShopPolicy> shopPolicyNamed(std::string_view name) {
  if (name == "none") return ShopPolicy::None;
  if (name == "cheapest") return ShopPolicy::Cheapest;
  if (name == "soldiers") return ShopPolicy::Soldiers;
  return std::nullopt;
}

const char* shopPolicyName(ShopPolicy policy) {
  switch (policy) {
    case ShopPolicy::None:
      return "none";
    case ShopPolicy::Cheapest:
      return "cheapest";
    case ShopPolicy::Soldiers:
      return "soldiers";
  }
  return "none";
}

std::vector<int> spendCoins(Profile& profile, ShopPolicy policy) {
  std::vector<int> bought;
  if (policy == ShopPolicy::None) return bought;
  const int items = policy == ShopPolicy::Soldiers ? 7 : 10;
  for (;;) {
    int best = -1, bestPrice = 0;
    for (int i = 0; i < items; ++i) {
      const int level = profile.upgrades[static_cast<std::size_t>(i)];
      if (level >= SceneUpdate::arrObjectLevelMax[static_cast<std::size_t>(i)]) continue;
      const int price = SceneUpdate::costUpgrade(i, level);
      // Requiring a positive price makes the coins fall with every purchase, so the outer loop
      // must end.
      if (price <= 0 || price > profile.coins) continue;
      // The strict comparison keeps the lower item on a tie: with items 2 and 5 both at 100, item
      // 2 is bought.
      if (best < 0 || price < bestPrice) {
        best = i;
        bestPrice = price;
      }
    }
    // Nothing affordable is left below its level limit.
    if (best < 0) return bought;
    profile.coins -= bestPrice;
    ++profile.upgrades[static_cast<std::size_t>(best)];
    bought.push_back(best);
  }
}

}  // namespace sim
