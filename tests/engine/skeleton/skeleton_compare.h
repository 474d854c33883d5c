/// @file skeleton_compare.h Two parsed skeletons compared field for field, numbers bit for bit
/// (so a pose of one is the pose of the other to the bit). Reports every difference as a test
/// failure naming where it is.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "eng/skeleton/skeleton_data.h"

namespace skeltest {

// Gives the float's bits as an integer. Comparing these tells 0 from -0 and lets a NaN match a NaN
// with the same bits, where == does the opposite in both cases. memcpy reads the bits without
// breaking the aliasing rules.
inline std::uint32_t bitsOf(float v) {
  std::uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

#define SKELTEST_SAME_FLOAT(a, b) EXPECT_EQ(skeltest::bitsOf(a), skeltest::bitsOf(b)) << #a
// The size check returns from the calling function when it fails, so the loop never runs past the
// shorter list; for the same reason the macro fits only functions that return void. The do-while
// makes it a single statement, and the underscore in i_ keeps it apart from a caller's i.
#define SKELTEST_SAME_FLOATS(a, b)                                                     \
  do {                                                                                 \
    ASSERT_EQ((a).size(), (b).size()) << #a;                                           \
    for (std::size_t i_ = 0; i_ < (a).size(); ++i_) SKELTEST_SAME_FLOAT(a[i_], b[i_]); \
  } while (false)

inline void expectSameColor(eng::Color4B a, eng::Color4B b) {
  // The casts make the channels print as numbers, where byte-sized values would print as
  // characters.
  EXPECT_TRUE(a == b) << int(a.r) << "," << int(a.g) << "," << int(a.b) << "," << int(a.a)
                      << " != " << int(b.r) << "," << int(b.g) << "," << int(b.b) << ","
                      << int(b.a);
}

inline void expectSameBones(const eng::SkeletonData& a, const eng::SkeletonData& b) {
  // Asserted, not just expected, because the loop uses one index for both lists.
  ASSERT_EQ(a.bones().size(), b.bones().size());
  for (std::size_t i = 0; i < a.bones().size(); ++i) {
    const eng::BoneData &x = a.bones()[i], &y = b.bones()[i];
    SCOPED_TRACE("bone " + x.name);
    EXPECT_EQ(x.name, y.name);
    EXPECT_EQ(x.parent, y.parent);
    // The list works because all these members have the same type. A float added to BoneData is
    // not compared until it is named here.
    for (auto f : {&eng::BoneData::length, &eng::BoneData::x, &eng::BoneData::y,
                   &eng::BoneData::rotation, &eng::BoneData::scaleX, &eng::BoneData::scaleY,
                   &eng::BoneData::shearX, &eng::BoneData::shearY})
      SKELTEST_SAME_FLOAT(x.*f, y.*f);
  }
}

inline void expectSameSlots(const eng::SkeletonData& a, const eng::SkeletonData& b) {
  ASSERT_EQ(a.slots().size(), b.slots().size());
  for (std::size_t i = 0; i < a.slots().size(); ++i) {
    const eng::SlotData &x = a.slots()[i], &y = b.slots()[i];
    SCOPED_TRACE("slot " + x.name);
    EXPECT_EQ(x.name, y.name);
    EXPECT_EQ(x.bone, y.bone);
    expectSameColor(x.color, y.color);
    EXPECT_EQ(x.attachment, y.attachment);
    EXPECT_EQ(x.blend, y.blend);
  }
}

inline void expectSameAttachment(const eng::AttachmentData& x, const eng::AttachmentData& y) {
  SCOPED_TRACE("attachment " + x.name);
  EXPECT_EQ(x.type, y.type);
  EXPECT_EQ(x.name, y.name);
  EXPECT_EQ(x.path, y.path);
  // Compares addresses, so the two regions must come from the same atlas object and not merely
  // look alike.
  EXPECT_EQ(x.region, y.region);
  for (auto f : {&eng::AttachmentData::x, &eng::AttachmentData::y, &eng::AttachmentData::rotation,
                 &eng::AttachmentData::scaleX, &eng::AttachmentData::scaleY,
                 &eng::AttachmentData::width, &eng::AttachmentData::height})
    SKELTEST_SAME_FLOAT(x.*f, y.*f);
  expectSameColor(x.color, y.color);
  // Lists of different lengths end this function here, leaving the uvs and triangles uncompared
  // for this attachment.
  SKELTEST_SAME_FLOATS(x.vertices, y.vertices);
  SKELTEST_SAME_FLOATS(x.uvs, y.uvs);
  EXPECT_EQ(x.triangles, y.triangles);
}

inline void expectSameSkins(const eng::SkeletonData& a, const eng::SkeletonData& b) {
  ASSERT_EQ(a.skins().size(), b.skins().size());
  for (std::size_t i = 0; i < a.skins().size(); ++i) {
    const eng::SkinData &x = a.skins()[i], &y = b.skins()[i];
    SCOPED_TRACE("skin " + x.name);
    EXPECT_EQ(x.name, y.name);
    ASSERT_EQ(x.attachments.size(), y.attachments.size());
    // One end check serves both iterators because the sizes are known to be equal. Entries are
    // paired by position, so both sides must also hold them in the same order.
    for (auto ix = x.attachments.begin(), iy = y.attachments.begin(); ix != x.attachments.end();
         ++ix, ++iy) {
      // Stops at the first differing key, since the entries after it would no longer be pairs.
      ASSERT_EQ(ix->first, iy->first);
      ASSERT_EQ(ix->second.size(), iy->second.size());
      for (auto jx = ix->second.begin(), jy = iy->second.begin(); jx != ix->second.end();
           ++jx, ++jy) {
        EXPECT_EQ(jx->first, jy->first);
        expectSameAttachment(jx->second, jy->second);
      }
    }
  }
}

inline void expectSameTimeline(const eng::Timeline& x, const eng::Timeline& y) {
  EXPECT_EQ(x.type, y.type);
  EXPECT_EQ(x.index, y.index);
  EXPECT_EQ(x.names, y.names);
  ASSERT_EQ(x.frames.size(), y.frames.size());
  for (std::size_t k = 0; k < x.frames.size(); ++k) {
    const eng::Keyframe &f = x.frames[k], &g = y.frames[k];
    SKELTEST_SAME_FLOAT(f.time, g.time);
    // All four numbers are compared for every type of timeline, whether or not that type uses
    // them.
    for (int v = 0; v < 4; ++v) SKELTEST_SAME_FLOAT(f.v[v], g.v[v]);
    EXPECT_EQ(f.stepped, g.stepped);
    expectSameColor(f.color, g.color);
  }
}

inline void expectSameAnimations(const eng::SkeletonData& a, const eng::SkeletonData& b) {
  ASSERT_EQ(a.animations().size(), b.animations().size());
  for (std::size_t i = 0; i < a.animations().size(); ++i) {
    const eng::AnimationData &x = a.animations()[i], &y = b.animations()[i];
    SCOPED_TRACE("animation " + x.name);
    EXPECT_EQ(x.name, y.name);
    SKELTEST_SAME_FLOAT(x.duration, y.duration);
    EXPECT_EQ(x.channelsUnique, y.channelsUnique);
    ASSERT_EQ(x.timelines.size(), y.timelines.size());
    for (std::size_t t = 0; t < x.timelines.size(); ++t) {
      SCOPED_TRACE("timeline " + std::to_string(t));
      // A failed ASSERT in there returns only from that call, so the remaining timelines are still
      // compared.
      expectSameTimeline(x.timelines[t], y.timelines[t]);
    }
  }
}

// Runs every comparison in turn. A part that stops early ends only itself, so one run can report
// differences in bones, slots, skins and animations together. Callers check both pointers for null
// first, as the references need real objects.
inline void expectSameSkeleton(const eng::SkeletonData& a, const eng::SkeletonData& b) {
  SKELTEST_SAME_FLOAT(a.width(), b.width());
  SKELTEST_SAME_FLOAT(a.height(), b.height());
  EXPECT_EQ(a.atlas(), b.atlas());
  EXPECT_EQ(a.sourceName(), b.sourceName());
  expectSameBones(a, b);
  expectSameSlots(a, b);
  expectSameSkins(a, b);
  expectSameAnimations(a, b);
}

}  // namespace skeltest
