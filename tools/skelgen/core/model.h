/// @file model.h The generator's in-memory picture of skeletons and atlases, exactly what the
/// writer turns into skeleton JSON, atlas text and page pictures. Units are design units,
/// angles degrees counter-clockwise, y up (as the runtime reads them).
#pragma once

#include <cairo.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/color.h"

namespace skelgen {

/// Draws one atlas region in units, origin at the region's centre, y down (Cairo's way).
using Painter = std::function<void(cairo_t*)>;

struct RegionDef {
  std::string name;  // atlas region name, "zombie/torso"
  double w = 0, h = 0;
  Painter paint;
};

struct BoneDef {
  std::string name, parent;  // parent "" for the root
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct AttachmentDef {
  std::string name, path;  // path = atlas region
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
};

struct SlotDef {
  std::string name, bone, attachment;  // attachment "" = none in the set-up pose
  Color8 color;
};

struct SkinDef {
  std::string name;
  /// slot -> its attachments, in slot order.
  std::vector<std::pair<std::string, std::vector<AttachmentDef>>> slots;
};

enum class Curve { Linear, Stepped };

/// A rotate (a), translate or scale (a, b) key.
struct ValueKey {
  double time = 0, a = 0, b = 0;
  Curve curve = Curve::Linear;
};

struct ColorKey {
  double time = 0;
  Color8 color;
  Curve curve = Curve::Linear;
};

struct AttachKey {
  double time = 0;
  std::optional<std::string> name;  // nullopt hides the slot
};

struct BoneTimelines {
  std::vector<ValueKey> rotate, translate, scale;
};

struct SlotTimelines {
  std::vector<AttachKey> attachment;
  std::vector<ColorKey> rgba;
};

struct AnimationDef {
  std::string name;
  std::vector<std::pair<std::string, BoneTimelines>> bones;
  std::vector<std::pair<std::string, SlotTimelines>> slots;
  /// Time of the last key, as the runtime measures it.
  double duration() const;
};

struct SkeletonDef {
  std::string file;  // stem: "zombie" -> spine/zombie.json
  double width = 0, height = 0;
  std::vector<BoneDef> bones;
  std::vector<SlotDef> slots;
  std::vector<SkinDef> skins;
  std::vector<AnimationDef> animations;

  const BoneDef* findBone(const std::string& name) const;
  const SlotDef* findSlot(const std::string& name) const;
  const SkinDef* findSkin(const std::string& name) const;
  const AnimationDef* findAnimation(const std::string& name) const;
};

/// One atlas with its single page and the skeletons drawn from it.
struct AtlasDef {
  std::string file;      // stem: "group_zombies" -> spine/group_zombies.atlas + .png
  double density = 2.0;  // page pixels per design unit
  std::vector<RegionDef> regions;
  std::vector<SkeletonDef> skeletons;

  const RegionDef* findRegion(const std::string& name) const;
};

}  // namespace skelgen
