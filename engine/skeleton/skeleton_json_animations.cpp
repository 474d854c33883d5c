// Animations: per bone "rotate", "translate" and "scale" keys, per slot "attachment" and
// "rgba" (or "color") keys. Other timelines are ignored.
#include <algorithm>
#include <numeric>

#include "skeleton_json.h"

namespace eng {

using skel::Json;

namespace {

// Fills the parts of f.v that the type uses. The defaults change nothing, 0 for turning and moving
// and 1 for scaling, so a key may leave a component out.
void readKeyValues(const Json& key, Timeline::Type type, float scale, Keyframe& f) {
  switch (type) {
    case Timeline::Type::Rotate:
      // "value" wins over "angle"; without either the key holds 0.
      f.v[0] = skel::readFloat(key, "value", skel::readFloat(key, "angle", 0));
      break;
    case Timeline::Type::Translate:
      f.v[0] = skel::readFloat(key, "x", 0) * scale;
      f.v[1] = skel::readFloat(key, "y", 0) * scale;
      break;
    case Timeline::Type::Scale:
      f.v[0] = skel::readFloat(key, "x", 1);
      f.v[1] = skel::readFloat(key, "y", 1);
      break;
    case Timeline::Type::Color: {
      const Color4B c = skel::readColor(key, "color");
      const std::uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
      // Bytes become fractions from 0 to 1: 51 is stored as 0.2.
      for (int i = 0; i < 4; ++i) f.v[i] = bytes[i] / 255.0f;
      break;
    }
    // These keys carry a name instead of numbers; readFrames collects it in a separate list.
    case Timeline::Type::Attachment:
      break;
  }
}

}  // namespace

void SkeletonJsonReader::readAnimations(const Json& animations) {
  for (const auto& [name, value] : animations.items()) {
    if (value.is_object())
      readAnimation(name, value);
    else
      ++skipped;
  }
}

void SkeletonJsonReader::readAnimation(const std::string& name, const Json& value) {
  AnimationData anim;
  anim.name = name;
  if (const Json* bones = skel::readObject(value, "bones")) readBoneTimelines(*bones, anim);
  if (const Json* slots = skel::readObject(value, "slots")) readSlotTimelines(*slots, anim);
  finishAnimation(anim, data.bones_.size(), data.slots_.size());
  // Added even when no timeline was usable, so an empty animation is still in the list.
  data.animations_.push_back(std::move(anim));
}

void SkeletonJsonReader::readBoneTimelines(const Json& bones, AnimationData& anim) {
  static constexpr std::pair<const char*, Timeline::Type> kinds[] = {
      {"rotate", Timeline::Type::Rotate},
      {"translate", Timeline::Type::Translate},
      {"scale", Timeline::Type::Scale}};
  for (const auto& [boneName, timelines] : bones.items()) {
    const int bone = lookup(boneIndex, boneName);
    // An unknown bone counts once, however many timelines are listed under it.
    if (bone < 0 || !timelines.is_object()) {
      ++skipped;
      continue;
    }
    for (const auto& [key, type] : kinds) {
      Timeline tl;
      tl.type = type;
      tl.index = bone;
      const Json* keys = skel::readArray(timelines, key);
      // A kind the bone does not have is normal and is not counted; one without a usable key is
      // dropped, so a stored timeline has at least one frame when it gets here.
      if (keys && readFrames(*keys, tl)) anim.timelines.push_back(std::move(tl));
    }
  }
}

void SkeletonJsonReader::readSlotTimelines(const Json& slots, AnimationData& anim) {
  for (const auto& [slotName, timelines] : slots.items()) {
    const int slot = lookup(slotIndex, slotName);
    if (slot < 0 || !timelines.is_object()) {
      ++skipped;
      continue;
    }
    const Json* colors = skel::readArray(timelines, "rgba");
    // "color" is looked at only when there is no "rgba" array; the two are not merged.
    if (!colors) colors = skel::readArray(timelines, "color");
    const std::pair<const Json*, Timeline::Type> kinds[] = {
        {skel::readArray(timelines, "attachment"), Timeline::Type::Attachment},
        {colors, Timeline::Type::Color}};
    for (const auto& [keys, type] : kinds) {
      Timeline tl;
      tl.type = type;
      tl.index = slot;
      if (keys && readFrames(*keys, tl)) anim.timelines.push_back(std::move(tl));
    }
  }
}

// Gathers the keys in file order, then moves them into tl through a sorted list of indices. Frames
// and names follow the same list, so in an attachment timeline names[i] belongs to frames[i].
bool SkeletonJsonReader::readFrames(const Json& keys, Timeline& tl) {
  std::vector<Keyframe> frames;
  std::vector<std::string> names;
  for (const Json& key : keys) {
    if (!key.is_object()) {
      ++skipped;
      continue;
    }
    Keyframe f;
    f.time = std::clamp(skel::readFloat(key, "time", 0), 0.0f, skel::kMaxTime);
    const std::string* curve = skel::readString(key, "curve");
    f.stepped = curve && *curve == "stepped";
    readKeyValues(key, tl.type, scale, f);
    frames.push_back(f);
    // A key without a name still adds an empty string; leaving it out would shift the later names
    // onto the wrong keys.
    if (tl.type == Timeline::Type::Attachment) {
      const std::string* name = skel::readString(key, "name");
      names.push_back(name ? *name : std::string());
    }
  }
  if (frames.empty()) return false;
  // Sampling needs keys in time order; a file listing them out of order is sorted, not refused.
  std::vector<std::size_t> order(frames.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable, so keys with equal times keep their file order: times 0.5, 0, 0.5 give the order 1, 0,
  // 2.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return frames[a].time < frames[b].time; });
  tl.frames.reserve(frames.size());
  for (std::size_t i : order) {
    tl.frames.push_back(frames[i]);
    // names is empty for the other types. Each index comes up once, so its string can be moved
    // out.
    if (!names.empty()) tl.names.push_back(std::move(names[i]));
  }
  return true;
}

}  // namespace eng
