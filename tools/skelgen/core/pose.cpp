/// @file pose.cpp Skeleton posing for measurement and the contact sheets.
#include "core/pose.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace skelgen {

// Works out how a skeleton looks at one moment. poseAt samples the timelines, builds the bones'
// world transforms from the root outwards, then walks the slots in order and records what each one
// shows. poseBounds runs the corners of those quads through their transforms, and setupBounds does
// this for the set-up pose. The product p * q applies q first and then p, so a parent stands on
// the left.
Affine operator*(const Affine& p, const Affine& q) {
  return {p.a * q.a + p.b * q.c, p.a * q.b + p.b * q.d,       p.c * q.a + p.d * q.c,
          p.c * q.b + p.d * q.d, p.a * q.x + p.b * q.y + p.x, p.c * q.x + p.d * q.y + p.y};
}

// Scales first, then rotates, then moves: with a rotation of 90 and sx 2, the point (1, 0) lands
// at (x, y + 2).
Affine localTransform(double x, double y, double rotationDeg, double sx, double sy) {
  const double r = rotationDeg * std::numbers::pi / 180.0;
  const double cs = std::cos(r), sn = std::sin(r);
  return {cs * sx, -sn * sy, sn * sx, cs * sy, x, y};
}

void Bounds::add(double x, double y) {
  minX = std::min(minX, x);
  minY = std::min(minY, y);
  maxX = std::max(maxX, x);
  maxY = std::max(maxY, y);
}

namespace {

// `set` tells a missing timeline from a key of zeros; without it a bone with no scale keys would
// be multiplied by 0.
struct Value {
  double a = 0, b = 0;
  bool set = false;
};

// Holds the first value before the first key and the last one after the last. Keys must be in time
// order.
Value valueAt(const std::vector<ValueKey>& keys, double t) {
  if (keys.empty()) return {};
  if (t <= keys.front().time) return {keys.front().a, keys.front().b, true};
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const ValueKey& k0 = keys[i];
    const ValueKey& k1 = keys[i + 1];
    // A time equal to the next key's moves on, so a stepped key gives way exactly when the next
    // one starts.
    if (t >= k1.time) continue;
    if (k0.curve == Curve::Stepped || k1.time <= k0.time) return {k0.a, k0.b, true};
    // Between 10 at time 0 and 30 at time 1, time 0.25 gives 10 + 20 * 0.25 = 15.
    const double f = (t - k0.time) / (k1.time - k0.time);
    return {k0.a + (k1.a - k0.a) * f, k0.b + (k1.b - k0.b) * f, true};
  }
  return {keys.back().a, keys.back().b, true};
}

Color8 colorAt(const std::vector<ColorKey>& keys, double t, Color8 setup) {
  if (keys.empty()) return setup;
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const ColorKey& k0 = keys[i];
    const ColorKey& k1 = keys[i + 1];
    if (t >= k1.time) continue;
    if (k0.curve == Curve::Stepped || k1.time <= k0.time) return k0.color;
    const double f = (t - k0.time) / (k1.time - k0.time);
    // The bytes are widened to int before subtracting, so falling channels work: 200 to 100 at a
    // quarter gives 175.
    auto lerp = [f](std::uint8_t p, std::uint8_t q) {
      return static_cast<std::uint8_t>(std::lround(p + (q - p) * f));
    };
    return {lerp(k0.color.r, k1.color.r), lerp(k0.color.g, k1.color.g),
            lerp(k0.color.b, k1.color.b), lerp(k0.color.a, k1.color.a)};
  }
  return keys.back().color;
}

// Names are never blended: the latest key at or before t wins, and the set-up name holds until the
// first key. A hiding key becomes "", which poseAt skips.
std::string attachmentAt(const std::vector<AttachKey>& keys, double t, const std::string& setup) {
  if (keys.empty()) return setup;
  std::string cur = setup;
  for (const AttachKey& k : keys) {
    // The small tolerance lets a key count as reached when rounding leaves t a hair below its
    // time.
    if (k.time > t + 1e-9) break;
    cur = k.name.value_or("");
  }
  return cur;
}

// Accepts a null skin, which is what findSkin gives for an unknown name, so poseAt can go on to
// the fallback. It compares the attachment's name, not its path.
const AttachmentDef* findAttachment(const SkinDef* skin, const std::string& slot,
                                    const std::string& name) {
  if (!skin) return nullptr;
  for (const auto& [s, list] : skin->slots) {
    if (s != slot) continue;
    for (const AttachmentDef& a : list)
      if (a.name == name) return &a;
  }
  return nullptr;
}

}  // namespace

// A null anim gives the set-up pose. The result points at attachments inside sk, so sk must
// outlive it unchanged; its bones have the same indices as sk.bones.
Pose poseAt(const SkeletonDef& sk, const std::string& skinName, const AnimationDef* anim,
            double t) {
  std::map<std::string, const BoneTimelines*> boneTl;
  std::map<std::string, const SlotTimelines*> slotTl;
  if (anim) {
    for (const auto& [n, tl] : anim->bones) boneTl[n] = &tl;
    for (const auto& [n, tl] : anim->slots) slotTl[n] = &tl;
  }
  Pose pose;
  std::map<std::string, std::size_t> boneIndex;
  for (const BoneDef& b : sk.bones) {
    double x = b.x, y = b.y, rot = b.rotation, sx = b.scaleX, sy = b.scaleY;
    if (auto it = boneTl.find(b.name); it != boneTl.end()) {
      if (Value v = valueAt(it->second->rotate, t); v.set) rot += v.a;
      if (Value v = valueAt(it->second->translate, t); v.set) x += v.a, y += v.b;
      if (Value v = valueAt(it->second->scale, t); v.set) sx *= v.a, sy *= v.b;
    }
    Affine world = localTransform(x, y, rot, sx, sy);
    // Only bones already handled are found here, so parents must come before their children in
    // sk.bones. A bone with no parent found is placed directly in skeleton space.
    if (auto p = boneIndex.find(b.parent); p != boneIndex.end())
      world = pose.bones[p->second] * world;
    boneIndex[b.name] = pose.bones.size();
    pose.bones.push_back(world);
  }
  const SkinDef* skin = sk.findSkin(skinName);
  const SkinDef* fallback = sk.findSkin("default");
  for (const SlotDef& s : sk.slots) {
    std::string name = s.attachment;
    Color8 color = s.color;
    if (auto it = slotTl.find(s.name); it != slotTl.end()) {
      name = attachmentAt(it->second->attachment, t, name);
      color = colorAt(it->second->rgba, t, color);
    }
    if (name.empty()) continue;
    const AttachmentDef* a = findAttachment(skin, s.name, name);
    if (!a) a = findAttachment(fallback, s.name, name);
    auto bi = boneIndex.find(s.bone);
    // A slot whose attachment or bone cannot be found is left out of the pose, with no error.
    if (!a || bi == boneIndex.end()) continue;
    const Affine world =
        pose.bones[bi->second] * localTransform(a->x, a->y, a->rotation, a->scaleX, a->scaleY);
    pose.draws.push_back({a, world, color});
  }
  return pose;
}

// With nothing visible the result keeps its starting values, so check empty() before using the
// numbers.
Bounds poseBounds(const Pose& p) {
  Bounds b;
  for (const PosedAttachment& d : p.draws) {
    if (d.color.a == 0) continue;
    const double hw = d.attachment->width / 2, hh = d.attachment->height / 2;
    // All four corners are needed, as after a rotation any of them may be the outermost.
    for (auto [u, v] : {std::pair{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}) {
      const Affine& m = d.world;
      b.add(m.a * u + m.b * v + m.x, m.c * u + m.d * v + m.y);
    }
  }
  return b;
}

Bounds setupBounds(const SkeletonDef& sk) {
  return poseBounds(poseAt(sk, "default", nullptr, 0));
}

}  // namespace skelgen
