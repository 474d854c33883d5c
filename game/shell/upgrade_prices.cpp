/// @file upgrade_prices.cpp Looking a price up.
#include "shell/upgrade_prices.h"

#include <algorithm>
#include <cstddef>

namespace shell {
namespace {

// From level 15 on every level costs this entry; the table's last column is not used.
constexpr int kCostLastEntry = 14;

}  // namespace

int upgradeCost(int item, int level) {
  const int row = std::clamp(item, 0, kUpgradeItems - 1);
  // The comparison is made before subtracting, so no stored level can overflow the index.
  const int entry = level > kCostLastEntry ? kCostLastEntry : std::max(level, 1) - 1;
  return kUpgradeCosts[static_cast<std::size_t>(row)][static_cast<std::size_t>(entry)];
}

}  // namespace shell
