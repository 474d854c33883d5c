/// @file anim.cpp Animation key helpers.
#include "core/anim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skelgen {

namespace {

// Writes keys into the timelines of one animation, which are found by bone or slot name and
// created on first use. The public methods turn their arguments into keys and merge them in by
// time, then return the builder so that calls chain. wave feeds sample, and fadeAll goes through
// alpha to rgba, which replaces a slot's colour keys instead of merging. endAt belongs after the
// other calls, because it extends just the timelines that exist when it runs.
template <typename Tl>
Tl& findOrAdd(std::vector<std::pair<std::string, Tl>>& list, const std::string& name) {
  for (auto& [n, tl] : list)
    if (n == name) return tl;
  // Adding an entry can move the others, so a reference returned earlier for another name must not
  // be used after this.
  list.emplace_back(name, Tl{});
  return list.back().second;
}

/// Inserts keys in time order; a key at an existing time replaces it.
template <typename Key>
void merge(std::vector<Key>& into, const std::vector<Key>& keys) {
  for (const Key& k : keys) {
    // Computed times can differ in the last digits, so times closer than 1e-9 count as the same
    // key.
    auto it = std::find_if(into.begin(), into.end(),
                           [&](const Key& o) { return std::abs(o.time - k.time) < 1e-9; });
    if (it != into.end()) {
      *it = k;
      continue;
    }
    // The search needs `into` sorted by time, which inserting here preserves whatever the order of
    // `keys`: 0.5 merged into 0 and 1 gives 0, 0.5, 1.
    into.insert(std::upper_bound(into.begin(), into.end(), k,
                                 [](const Key& a, const Key& b) { return a.time < b.time; }),
                k);
  }
}

template <typename Key>
void holdTo(std::vector<Key>& keys, double t) {
  // An empty timeline has no value to hold and stays empty; one that already reaches t is not cut
  // short.
  if (keys.empty() || keys.back().time >= t - 1e-9) return;
  Key k = keys.back();
  k.time = t;
  keys.push_back(k);
}

std::vector<ValueKey>& channel(BoneTimelines& tl, Channel ch) {
  switch (ch) {
    case Channel::Rotate:
      return tl.rotate;
    case Channel::Translate:
      return tl.translate;
    case Channel::Scale:
      break;
  }
  return tl.scale;
}

std::vector<ValueKey> xyKeys(const std::vector<XY>& keys) {
  std::vector<ValueKey> out;
  for (const XY& k : keys) out.push_back({k.t, k.x, k.y, Curve::Linear});
  return out;
}

}  // namespace

BoneTimelines& AnimBuilder::boneTl(const std::string& bone) {
  return findOrAdd(def().bones, bone);
}
SlotTimelines& AnimBuilder::slotTl(const std::string& slot) {
  return findOrAdd(def().slots, slot);
}

AnimBuilder& AnimBuilder::rotate(const std::string& bone,
                                 const std::vector<std::pair<double, double>>& keys) {
  std::vector<ValueKey> v;
  for (auto [t, a] : keys) v.push_back({t, a, 0, Curve::Linear});
  merge(boneTl(bone).rotate, v);
  return *this;
}

AnimBuilder& AnimBuilder::steppedRotate(const std::string& bone,
                                        const std::vector<std::pair<double, double>>& keys) {
  std::vector<ValueKey> v;
  for (auto [t, a] : keys) v.push_back({t, a, 0, Curve::Stepped});
  merge(boneTl(bone).rotate, v);
  return *this;
}

AnimBuilder& AnimBuilder::translate(const std::string& bone, const std::vector<XY>& keys) {
  merge(boneTl(bone).translate, xyKeys(keys));
  return *this;
}

AnimBuilder& AnimBuilder::scale(const std::string& bone, const std::vector<XY>& keys) {
  merge(boneTl(bone).scale, xyKeys(keys));
  return *this;
}

AnimBuilder& AnimBuilder::rgba(const std::string& slot,
                               const std::vector<std::pair<double, Color8>>& keys) {
  std::vector<ColorKey> v;
  for (auto [t, c] : keys) v.push_back({t, c, Curve::Linear});
  SlotTimelines& tl = slotTl(slot);
  // Without this, keys of an earlier fade at other times would survive between the new ones.
  tl.rgba.clear();
  merge(tl.rgba, v);
  return *this;
}

AnimBuilder& AnimBuilder::alpha(const std::string& slot,
                                const std::vector<std::pair<double, double>>& keys) {
  const SlotDef* s = sk_->findSlot(slot);
  // A slot that does not exist yet is treated as white, so a tint set later is not picked up by
  // these keys.
  const Color8 tint = s ? s->color : kWhite;
  std::vector<std::pair<double, Color8>> v;
  // Opacity is relative to the tint's own: a = 0.5 on a tint with alpha 128 passes on 0.5 * 128 /
  // 255, about 0.25.
  for (auto [t, a] : keys) v.emplace_back(t, withAlpha(tint, a * tint.a / 255.0));
  return rgba(slot, v);
}

AnimBuilder& AnimBuilder::attach(const std::string& slot,
                                 const std::vector<std::pair<double, const char*>>& keys) {
  std::vector<AttachKey> v;
  for (auto [t, n] : keys)
    v.push_back({t, n ? std::optional<std::string>(n) : std::optional<std::string>()});
  merge(slotTl(slot).attachment, v);
  return *this;
}

AnimBuilder& AnimBuilder::sample(const std::string& bone, Channel ch, double t0, double t1, int n,
                                 const std::function<std::pair<double, double>(double)>& fn) {
  std::vector<ValueKey> v;
  for (int i = 0; i <= n; ++i) {
    // n divides, so it must be at least 1. From 0 to 1 with n = 4 the keys fall at 0, 0.25, 0.5,
    // 0.75 and 1.
    const double t = t0 + (t1 - t0) * i / n;
    auto [a, b] = fn(t);
    v.push_back({t, a, b, Curve::Linear});
  }
  merge(channel(boneTl(bone), ch), v);
  return *this;
}

AnimBuilder& AnimBuilder::wave(const std::string& bone, Channel ch, double duration, double period,
                               double amp, double phase, double base, int axis) {
  // A duration of 1 with a period of 0.5 gives 16 steps, so 17 keys. The minimum of 2 keeps a
  // middle key when the duration is a small part of the period.
  const int n = std::max(2, static_cast<int>(std::lround(8.0 * duration / period)));
  // The axis that does not wave gets its neutral value, not `base`. As `base` defaults to 0, a
  // scale wave around normal size has to pass 1.
  const double rest = ch == Channel::Scale ? 1.0 : 0.0;
  return sample(bone, ch, 0, duration, n, [=](double t) {
    const double v = base + amp * std::sin(2 * std::numbers::pi * (t / period + phase));
    if (ch == Channel::Rotate) return std::pair{v, 0.0};
    return axis == 0 ? std::pair{v, rest} : std::pair{rest, v};
  });
}

AnimBuilder& AnimBuilder::fadeAll(double t0, double t1, double from, double to,
                                  const std::vector<std::string>& except) {
  for (const SlotDef& s : sk_->slots) {
    if (std::find(except.begin(), except.end(), s.name) != except.end()) continue;
    // This drops colour keys the slot already had in the animation, so a slot's own fade has to be
    // written after fadeAll or be listed in `except`.
    alpha(s.name, {{t0, from}, {t1, to}});
  }
  return *this;
}

AnimBuilder& AnimBuilder::endAt(double t) {
  for (auto& [n, tl] : def().bones) {
    holdTo(tl.rotate, t);
    holdTo(tl.translate, t);
    holdTo(tl.scale, t);
  }
  for (auto& [n, tl] : def().slots) {
    holdTo(tl.attachment, t);
    holdTo(tl.rgba, t);
  }
  // With no keys to extend, the loops above add nothing; two zero offsets on the first bone then
  // carry the length without moving it. This needs a skeleton with at least one bone.
  if (def().duration() < t - 1e-9) translate(sk_->bones.front().name, {{0, 0, 0}, {t, 0, 0}});
  return *this;
}

}  // namespace skelgen
