/*
 * Loads a skeleton's data and answers lookups in it by name. Loading by file name gets the atlas
 * first, then reads the JSON text, and prefers the binary form beside it when that form decodes
 * against the hashes of both texts and the scale; otherwise the JSON is parsed. finishAnimation
 * works out the values that follow from an animation's keys, and must run after its timelines are
 * filled. Lookups hand out pointers into the data's own containers, so they are good only while
 * the data lives.
 */
#include "eng/skeleton/skeleton_data.h"

#include <algorithm>

#include "eng/content_hash.h"
#include "eng/engine.h"
#include "eng/log.h"
#include "eng/skeleton/skeleton_binary.h"
#include "pose.h"
#include "skeleton_json.h"

namespace eng {

namespace {

template <typename T>
int indexByName(const std::vector<T>& items, const std::string& name) {
  // A linear search where the first of several equal names wins.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

void finishAnimation(AnimationData& anim, std::size_t bones, std::size_t slots) {
  anim.duration = 0;
  anim.channelsUnique = true;
  // One flag per bone and timeline type, then per slot and type.
  constexpr std::size_t kTypes = 5;
  // With 10 bones and 4 slots this makes (10 + 4) * 5 = 70 flags. A new timeline type needs kTypes
  // raised, or its flag would fall into the next bone's or slot's group.
  std::vector<bool> seen((bones + slots) * kTypes, false);
  for (Timeline& tl : anim.timelines) {
    // Keys are sorted by time, so the last one ends the timeline; the longest timeline sets the
    // duration.
    if (!tl.frames.empty()) anim.duration = std::max(anim.duration, tl.frames.back().time);
    if (tl.type == Timeline::Type::Color) {
      // Converted once here, so a key that holds can show its stored colour without converting at
      // each pose.
      for (Keyframe& f : tl.frames) f.color = skel::toColor(f.v);
    }
    const bool onSlot = tl.type == Timeline::Type::Color || tl.type == Timeline::Type::Attachment;
    const std::size_t count = onSlot ? slots : bones;
    if (tl.index < 0 || static_cast<std::size_t>(tl.index) >= count) continue;  // never applied
    // With 10 bones, slot 2 starts at (10 + 2) * 5 = 60, and the type's value is added to that.
    const std::size_t at = ((onSlot ? bones : 0) + static_cast<std::size_t>(tl.index)) * kTypes +
                           static_cast<std::size_t>(tl.type);
    // A second timeline on the same channel clears the flag. SkeletonAnimation::apply then starts
    // each new pose from the set-up values instead of setting channels outright.
    if (seen[at]) anim.channelsUnique = false;
    seen[at] = true;
  }
}

const AttachmentData* SkinData::find(int slot, const std::string& attachment) const {
  const auto bySlot = attachments.find(slot);
  if (bySlot == attachments.end()) return nullptr;
  const auto it = bySlot->second.find(attachment);
  return it == bySlot->second.end() ? nullptr : &it->second;
}

std::shared_ptr<SkeletonData> SkeletonData::parse(const std::string& json,
                                                  std::shared_ptr<Atlas> atlas, float scale) {
  return SkeletonJsonReader::read(json, std::move(atlas), scale, "");
}

std::shared_ptr<SkeletonData> SkeletonData::load(const std::string& jsonName,
                                                 const std::string& atlasName, float scale) {
  Engine* engine = Engine::current();
  if (!engine) {
    log("skeleton", jsonName + ": no engine to read files with");
    return nullptr;
  }
  // A null atlas is passed on as it is; the overload below turns it into a null result.
  return load(jsonName, Atlas::load(atlasName, engine->files(), &engine->textures()), scale);
}

std::shared_ptr<SkeletonData> SkeletonData::load(const std::string& jsonName,
                                                 std::shared_ptr<Atlas> atlas, float scale) {
  Engine* engine = Engine::current();
  if (!engine) {
    log("skeleton", jsonName + ": no engine to read files with");
    return nullptr;
  }
  if (!atlas) return nullptr;  // Atlas::load said why
  // Read even when a binary form exists, since the hash of this text is what shows whether that
  // form still matches.
  const std::string text = engine->files().getStringFromFile(jsonName);
  if (text.empty()) {
    log("skeleton", jsonName + " is missing or empty");
    return nullptr;
  }
  const std::string binary = engine->files().getStringFromFile(skeletonBinaryName(jsonName));
  if (!binary.empty()) {
    const SkeletonSources sources{contentHash(text), atlas->textHash(), scale};
    // The atlas is copied here, not moved, because the JSON reader below still needs it if the
    // form is refused.
    if (auto data = decodeSkeletonBinary(binary, sources, atlas, jsonName)) return data;
  }
  return SkeletonJsonReader::read(text, std::move(atlas), scale, jsonName);
}

const SkinData* SkeletonData::findSkin(const std::string& name) const {
  const int i = indexByName(skins_, name);
  return i < 0 ? nullptr : &skins_[static_cast<std::size_t>(i)];
}

const SkinData* SkeletonData::defaultSkin() const {
  return findSkin("default");
}

const AnimationData* SkeletonData::findAnimation(const std::string& name) const {
  const int i = indexByName(animations_, name);
  return i < 0 ? nullptr : &animations_[static_cast<std::size_t>(i)];
}

int SkeletonData::findBone(const std::string& name) const {
  return indexByName(bones_, name);
}

int SkeletonData::findSlot(const std::string& name) const {
  return indexByName(slots_, name);
}

}  // namespace eng
