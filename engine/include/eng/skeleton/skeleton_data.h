/// @file skeleton_data.h Parsed skeleton data: bones, slots, skins with region and mesh
/// attachments, and animations. Read from the widely exported skeleton JSON format (the subset
/// described in docs/skeleton-format.md). Immutable once loaded; shared by every node that
/// shows it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eng/skeleton/atlas.h"
#include "eng/types.h"

namespace eng {

struct BoneData {
  std::string name;
  int parent = -1;
  float length = 0;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color4B color{255, 255, 255, 255};
  std::string attachment;  // set-up attachment name, "" = none
  BlendMode blend = BlendMode::Normal;
};

struct AttachmentData {
  enum class Type { Region, Mesh } type = Type::Region;
  std::string name;
  std::string path;  // atlas region name
  const AtlasRegion* region = nullptr;
  // Region: placement relative to the bone.
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
  Color4B color{255, 255, 255, 255};
  // Mesh (unweighted): local vertex positions, region uvs 0..1, triangles.
  std::vector<float> vertices;  // x0, y0, x1, y1, ...
  std::vector<float> uvs;
  std::vector<int> triangles;
};

struct SkinData {
  std::string name;
  /// slot index -> attachment name -> attachment
  std::map<int, std::map<std::string, AttachmentData>> attachments;
  const AttachmentData* find(int slot, const std::string& name) const;
};

/// One keyed value curve. Curves are linear or stepped.
struct Keyframe {
  float time = 0;
  float v[4] = {0, 0, 0, 0};  // rotate: v0; translate/scale: v0, v1; rgba: 0..1 each
  bool stepped = false;
  Color4B color;  // colour timelines: v as a colour, what the key shows where it holds still
};

struct Timeline {
  enum class Type { Rotate, Translate, Scale, Color, Attachment } type = Type::Rotate;
  int index = 0;  // bone or slot
  std::vector<Keyframe> frames;
  std::vector<std::string> names;  // attachment timeline: one per frame ("" = none)
};

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<Timeline> timelines;
  /// At most one timeline of each type per bone and per slot (what the JSON reader makes).
  /// Then a pose can write every keyed channel outright and leave the others at their set-up
  /// values; otherwise timelines add up and every pose starts again from the set-up pose.
  bool channelsUnique = true;
};

/// Works out what AnimationData keeps beside its timelines (the duration, the key colours,
/// channelsUnique) once the timelines are read.
void finishAnimation(AnimationData& anim, std::size_t bones, std::size_t slots);

class SkeletonData {
 public:
  /// Parses JSON text against an atlas at a scale. nullptr (and a log line) on bad input.
  static std::shared_ptr<SkeletonData> parse(const std::string& json, std::shared_ptr<Atlas> atlas,
                                             float scale);
  /// Reads the skeleton and atlas assets; nullptr when either is missing or unreadable. The
  /// binary form beside the JSON file is read in its place when it was made from these very
  /// files at this scale (skeleton_binary.h); anything else about it is passed over in silence.
  static std::shared_ptr<SkeletonData> load(const std::string& jsonName,
                                            const std::string& atlasName, float scale);
  /// The same with an atlas already loaded (Atlas::load), shared by the skeletons drawn from it.
  static std::shared_ptr<SkeletonData> load(const std::string& jsonName,
                                            std::shared_ptr<Atlas> atlas, float scale);

  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  const std::vector<SkinData>& skins() const { return skins_; }
  const std::vector<AnimationData>& animations() const { return animations_; }
  const SkinData* findSkin(const std::string& name) const;
  const SkinData* defaultSkin() const;
  const AnimationData* findAnimation(const std::string& name) const;
  int findBone(const std::string& name) const;
  int findSlot(const std::string& name) const;
  const std::shared_ptr<Atlas>& atlas() const { return atlas_; }
  float width() const { return width_; }
  float height() const { return height_; }
  /// Where it came from, for logs and draw records.
  const std::string& sourceName() const { return source_; }

 private:
  friend struct SkeletonJsonReader;
  friend struct SkeletonBinaryReader;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<SkinData> skins_;
  std::vector<AnimationData> animations_;
  std::shared_ptr<Atlas> atlas_;
  float width_ = 0, height_ = 0;
  std::string source_;
};

}  // namespace eng
