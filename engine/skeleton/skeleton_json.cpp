/*
 * Builds a SkeletonData from JSON text, turning the names that entries use for each other into
 * indices. read parses the text and hands the root to readRoot, which takes the sections in
 * dependency order: bones fill boneIndex, slots look their bone up there and fill slotIndex, and
 * skins and animations come after both. A bad entry adds to skipped and reading goes on, while a
 * reason left in why makes read return nullptr.
 */
#include "skeleton_json.h"

#include <exception>

#include "eng/log.h"

namespace eng {

using skel::Json;

std::shared_ptr<SkeletonData> SkeletonJsonReader::read(const std::string& text,
                                                       std::shared_ptr<Atlas> atlas, float scale,
                                                       const std::string& source) {
  const std::string label = source.empty() ? std::string("skeleton text") : source;
  auto data = std::make_shared<SkeletonData>();
  data->atlas_ = std::move(atlas);
  data->source_ = source;
  // A zero, negative, NaN or too large scale falls back to 1, so it can neither mirror the
  // skeleton nor shrink it to nothing.
  SkeletonJsonReader reader(*data, scale > 0 && scale < skel::kMaxValue ? scale : 1.0f);
  std::string why;
  try {
    // With exceptions switched off, bad syntax comes back as a discarded value; the catch below is
    // for what is thrown while the entries are read.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded())
      why = "is not valid JSON";
    else
      reader.readRoot(root, why);
  } catch (const std::exception& e) {
    why = std::string("could not be read (") + e.what() + ")";
  }
  if (!why.empty()) {
    log("skeleton", label + " " + why);
    return nullptr;
  }
  if (reader.skipped > 0)
    log("skeleton",
        label + ": skipped " + std::to_string(reader.skipped) + " unknown or malformed entries");
  return data;
}

bool SkeletonJsonReader::readRoot(const Json& root, std::string& why) {
  const Json* bones = skel::readArray(root, "bones");
  if (!bones) {
    why = "has no bone list";
    return false;
  }
  readBones(*bones);
  if (data.bones_.empty()) {
    why = "has no usable bone";
    return false;
  }
  if (const Json* info = skel::readObject(root, "skeleton")) {
    data.width_ = skel::readFloat(*info, "width", 0) * scale;
    data.height_ = skel::readFloat(*info, "height", 0) * scale;
  }
  if (const Json* slots = skel::readArray(root, "slots")) readSlots(*slots);
  if (const auto it = root.find("skins"); it != root.end()) readSkins(*it);
  if (const Json* anims = skel::readObject(root, "animations")) readAnimations(*anims);
  return true;
}

int SkeletonJsonReader::lookup(const std::map<std::string, int>& index,
                               const std::string& name) const {
  const auto it = index.find(name);
  return it == index.end() ? -1 : it->second;
}

void SkeletonJsonReader::readBones(const Json& bones) {
  for (const Json& b : bones) {
    const std::string* name = skel::readString(b, "name");
    if (!name) {
      ++skipped;
      continue;
    }
    BoneData bone;
    bone.name = *name;
    // Parents must come first; an unknown (or later, or own) parent makes the bone a root,
    // which also rules out cycles.
    if (const std::string* parent = skel::readString(b, "parent")) {
      bone.parent = lookup(boneIndex, *parent);
      if (bone.parent < 0) ++skipped;
    }
    // Lengths and offsets are scaled, angles and factors are not: at scale 0.5 an x of 40 becomes
    // 20, while a rotation of 40 stays 40.
    bone.length = skel::readFloat(b, "length", 0) * scale;
    bone.x = skel::readFloat(b, "x", 0) * scale;
    bone.y = skel::readFloat(b, "y", 0) * scale;
    bone.rotation = skel::readFloat(b, "rotation", 0);
    bone.scaleX = skel::readFloat(b, "scaleX", 1);
    bone.scaleY = skel::readFloat(b, "scaleY", 1);
    bone.shearX = skel::readFloat(b, "shearX", 0);
    bone.shearY = skel::readFloat(b, "shearY", 0);
    // The index is the size before the push, so this must come first. For a repeated name emplace
    // keeps the first entry: the later bone is stored too, but lookup finds the earlier one.
    boneIndex.emplace(bone.name, static_cast<int>(data.bones_.size()));
    data.bones_.push_back(std::move(bone));
  }
}

void SkeletonJsonReader::readSlots(const Json& slots) {
  for (const Json& s : slots) {
    const std::string* name = skel::readString(s, "name");
    const std::string* boneName = skel::readString(s, "bone");
    const int bone = boneName ? lookup(boneIndex, *boneName) : -1;
    // A slot without a known bone is dropped, so each stored slot has a valid bone index, which
    // draw uses without checking.
    if (!name || bone < 0) {
      ++skipped;
      continue;
    }
    SlotData slot;
    slot.name = *name;
    slot.bone = bone;
    slot.color = skel::readColor(s, "color");
    if (const std::string* att = skel::readString(s, "attachment")) slot.attachment = *att;
    const std::string* blend = skel::readString(s, "blend");
    // Any other blend name, or none, draws as Normal and is not counted as skipped.
    slot.blend = blend && *blend == "additive" ? BlendMode::Additive : BlendMode::Normal;
    slotIndex.emplace(slot.name, static_cast<int>(data.slots_.size()));
    data.slots_.push_back(std::move(slot));
  }
}

}  // namespace eng
