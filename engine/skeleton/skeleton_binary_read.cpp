// Reading the skeletons' binary form. Every read is bounds-checked, every list count is held to
// the bytes left (so a hostile count cannot make a huge allocation), and every index, number and
// order is held to what the JSON reader could have kept; the first fault refuses the whole form.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "eng/skeleton/skeleton_binary.h"
#include "skeleton_binary_layout.h"
#include "skeleton_limits.h"

namespace eng {

namespace {

// A cursor over bytes it does not own, so they must outlive it. Failure is sticky: after the first
// fault each read gives zero or an empty value, so callers can read a whole record and test ok()
// once afterwards.
class Bytes {
 public:
  explicit Bytes(std::string_view b)
      : p_(reinterpret_cast<const unsigned char*>(b.data())), end_(p_ + b.size()) {}

  bool ok() const { return ok_; }
  bool atEnd() const { return p_ == end_; }
  void fail() {
    // Moving p_ to the end leaves no bytes for later reads. It also makes atEnd() true, so atEnd()
    // means a complete read only together with ok().
    ok_ = false;
    p_ = end_;
  }
  /// false (and the reading stops) when cond does not hold.
  bool check(bool cond) {
    if (!cond) fail();
    // Gives ok_ rather than cond: a condition that holds still yields false after an earlier
    // fault.
    return ok_;
  }

  std::uint8_t u8() { return need(1) ? *p_++ : 0; }
  std::uint32_t u32() { return static_cast<std::uint32_t>(little(4)); }
  std::uint64_t u64() { return little(8); }
  int i32() { return static_cast<int>(u32()); }
  float f32() {
    const std::uint32_t bits = u32();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  /// A number within [-limit, limit] (never NaN).
  float bounded(float limit) {
    const float v = f32();
    // NaN fails this comparison too. The value is returned even when refused, so it must not be
    // used before ok() is tested.
    check(std::fabs(v) <= limit);
    return v;
  }
  /// A list count, when the bytes left can hold that many items of at least itemBytes each.
  std::size_t count(std::size_t itemBytes) {
    const std::size_t n = u32();
    // Dividing avoids the overflow that n * itemBytes could have. With 100 bytes left and 40-byte
    // bones, a count of 2 passes; 3 fails and gives 0, so the caller's reserve or resize asks for
    // nothing.
    return check(n <= left() / itemBytes) ? n : 0;
  }
  std::string str() {
    const std::size_t n = u32();
    // Tested before the string is built, so a length beyond the bytes left allocates nothing.
    if (!need(n)) return {};
    std::string s(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    return s;
  }
  Color4B color() {
    Color4B c;
    c.r = u8();
    c.g = u8();
    c.b = u8();
    c.a = u8();
    return c;
  }

 private:
  std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }
  bool need(std::size_t n) { return check(left() >= n); }
  std::uint64_t little(int n) {
    if (!need(static_cast<std::size_t>(n))) return 0;
    std::uint64_t v = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // On a little-endian host the first n bytes of v are its lowest, so a 4-byte read leaves the
    // upper half at zero.
    std::memcpy(&v, p_, static_cast<std::size_t>(n));  // the form's own byte order
#else
    // The bytes 01 02 00 00 give 1 + (2 << 8) = 513.
    for (int i = 0; i < n; ++i) v |= std::uint64_t{p_[i]} << (8 * i);
#endif
    p_ += n;
    return v;
  }

  const unsigned char* p_;
  const unsigned char* end_;
  bool ok_ = true;
};

// The fewest bytes each item of a list takes, for Bytes::count.
constexpr std::size_t kBoneBytes = 4 + 4 + 8 * 4;
// Strings count as their length alone, since they may be empty: name, bone, colour, attachment and
// blend make 17 bytes. A field added to the layout must be added to these sums as well.
constexpr std::size_t kSlotBytes = 4 + 4 + 4 + 4 + 1;
constexpr std::size_t kListBytes = 4 + 4;  // a name or index and a count
constexpr std::size_t kAttachmentBytes = 4 + 1 + 4 + 7 * 4 + 4 + 3 * 4;
constexpr std::size_t kTimelineBytes = 1 + 4 + 4 + 4;
constexpr std::size_t kKeyBytes = 4 + 4 * 4 + 1;
constexpr std::size_t kNumberBytes = 4;

// Use out only when this returns true: a wrong magic or version leaves it untouched, but a header
// cut short later puts zeros in the fields it lacks.
bool readHeader(Bytes& in, SkeletonSources& out) {
  char magic[4];
  for (char& c : magic) c = static_cast<char>(in.u8());
  if (!in.check(std::string_view(magic, 4) == skelbin::kMagic && in.u32() == skelbin::kVersion))
    return false;
  out.scale = in.f32();
  out.jsonHash = in.u64();
  out.atlasHash = in.u64();
  return in.ok();
}

}  // namespace

// Fills one SkeletonData in the order the bytes come. That order serves the checks: slots refer to
// bones, skins to slots and timelines to both, so each list must be complete before the next is
// read.
struct SkeletonBinaryReader {
  Bytes& in;
  SkeletonData& data;
  float limit;  // what a number read from JSON can reach at this scale

  static std::shared_ptr<SkeletonData> read(Bytes& in, float scale, std::shared_ptr<Atlas> atlas,
                                            const std::string& source) {
    auto data = std::make_shared<SkeletonData>();
    data->atlas_ = std::move(atlas);
    data->source_ = source;
    // A scale of 0.5 leaves the limit at kMaxValue, while 2 doubles it.
    SkeletonBinaryReader reader{in, *data, skel::kMaxValue * std::max(1.0f, scale)};
    reader.readAll();
    // The one place where failure becomes null; whatever was filled in until then is dropped with
    // data.
    return in.ok() ? data : nullptr;
  }

  void readAll() {
    data.width_ = in.bounded(limit);
    data.height_ = in.bounded(limit);
    readBones();
    in.check(!data.bones_.empty());
    readSlots();
    readSkins();
    readAnimations();
    // Bytes left over after the last animation refuse the form too.
    in.check(in.atEnd());
  }

  template <class V>
  bool indexIn(int i, const V& v) {
    // Only records the fault; callers ignore the result and carry on. That works because no index
    // read here is used as a subscript until ok() has been tested.
    return in.check(i >= 0 && static_cast<std::size_t>(i) < v.size());
  }

  void readBones() {
    const std::size_t n = in.count(kBoneBytes);
    data.bones_.reserve(n);
    for (std::size_t i = 0; i < n && in.ok(); ++i) {
      BoneData b;
      b.name = in.str();
      b.parent = in.i32();
      // A parent must come before its child, which rules out cycles: bone 0 can only have -1, bone
      // 3 anything from -1 to 2.
      in.check(b.parent >= -1 && b.parent < static_cast<int>(i));
      for (float* f :
           {&b.length, &b.x, &b.y, &b.rotation, &b.scaleX, &b.scaleY, &b.shearX, &b.shearY})
        *f = in.bounded(limit);
      data.bones_.push_back(std::move(b));
    }
  }

  void readSlots() {
    const std::size_t n = in.count(kSlotBytes);
    data.slots_.reserve(n);
    for (std::size_t i = 0; i < n && in.ok(); ++i) {
      SlotData s;
      s.name = in.str();
      s.bone = in.i32();
      indexIn(s.bone, data.bones_);
      s.color = in.color();
      s.attachment = in.str();
      const std::uint8_t blend = in.u8();
      in.check(blend <= static_cast<std::uint8_t>(BlendMode::Additive));
      s.blend = static_cast<BlendMode>(blend);
      data.slots_.push_back(std::move(s));
    }
  }

  void readFloats(std::vector<float>& out) {
    out.resize(in.count(kNumberBytes));
    for (float& f : out) f = in.bounded(limit);
  }

  void readAttachment(AttachmentData& a) {
    a.name = in.str();
    const std::uint8_t type = in.u8();
    in.check(type <= static_cast<std::uint8_t>(AttachmentData::Type::Mesh));
    a.type = static_cast<AttachmentData::Type>(type);
    a.path = in.str();
    // The form holds only the path, so the region is looked up again in the atlas given; without
    // an atlas it is null.
    a.region = data.atlas_ ? data.atlas_->findRegion(a.path) : nullptr;
    for (float* f : {&a.x, &a.y, &a.rotation, &a.scaleX, &a.scaleY, &a.width, &a.height})
      *f = in.bounded(limit);
    a.color = in.color();
    readFloats(a.vertices);
    readFloats(a.uvs);
    a.triangles.resize(in.count(kNumberBytes));
    // Texture coordinates come in pairs, so 8 numbers make 4 corners and allow triangle indices 0
    // to 3.
    const auto corners = static_cast<std::int64_t>(a.uvs.size() / 2);
    for (int& t : a.triangles) {
      t = in.i32();
      in.check(t >= 0 && t < corners);
    }
    if (a.type == AttachmentData::Type::Mesh) {
      // A mesh has one x, y pair for each u, v pair and three indices to a triangle: a quad has 8
      // vertices numbers, 8 uvs and 6 indices.
      in.check(a.vertices.size() == a.uvs.size() && a.uvs.size() % 2 == 0 &&
               a.triangles.size() % 3 == 0);
    } else {
      in.check(a.vertices.empty() && a.uvs.empty() && a.triangles.empty());
    }
  }

  void readSkins() {
    const std::size_t n = in.count(kListBytes);
    data.skins_.reserve(n);
    for (std::size_t i = 0; i < n && in.ok(); ++i) {
      SkinData skin;
      skin.name = in.str();
      const std::size_t slots = in.count(kListBytes);
      for (std::size_t s = 0; s < slots && in.ok(); ++s) {
        const int slot = in.i32();
        // Slots and names come in the order of the maps they fill, each once.
        indexIn(slot, data.slots_);
        // Strictly rising slots mean that a repeated slot is refused instead of being merged into
        // the entry already there.
        in.check(skin.attachments.empty() || slot > skin.attachments.rbegin()->first);
        auto& byName = skin.attachments[slot];
        const std::size_t count = in.count(kAttachmentBytes);
        for (std::size_t k = 0; k < count && in.ok(); ++k) {
          AttachmentData a;
          readAttachment(a);
          in.check(byName.empty() || a.name > byName.rbegin()->first);
          // The key is copied first because a, which owns the name, is moved in the same call. The
          // hint at the end fits, as the check above has the names rising.
          std::string key = a.name;
          byName.emplace_hint(byName.end(), std::move(key), std::move(a));
        }
      }
      data.skins_.push_back(std::move(skin));
    }
  }

  // The caller passes the previous key's time, starting from 0, so times are never negative and
  // never fall. Times 0, 0.5, 0.5 pass, but 0.5 then 0.4 is refused; the binary search in keyAt
  // needs this order.
  void readKey(Timeline::Type type, float before, Keyframe& f) {
    f.time = in.f32();
    in.check(f.time >= before && f.time <= skel::kMaxTime);  // also refuses NaN
    const float most = type == Timeline::Type::Color ? 1.0f : limit;
    for (float& v : f.v) {
      v = in.bounded(most);
      if (type == Timeline::Type::Color) in.check(v >= 0);
    }
    const std::uint8_t stepped = in.u8();
    in.check(stepped <= 1);
    f.stepped = stepped == 1;
  }

  void readTimeline(Timeline& tl) {
    const std::uint8_t type = in.u8();
    in.check(type <= static_cast<std::uint8_t>(Timeline::Type::Attachment));
    tl.type = static_cast<Timeline::Type>(type);
    tl.index = in.i32();
    const bool onSlot = tl.type == Timeline::Type::Color || tl.type == Timeline::Type::Attachment;
    if (onSlot)
      indexIn(tl.index, data.slots_);
    else
      indexIn(tl.index, data.bones_);
    tl.frames.resize(in.count(kKeyBytes));
    in.check(!tl.frames.empty());
    float before = 0;
    // No ok() test is needed here: after a fault the remaining keys just read as zeros, and their
    // number was already held to the bytes left.
    for (Keyframe& f : tl.frames) {
      readKey(tl.type, before, f);
      before = f.time;
    }
    tl.names.resize(in.count(kNumberBytes));
    // An attachment timeline has one name for each key, so a key's index also finds its name;
    // other types must have none.
    in.check(tl.names.size() ==
             (tl.type == Timeline::Type::Attachment ? tl.frames.size() : std::size_t{0}));
    for (std::string& name : tl.names) name = in.str();
  }

  void readAnimations() {
    const std::size_t n = in.count(kListBytes);
    data.animations_.reserve(n);
    for (std::size_t i = 0; i < n && in.ok(); ++i) {
      AnimationData anim;
      anim.name = in.str();
      anim.timelines.resize(in.count(kTimelineBytes));
      for (Timeline& tl : anim.timelines) readTimeline(tl);
      // Leaves before the derived values are worked out from a timeline that may be half read.
      if (!in.ok()) return;
      finishAnimation(anim, data.bones_.size(), data.slots_.size());
      data.animations_.push_back(std::move(anim));
    }
  }
};

bool readSkeletonBinarySources(std::string_view bytes, SkeletonSources& out) {
  Bytes in(bytes);
  return readHeader(in, out);
}

std::shared_ptr<SkeletonData> decodeSkeletonBinary(std::string_view bytes,
                                                   const SkeletonSources& expected,
                                                   std::shared_ptr<Atlas> atlas,
                                                   const std::string& source) {
  Bytes in(bytes);
  SkeletonSources made;
  // Compared before the body is read, so a form made at another scale or from other texts costs
  // only its header.
  if (!readHeader(in, made) || !(made == expected)) return nullptr;
  return SkeletonBinaryReader::read(in, made.scale, std::move(atlas), source);
}

}  // namespace eng
