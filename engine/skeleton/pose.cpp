#include "pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::skel {

Affine localTransform(float x, float y, float rotation, float scaleX, float scaleY, float shearX,
                      float shearY) {
  constexpr float kRad = std::numbers::pi_v<float> / 180.0f;
  const float ax = (rotation + shearX) * kRad;
  const float cx = std::cos(ax), sx = std::sin(ax);
  float cy = -sx, sy = cx;  // the y axis is the x axis turned a quarter, unless sheared
  if (shearY != shearX) {
    const float ay = (rotation + 90.0f + shearY) * kRad;
    cy = std::cos(ay);
    sy = std::sin(ay);
  }
  return {cx * scaleX, sx * scaleX, cy * scaleY, sy * scaleY, x, y};
}

int keyAt(const Timeline& tl, float t) {
  const auto& f = tl.frames;
  const auto it = std::upper_bound(f.begin(), f.end(), t,
                                   [](float time, const Keyframe& k) { return time < k.time; });
  return static_cast<int>(it - f.begin()) - 1;
}

bool sample(const Timeline& tl, float t, float out[4]) {
  const int i = keyAt(tl, t);
  if (i < 0) return false;
  const Keyframe& a = tl.frames[static_cast<std::size_t>(i)];
  std::copy(a.v, a.v + 4, out);
  if (a.stepped || static_cast<std::size_t>(i) + 1 >= tl.frames.size()) return true;
  const Keyframe& b = tl.frames[static_cast<std::size_t>(i) + 1];
  const float span = b.time - a.time;
  if (span <= 0) return true;
  const float k = (t - a.time) / span;
  for (int c = 0; c < 4; ++c) out[c] += (b.v[c] - a.v[c]) * k;
  return true;
}

Color4B toColor(const float v[4]) {
  const auto byte = [](float c) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
  };
  return {byte(v[0]), byte(v[1]), byte(v[2]), byte(v[3])};
}

}  // namespace eng::skel
