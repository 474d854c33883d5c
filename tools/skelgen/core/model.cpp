/// @file model.cpp Look-ups over the generator's skeleton model.
#include "core/model.h"

#include <algorithm>

namespace skelgen {

namespace {
// Looks things up by name in the model's vectors and measures an animation's length from its keys.
// Each look-up scans its list and gives a pointer to the first match, or null. The pointer goes
// straight into the vector, so adding or removing items there may leave it dangling.
template <typename T>
const T* byName(const std::vector<T>& items, const std::string& name) {
  auto it = std::find_if(items.begin(), items.end(), [&](const T& t) { return t.name == name; });
  return it == items.end() ? nullptr : &*it;
}

// Takes the maximum instead of the last element, so the keys need no particular order.
template <typename Keys>
double lastTime(const Keys& keys, double acc) {
  for (const auto& k : keys) acc = std::max(acc, k.time);
  return acc;
}
}  // namespace

// An animation without keys lasts 0; keys ending at 0.5 and 1.2 give 1.2.
double AnimationDef::duration() const {
  double d = 0;
  for (const auto& [bone, tl] : bones) {
    d = lastTime(tl.rotate, d);
    d = lastTime(tl.translate, d);
    d = lastTime(tl.scale, d);
  }
  for (const auto& [slot, tl] : slots) {
    d = lastTime(tl.attachment, d);
    d = lastTime(tl.rgba, d);
  }
  return d;
}

const BoneDef* SkeletonDef::findBone(const std::string& name) const {
  return byName(bones, name);
}
const SlotDef* SkeletonDef::findSlot(const std::string& name) const {
  return byName(slots, name);
}
const SkinDef* SkeletonDef::findSkin(const std::string& name) const {
  return byName(skins, name);
}
const AnimationDef* SkeletonDef::findAnimation(const std::string& name) const {
  return byName(animations, name);
}
const RegionDef* AtlasDef::findRegion(const std::string& name) const {
  return byName(regions, name);
}

}  // namespace skelgen
