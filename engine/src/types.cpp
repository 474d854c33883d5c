/// @file types.cpp The one non-trivial operation of the value types.
#include "eng/types.h"

#include <algorithm>
#include <cmath>

namespace eng {

Affine Affine::inverse() const {
  const float det = a * d - b * c;
  // A node scaled to zero has no inverse; mapping onto its origin keeps callers finite.
  if (std::fabs(det) < 1e-12f || !std::isfinite(det)) return Affine{0, 0, 0, 0, 0, 0};
  const float inv = 1.0f / det;
  const float ia = d * inv;
  const float ib = -b * inv;
  const float ic = -c * inv;
  const float id = a * inv;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect transformRect(const Affine& m, const Rect& r) {
  const Vec2 p[4] = {m.apply({r.minX(), r.minY()}), m.apply({r.maxX(), r.minY()}),
                     m.apply({r.maxX(), r.maxY()}), m.apply({r.minX(), r.maxY()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
