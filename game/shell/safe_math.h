/// @file safe_math.h Saturating 32-bit arithmetic for values that come from the store or are
/// derived from it. A hostile or corrupted store can hold any 32-bit value (a level of -5 or
/// 2 000 000 000, coins one short of the limit); every sum and product on such values is done
/// in 64 bits and clamped back to the 32-bit range, so nothing overflows and nothing wraps to a
/// surprising sign. Values the game writes itself stay far inside the range and come out exact.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace safe {

inline constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();

/// Clamps a 64-bit value to the 32-bit range.
constexpr std::int32_t sat32(std::int64_t v) {
  return static_cast<std::int32_t>(v < kMin32 ? kMin32 : (v > kMax32 ? kMax32 : v));
}

namespace detail {

/// The saturated 32-bit value of a 64-bit result that overflowed, by the sign it would have had.
constexpr std::int32_t overflowTo(bool negative) {
  return sat32(negative ? kMin32 : kMax32);
}

}  // namespace detail

/// a + b, saturated to 32 bits (also safe for 64-bit arguments at their extremes).
constexpr std::int32_t satAdd(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  return __builtin_add_overflow(a, b, &r) ? detail::overflowTo(b < 0) : sat32(r);
}

/// a - b, saturated to 32 bits.
constexpr std::int32_t satSub(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  return __builtin_sub_overflow(a, b, &r) ? detail::overflowTo(b > 0) : sat32(r);
}

/// a * b, saturated to 32 bits.
constexpr std::int32_t satMul(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  return __builtin_mul_overflow(a, b, &r) ? detail::overflowTo((a < 0) != (b < 0)) : sat32(r);
}

/// base + (level - 1) * step, how an upgrade level turns into a statistic: computed whole in
/// 64 bits and saturated once, so a hostile level gives the limit, not the limit plus base.
constexpr std::int32_t satLevelValue(std::int32_t base, std::int32_t level, std::int32_t step) {
  const std::int64_t steps = static_cast<std::int64_t>(level) - 1;
  return sat32(base + steps * step);
}

/// value * percent / 100 (integer division, as the damage bonus uses it), saturated.
constexpr std::int32_t satPercent(std::int64_t value, std::int64_t percent) {
  std::int64_t r = 0;
  if (__builtin_mul_overflow(value, percent, &r)) {
    return detail::overflowTo((value < 0) != (percent < 0));
  }
  return sat32(r / 100);
}

/// A floating value truncated towards zero into 32 bits; NaN gives 0.
inline std::int32_t satTrunc(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(kMin32)) return sat32(kMin32);
  if (v >= static_cast<double>(kMax32)) return sat32(kMax32);
  return static_cast<std::int32_t>(v);
}

}  // namespace safe
