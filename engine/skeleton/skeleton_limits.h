/// @file skeleton_limits.h The bounds every reader of skeleton files holds what it keeps to, so a
/// hostile file can never poison a pose with a huge or non-finite number.
#pragma once

namespace eng::skel {

/// Numbers are clamped to this magnitude; poses stay finite even when multiplied down a chain.
inline constexpr float kMaxValue = 1.0e6f;
/// Key times are clamped to [0, kMaxTime] seconds.
inline constexpr float kMaxTime = 1.0e5f;

}  // namespace eng::skel
