/// @file palette.h The colours that more than one screen writes its texts and buttons in. A
/// colour only one place uses stays with that place.
#pragma once

#include "eng/types.h"

namespace palette {

/// Titles and the energy read-out.
inline constexpr eng::Color3B kBlue{79, 188, 255};
/// Values, prices, answers and level numbers.
inline constexpr eng::Color3B kCyan{99, 255, 253};
/// The coin read-outs and the coin messages.
inline constexpr eng::Color3B kCoinGreen{138, 255, 0};
/// The amounts of a reward (battle reward panel, daily reward).
inline constexpr eng::Color3B kRewardGreen{137, 255, 0};
/// A button that cannot be used (and a pressed grey button).
inline constexpr eng::Color3B kGrey{166, 166, 166};

}  // namespace palette
