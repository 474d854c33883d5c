/// @file pose.h The arithmetic of posing: a bone's local transform and sampling a timeline.
#pragma once

#include <limits>
#include <vector>

#include "eng/skeleton/skeleton_data.h"
#include "eng/types.h"

namespace eng::skel {

/// Local transform of a bone (or a region attachment): translate, then rotate and scale with
/// shear. Degrees, counter-clockwise, y up.
Affine localTransform(float x, float y, float rotation, float scaleX, float scaleY, float shearX,
                      float shearY);

/// Index of the last key at or before t; -1 when t comes before the first key.
int keyAt(const Timeline& tl, float t);

/// True when key i is the last one at or before t (keys are sorted by time).
inline bool isKeyAt(const std::vector<Keyframe>& f, float t, int i) {
  const auto at = static_cast<std::size_t>(i);
  return at < f.size() && f[at].time <= t && (at + 1 == f.size() || t < f[at + 1].time);
}

/// The same as keyAt, but tries first the key found last time (hint) and the one after it,
/// which is where a playing animation almost always is. Any hint gives the right answer.
inline int keyAt(const Timeline& tl, float t, int hint) {
  if (hint >= 0) {
    if (isKeyAt(tl.frames, t, hint)) return hint;
    if (isKeyAt(tl.frames, t, hint + 1)) return hint + 1;
  }
  return keyAt(tl, t);
}

/// The timeline's values at t (linear between keys unless the earlier key is stepped).
/// false when t comes before the first key (the set-up pose holds then).
bool sample(const Timeline& tl, float t, float out[4]);

/// As sample, with the key at or before t already found (i = keyAt(tl, t)). Inline: it runs
/// for every timeline of every posed skeleton.
inline bool sampleKey(const Timeline& tl, int i, float t, float out[4]) {
  if (i < 0) return false;
  const Keyframe& a = tl.frames[static_cast<std::size_t>(i)];
  for (int c = 0; c < 4; ++c) out[c] = a.v[c];
  if (a.stepped || static_cast<std::size_t>(i) + 1 >= tl.frames.size()) return true;
  const Keyframe& b = tl.frames[static_cast<std::size_t>(i) + 1];
  const float span = b.time - a.time;
  if (span <= 0) return true;
  const float k = (t - a.time) / span;
  for (int c = 0; c < 4; ++c) out[c] += (b.v[c] - a.v[c]) * k;
  return true;
}

/// Where one timeline of a playing animation stands: the key at or before the time sampled
/// last, the times that key holds for ([from, until)) and what sampling between it and the next
/// needs. A skeleton keeps one per timeline, side by side, so while the time stays inside a key
/// (nearly every frame) its values come from here alone, without reading the keys again.
struct Segment {
  float from = std::numeric_limits<float>::quiet_NaN();  // NaN: holds for no time yet
  float until = 0;
  float span = 0;             // the next key's time less this key's
  float a[4] = {0, 0, 0, 0};  // the key's values
  float d[4] = {0, 0, 0, 0};  // the next key's values less this key's
  Color4B color;              // colour timelines: the key's colour, shown while it holds
  int key = -1;               // -1: before the first key
  bool hold = true;           // the key's values stand (stepped, the last key, or no span)
};

inline bool inSegment(const Segment& s, float t) {
  return s.from <= t && t < s.until;
}

/// Moves s to the key at or before t (searching from the key it had).
void enterSegment(const Timeline& tl, float t, Segment& s);

/// sampleKey's values at t, for a t inside s.
inline bool sampleSegment(const Segment& s, float t, float out[4]) {
  if (s.key < 0) return false;
  for (int c = 0; c < 4; ++c) out[c] = s.a[c];
  if (s.hold) return true;
  const float k = (t - s.from) / s.span;
  for (int c = 0; c < 4; ++c) out[c] += s.d[c] * k;
  return true;
}

/// Puts a bone's pose (any struct with the local fields) back to its set-up values.
template <typename Pose>
void toSetup(Pose& p, const BoneData& b) {
  p.x = b.x;
  p.y = b.y;
  p.rotation = b.rotation;
  p.scaleX = b.scaleX;
  p.scaleY = b.scaleY;
  p.shearX = b.shearX;
  p.shearY = b.shearY;
}

/// Adds a sampled bone timeline to a pose set up as above: rotate and translate add to the
/// set-up values, scale multiplies them.
template <typename Pose>
void applyBoneKey(Pose& p, Timeline::Type type, const float v[4]) {
  if (type == Timeline::Type::Rotate) {
    p.rotation += v[0];
  } else if (type == Timeline::Type::Translate) {
    p.x += v[0];
    p.y += v[1];
  } else if (type == Timeline::Type::Scale) {
    p.scaleX *= v[0];
    p.scaleY *= v[1];
  }
}

/// Timeline colour values (0..1) as a colour.
Color4B toColor(const float v[4]);

/// Sets one keyed channel of a bone outright: the set-up value with the sampled key applied,
/// or the set-up value alone before the first key (sampled = false). The same numbers as
/// toSetup followed by applyBoneKey, for that channel only.
template <typename Pose>
void setBoneKey(Pose& p, const BoneData& b, Timeline::Type type, bool sampled, const float v[4]) {
  if (type == Timeline::Type::Rotate) {
    p.rotation = sampled ? b.rotation + v[0] : b.rotation;
  } else if (type == Timeline::Type::Translate) {
    p.x = sampled ? b.x + v[0] : b.x;
    p.y = sampled ? b.y + v[1] : b.y;
  } else if (type == Timeline::Type::Scale) {
    p.scaleX = sampled ? b.scaleX * v[0] : b.scaleX;
    p.scaleY = sampled ? b.scaleY * v[1] : b.scaleY;
  }
}

/// The colour of a colour timeline at t from its key at or before t (i = keyAt(tl, t)), the
/// same as sampleKey followed by toColor; false before the first key. A key that holds (stepped,
/// the last one, or followed by one at the same time) gives its stored colour.
inline bool sampleColor(const Timeline& tl, int i, float t, Color4B& out) {
  if (i < 0) return false;
  const auto at = static_cast<std::size_t>(i);
  const Keyframe& a = tl.frames[at];
  if (a.stepped || at + 1 >= tl.frames.size() || tl.frames[at + 1].time - a.time <= 0) {
    out = a.color;
    return true;
  }
  float v[4];
  sampleKey(tl, i, t, v);
  out = toColor(v);
  return true;
}

/// sampleColor's colour at t, for a t inside s.
inline bool sampleSegmentColor(const Segment& s, float t, Color4B& out) {
  if (s.key < 0) return false;
  if (s.hold) {
    out = s.color;
    return true;
  }
  float v[4];
  sampleSegment(s, t, v);
  out = toColor(v);
  return true;
}

}  // namespace eng::skel
