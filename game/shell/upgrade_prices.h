/// @file upgrade_prices.h What the upgrade shop's ten items cost, level by level, and how high
/// each goes. The shop sells by these (SceneUpdate::arrObjectLevelMax, arrCostUpgrade and
/// costUpgrade are these tables), and the balance tools spend a campaign's coins by them.
#pragma once

#include <array>

namespace shell {

inline constexpr int kUpgradeItems = 10;
inline constexpr int kUpgradeCostEntries = 16;

/// Highest level of each item.
inline constexpr std::array<int, kUpgradeItems> kUpgradeLevelMax{35, 35, 35, 35, 35,
                                                                 35, 35, 35, 35, 10};

namespace detail {
inline constexpr std::array<int, kUpgradeCostEntries> kCostRow{
    150, 250, 500, 800, 1200, 1700, 2400, 3200, 4100, 5100, 6500, 8000, 10000, 12000, 15000, 18000};
inline constexpr std::array<int, kUpgradeCostEntries> kCostCommander{
    2000, 4000, 6000, 9000, 12000, 16000, 21000, 27000, 35000, 45000, 0, 0, 0, 0, 0, 0};
}  // namespace detail

/// Prices by item (row) and current level (column, see upgradeCost).
inline constexpr std::array<std::array<int, kUpgradeCostEntries>, kUpgradeItems> kUpgradeCosts{
    detail::kCostRow, detail::kCostRow, detail::kCostRow, detail::kCostRow, detail::kCostRow,
    detail::kCostRow, detail::kCostRow, detail::kCostRow, detail::kCostRow, detail::kCostCommander};

/// Price of the next level of an item at its current level: entry level - 1 of the item's row
/// up to level 14, entry 14 from level 15 on (the last column is never used). A level of 0 or
/// below (never written by the game) costs the first entry; an item out of range is clamped to
/// 0..9. No level indexes outside the table.
int upgradeCost(int item, int level);

}  // namespace shell
