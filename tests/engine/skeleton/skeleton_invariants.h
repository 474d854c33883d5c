/// @file skeleton_invariants.h What every skeleton reader must hold what it keeps to, so that it
/// can be posed and drawn without reading out of bounds: every bone's parent comes before it,
/// every slot, skin entry, timeline and triangle names something that exists, and every mesh has
/// a uv pair per vertex. Shared by the readers' tests and fuzz targets.
#pragma once

#include <cstddef>
#include <string>

#include "eng/skeleton/skeleton_data.h"

namespace skeltest {

template <class V>
bool indexIn(int i, const V& v) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size();
}

inline bool meshSound(const eng::AttachmentData& a) {
  if (a.type != eng::AttachmentData::Type::Mesh) return true;
  if (a.vertices.size() % 2 != 0 || a.uvs.size() != a.vertices.size()) return false;
  if (a.triangles.size() % 3 != 0) return false;
  for (int t : a.triangles) {
    if (t < 0 || static_cast<std::size_t>(t) * 2 >= a.vertices.size()) return false;
  }
  return true;
}

inline bool timelineSound(const eng::SkeletonData& d, const eng::Timeline& tl) {
  const bool onSlot =
      tl.type == eng::Timeline::Type::Color || tl.type == eng::Timeline::Type::Attachment;
  if (!(onSlot ? indexIn(tl.index, d.slots()) : indexIn(tl.index, d.bones()))) return false;
  return tl.type != eng::Timeline::Type::Attachment || tl.names.size() == tl.frames.size();
}

/// "" when the data holds every rule, else the first rule broken.
inline std::string unsoundPart(const eng::SkeletonData& d) {
  for (std::size_t i = 0; i < d.bones().size(); ++i) {
    const int parent = d.bones()[i].parent;
    if (parent < -1 || parent >= static_cast<int>(i)) return "bone parent";
  }
  for (const eng::SlotData& slot : d.slots()) {
    if (!indexIn(slot.bone, d.bones())) return "slot bone";
  }
  for (const eng::SkinData& skin : d.skins()) {
    for (const auto& [slot, byName] : skin.attachments) {
      if (!indexIn(slot, d.slots())) return "skin slot";
      for (const auto& entry : byName) {
        if (!meshSound(entry.second)) return "mesh";
      }
    }
  }
  for (const eng::AnimationData& anim : d.animations()) {
    for (const eng::Timeline& tl : anim.timelines) {
      if (!timelineSound(d, tl)) return "timeline";
    }
  }
  return "";
}

}  // namespace skeltest
