// Any bytes as a skeleton and its atlas (the atlas text, a zero byte, then the skeleton JSON;
// without a zero byte everything is JSON and the atlas is empty). The reader never reads or
// writes out of bounds, and what it keeps can be posed: every bone's parent comes before it,
// every slot, skin entry, timeline and triangle names something that exists, and every mesh
// has a uv pair per vertex.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "eng/log.h"
#include "eng/skeleton/skeleton_data.h"
#include "pose.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

template <class V>
bool indexIn(int i, const V& v) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size();
}

void checkAttachment(const eng::AttachmentData& a) {
  if (a.type != eng::AttachmentData::Type::Mesh) return;
  require(a.vertices.size() % 2 == 0 && a.uvs.size() == a.vertices.size());
  require(a.triangles.size() % 3 == 0);
  for (int t : a.triangles) require(t >= 0 && static_cast<std::size_t>(t) * 2 < a.vertices.size());
}

void checkAnimation(const eng::SkeletonData& d, const eng::AnimationData& anim) {
  for (const eng::Timeline& tl : anim.timelines) {
    const bool onSlot =
        tl.type == eng::Timeline::Type::Color || tl.type == eng::Timeline::Type::Attachment;
    require(onSlot ? indexIn(tl.index, d.slots()) : indexIn(tl.index, d.bones()));
    if (tl.type == eng::Timeline::Type::Attachment) require(tl.names.size() == tl.frames.size());
    for (float t : {-1.0f, 0.0f, anim.duration / 2, anim.duration, anim.duration + 1}) {
      float v[4];
      eng::skel::sample(tl, t, v);
      const int key = eng::skel::keyAt(tl, t);
      require(key >= -1 && (key == -1 || indexIn(key, tl.frames)));
    }
  }
}

void check(const eng::SkeletonData& d) {
  for (std::size_t i = 0; i < d.bones().size(); ++i) {
    const int parent = d.bones()[i].parent;
    require(parent == -1 || (parent >= 0 && static_cast<std::size_t>(parent) < i));
  }
  for (const eng::SlotData& slot : d.slots()) require(indexIn(slot.bone, d.bones()));
  for (const eng::SkinData& skin : d.skins()) {
    for (const auto& [slot, byName] : skin.attachments) {
      require(indexIn(slot, d.slots()));
      for (const auto& entry : byName) checkAttachment(entry.second);
    }
  }
  for (const eng::AnimationData& anim : d.animations()) checkAnimation(d, anim);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::setLogToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\0');
  const std::string atlasText = cut == std::string::npos ? "" : input.substr(0, cut);
  const std::string json = cut == std::string::npos ? input : input.substr(cut + 1);
  const auto atlas = eng::Atlas::parse(atlasText, "spine/");
  for (float scale : {1.0f, 0.5f}) {
    const auto skeleton = eng::SkeletonData::parse(json, atlas, scale);
    if (skeleton) check(*skeleton);
  }
  return 0;
}
