// Writing the skeletons' binary form: every field the JSON reader keeps, in the order of
// SkeletonData's members. What follows from the rest (key colours, durations, region pointers)
// is worked out again by the reader.
#include <cstring>

#include "eng/skeleton/skeleton_binary.h"
#include "skeleton_binary_layout.h"

namespace eng {

namespace {

// Collects the form in a string, with u8 as the base of the wider numbers. Shifting puts the
// lowest byte first whatever the host's byte order: 513 goes out as 01 02 00 00.
class Writer {
 public:
  void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void u64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  // Negative numbers keep their two's complement bits: -1 is written as FF FF FF FF, and i32 on
  // the reading side turns it back.
  void i32(int v) { u32(static_cast<std::uint32_t>(v)); }
  void f32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    u32(bits);
  }
  void count(std::size_t n) { u32(static_cast<std::uint32_t>(n)); }
  void str(const std::string& s) {
    count(s.size());
    out_ += s;
  }
  void color(Color4B c) {
    for (std::uint8_t b : {c.r, c.g, c.b, c.a}) u8(b);
  }
  void floats(const std::vector<float>& v) {
    count(v.size());
    for (float f : v) f32(f);
  }
  // Moves the string out, so this is the last call to make on a writer.
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

// The field order here and in the functions below must match the reader's exactly, as nothing in
// the bytes names a field. Change both sides together and raise kVersion.
void writeBones(Writer& w, const std::vector<BoneData>& bones) {
  w.count(bones.size());
  for (const BoneData& b : bones) {
    w.str(b.name);
    w.i32(b.parent);
    for (float f : {b.length, b.x, b.y, b.rotation, b.scaleX, b.scaleY, b.shearX, b.shearY})
      w.f32(f);
  }
}

void writeSlots(Writer& w, const std::vector<SlotData>& slots) {
  w.count(slots.size());
  for (const SlotData& s : slots) {
    w.str(s.name);
    w.i32(s.bone);
    w.color(s.color);
    w.str(s.attachment);
    w.u8(static_cast<std::uint8_t>(s.blend));
  }
}

void writeAttachment(Writer& w, const AttachmentData& a) {
  w.str(a.name);
  w.u8(static_cast<std::uint8_t>(a.type));
  w.str(a.path);
  for (float f : {a.x, a.y, a.rotation, a.scaleX, a.scaleY, a.width, a.height}) w.f32(f);
  w.color(a.color);
  w.floats(a.vertices);
  w.floats(a.uvs);
  w.count(a.triangles.size());
  for (int t : a.triangles) w.i32(t);
}

void writeSkins(Writer& w, const std::vector<SkinData>& skins) {
  w.count(skins.size());
  for (const SkinData& skin : skins) {
    w.str(skin.name);
    w.count(skin.attachments.size());
    for (const auto& [slot, byName] : skin.attachments) {
      w.i32(slot);
      w.count(byName.size());
      // The map's key is not written: the reader takes it from the attachment's own name, so the
      // two must agree. The reader also demands slots and names in strictly rising order, which
      // comes from walking the maps in theirs.
      for (const auto& entry : byName) writeAttachment(w, entry.second);
    }
  }
}

void writeAnimations(Writer& w, const std::vector<AnimationData>& animations) {
  w.count(animations.size());
  for (const AnimationData& anim : animations) {
    w.str(anim.name);
    w.count(anim.timelines.size());
    for (const Timeline& tl : anim.timelines) {
      w.u8(static_cast<std::uint8_t>(tl.type));
      w.i32(tl.index);
      w.count(tl.frames.size());
      for (const Keyframe& f : tl.frames) {
        w.f32(f.time);
        for (float v : f.v) w.f32(v);
        w.u8(f.stepped ? 1 : 0);
      }
      // Written for every type, even when it is 0, because the reader expects this count after the
      // keys of each timeline.
      w.count(tl.names.size());
      for (const std::string& name : tl.names) w.str(name);
    }
  }
}

}  // namespace

// "hero.json" becomes "hero.skb", and a name without that ending just gains the suffix. The
// comparison is case-sensitive, so "hero.JSON" becomes "hero.JSON.skb".
std::string skeletonBinaryName(const std::string& jsonName) {
  constexpr std::string_view kJson = ".json";
  const bool isJson = jsonName.size() >= kJson.size() &&
                      jsonName.compare(jsonName.size() - kJson.size(), kJson.size(), kJson) == 0;
  return (isJson ? jsonName.substr(0, jsonName.size() - kJson.size()) : jsonName) + ".skb";
}

// The sources go ahead of the body so that readSkeletonBinarySources can tell what a form was made
// from without decoding the rest.
std::string encodeSkeletonBinary(const SkeletonData& data, const SkeletonSources& sources) {
  Writer w;
  for (char c : skelbin::kMagic) w.u8(static_cast<std::uint8_t>(c));
  w.u32(skelbin::kVersion);
  w.f32(sources.scale);
  w.u64(sources.jsonHash);
  w.u64(sources.atlasHash);
  w.f32(data.width());
  w.f32(data.height());
  writeBones(w, data.bones());
  writeSlots(w, data.slots());
  writeSkins(w, data.skins());
  writeAnimations(w, data.animations());
  return w.take();
}

}  // namespace eng
