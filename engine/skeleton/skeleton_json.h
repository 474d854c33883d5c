/// @file skeleton_json.h Reads skeleton JSON into SkeletonData. Names are resolved to indices
/// here, once, so posing and drawing never look a name up. Entries that name something
/// unknown, or are malformed, are skipped and counted; only an unusable file fails.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "eng/skeleton/skeleton_data.h"
#include "json_values.h"

namespace eng {

struct SkeletonJsonReader {
  /// nullptr (and one log line naming source) when the text is not a usable skeleton.
  static std::shared_ptr<SkeletonData> read(const std::string& text, std::shared_ptr<Atlas> atlas,
                                            float scale, const std::string& source);

  SkeletonJsonReader(SkeletonData& d, float s) : data(d), scale(s) {}

  SkeletonData& data;
  float scale;
  int skipped = 0;
  std::map<std::string, int> boneIndex;
  std::map<std::string, int> slotIndex;

  /// false when the root cannot be a skeleton (the reason goes to why).
  bool readRoot(const skel::Json& root, std::string& why);
  void readBones(const skel::Json& bones);
  void readSlots(const skel::Json& slots);
  void readSkins(const skel::Json& skins);
  void readSkin(const std::string& name, const skel::Json& slots);
  bool readAttachment(const std::string& name, const skel::Json& value, AttachmentData& out);
  bool readMesh(const skel::Json& value, AttachmentData& out);
  void readAnimations(const skel::Json& animations);
  void readAnimation(const std::string& name, const skel::Json& value);
  void readBoneTimelines(const skel::Json& bones, AnimationData& anim);
  void readSlotTimelines(const skel::Json& slots, AnimationData& anim);
  /// Reads one timeline's keys into tl (sorted by time); false when it holds none.
  bool readFrames(const skel::Json& keys, Timeline& tl);
  int lookup(const std::map<std::string, int>& index, const std::string& name) const;
};

}  // namespace eng
