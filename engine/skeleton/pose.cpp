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
  return sampleKey(tl, keyAt(tl, t), t, out);
}

void enterSegment(const Timeline& tl, float t, Segment& s) {
  constexpr float kForever = std::numeric_limits<float>::infinity();
  const auto& f = tl.frames;
  s.key = keyAt(tl, t, s.key);
  s.hold = true;
  if (s.key < 0) {
    s.from = -kForever;
    s.until = f.empty() ? kForever : f.front().time;
    return;
  }
  const auto at = static_cast<std::size_t>(s.key);
  const Keyframe& a = f[at];
  s.from = a.time;
  for (int c = 0; c < 4; ++c) s.a[c] = a.v[c];
  s.color = a.color;
  if (at + 1 >= f.size()) {
    s.until = kForever;
    return;
  }
  const Keyframe& b = f[at + 1];
  s.until = b.time;
  // The same arithmetic as sampleKey, in the same order, so the values are the same bits.
  s.span = b.time - a.time;
  s.hold = a.stepped || s.span <= 0;
  for (int c = 0; c < 4; ++c) s.d[c] = b.v[c] - a.v[c];
}

namespace {

/// A colour channel 0..1 as a byte: clamped (NaN gives 0), then rounded half up like lround.
/// Adding 0.5 in double is exact for a float in 0..255, so truncating gives the same byte
/// without the library call.
std::uint8_t channelByte(float v) {
  const float c = v > 0.0f ? std::min(v, 1.0f) : 0.0f;
  return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(c * 255.0f) + 0.5));
}

}  // namespace

Color4B toColor(const float v[4]) {
  return {channelByte(v[0]), channelByte(v[1]), channelByte(v[2]), channelByte(v[3])};
}

}  // namespace eng::skel
