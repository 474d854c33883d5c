/// @file coin_packs.h The coin packs the host's store sells, store items 0 to 3: the coins a pack
/// credits and the price shown for it, two floats a pack. The map's coin shop shows them
/// (SceneMaps::arrCostBuy) and the desktop's own store dialog asks for them.
#pragma once

#include <array>

namespace shell {

inline constexpr std::array<float, 8> kCoinPacks{5000.0f,   0.99f,  25000.0f,  4.99f,
                                                 100000.0f, 14.99f, 500000.0f, 59.99f};

}  // namespace shell
