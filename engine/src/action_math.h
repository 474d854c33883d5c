/// @file action_math.h Interpolation shared by the timed actions.
#pragma once

#include "eng/types.h"

namespace eng::detail {

/// a + (b - a) * t, exactly b at t = 1 (eased curves may pass t outside 0..1 on the way).
inline float lerp(float a, float b, float t) {
  return t == 1.0f ? b : a + (b - a) * t;
}

inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
  return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

}  // namespace eng::detail
