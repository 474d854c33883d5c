/*
 * Parses skeleton JSON held in strings and checks the SkeletonData that comes back, from the
 * shared fixture text to input that must be cut down or refused. Names in the text become indices
 * in listed order, so the fixture's bones are 0 root, 1 hip, 2 arm and its slots 0 body, 1 hand.
 * Tests that count log lines create a LogCatcher before parsing, since it collects only while
 * alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "eng/skeleton/skeleton_data.h"
#include "skeleton_fixture.h"

namespace {

using eng::AttachmentData;
using eng::SkeletonData;
using eng::Timeline;

// Bone timelines carry a bone index and slot timelines a slot index, so type and index must both
// match: in "walk", Translate 1 is the hip but Attachment 1 is the hand. The pointer leads into
// the animation and lasts no longer than its data; null means no match.
const Timeline* findTimeline(const eng::AnimationData& anim, Timeline::Type type, int index) {
  for (const Timeline& tl : anim.timelines)
    if (tl.type == type && tl.index == index) return &tl;
  return nullptr;
}

TEST(SkeletonJson, ReadsBonesSlotsSkinsAndAnimations) {
  const auto data = skeltest::basicData();
  ASSERT_NE(data, nullptr);
  EXPECT_FLOAT_EQ(data->width(), 80);
  ASSERT_EQ(data->bones().size(), 3u);
  EXPECT_EQ(data->bones()[0].parent, -1);
  EXPECT_EQ(data->bones()[2].parent, 1);
  EXPECT_FLOAT_EQ(data->bones()[1].rotation, 90);
  EXPECT_FLOAT_EQ(data->bones()[2].scaleX, 1);  // omitted scales default to 1

  ASSERT_EQ(data->slots().size(), 2u);
  EXPECT_EQ(data->slots()[1].bone, 2);
  EXPECT_EQ(data->slots()[1].blend, eng::BlendMode::Additive);
  // "ff000080" is read as pairs of hex digits, red, green, blue, alpha: 255, 0, 0, 128.
  EXPECT_EQ(data->slots()[1].color, (eng::Color4B{255, 0, 0, 128}));
  EXPECT_EQ(data->slots()[0].attachment, "body");

  ASSERT_NE(data->findSkin("red"), nullptr);
  // A skin is searched by slot index and attachment name. The red skin keeps the name "body",
  // while its "path" picks the atlas region "red/body".
  const AttachmentData* red = data->findSkin("red")->find(0, "body");
  ASSERT_NE(red, nullptr);
  ASSERT_NE(red->region, nullptr);
  EXPECT_EQ(red->region->name, "red/body");
  EXPECT_EQ(data->defaultSkin()->find(1, "hand")->region->name, "hand");

  const eng::AnimationData* walk = data->findAnimation("walk");
  ASSERT_NE(walk, nullptr);
  EXPECT_FLOAT_EQ(walk->duration, 1.0f);
  // The hip's rotate and translate, the hand's attachment and the body's rgba make four.
  EXPECT_EQ(walk->timelines.size(), 4u);
  const Timeline* translate = findTimeline(*walk, Timeline::Type::Translate, 1);
  ASSERT_NE(translate, nullptr);
  EXPECT_TRUE(translate->frames[0].stepped);
  EXPECT_FALSE(translate->frames[1].stepped);
  const Timeline* attach = findTimeline(*walk, Timeline::Type::Attachment, 1);
  ASSERT_NE(attach, nullptr);
  // A null name is kept as an empty string, so that names stays in step with frames, one for each
  // key.
  EXPECT_EQ(attach->names, (std::vector<std::string>{"hand", ""}));
  EXPECT_FLOAT_EQ(data->findAnimation("still")->duration, 0);
  EXPECT_EQ(data->findAnimation("run"), nullptr);
}

TEST(SkeletonJson, ScaleAppliesToLengthsButNotToAnglesOrScaleKeys) {
  const auto data = SkeletonData::parse(skeltest::kSkeleton, skeltest::texturedAtlas(), 2.0f);
  ASSERT_NE(data, nullptr);
  EXPECT_FLOAT_EQ(data->bones()[1].x, 20);
  EXPECT_FLOAT_EQ(data->bones()[1].rotation, 90);
  EXPECT_FLOAT_EQ(data->defaultSkin()->find(0, "body")->width, 80);
  const auto& walk = *data->findAnimation("walk");
  // The third key's y of 4 doubles to 8, as translation is a length; the angle of -90 and the
  // scale factor of 2 below stay as written.
  EXPECT_FLOAT_EQ(findTimeline(walk, Timeline::Type::Translate, 1)->frames[2].v[1], 8);
  EXPECT_FLOAT_EQ(findTimeline(walk, Timeline::Type::Rotate, 1)->frames[1].v[0], -90);
  const auto& still = *data->findAnimation("still");
  EXPECT_FLOAT_EQ(findTimeline(still, Timeline::Type::Scale, 2)->frames[0].v[0], 2);
}

TEST(SkeletonJson, ReadsTheOlderSkinFormMeshesAndKeySpellings) {
  // Here skins are an object keyed by skin name instead of a list, rotation keys say "angle"
  // instead of "value", and the slot colour timeline is "color" instead of "rgba".
  const auto data = SkeletonData::parse(R"({
    "bones": [ { "name": "root" } ],
    "slots": [ { "name": "s", "bone": "root", "attachment": "body" } ],
    "skins": { "default": { "s": {
      "body": { "type": "mesh", "vertices": [0, 0, 10, 0, 0, 10], "uvs": [0, 1, 1, 1, 0, 0],
                "triangles": [0, 1, 2] } } } },
    "animations": { "a": {
      "bones": { "root": { "rotate": [ { "time": 0.8, "angle": 5 }, { "time": 0.2, "angle": 1 } ] } },
      "slots": { "s": { "color": [ { "time": 0, "color": "00ff0080" } ] } } } }
  })",
                                        skeltest::texturedAtlas(), 1.0f);
  ASSERT_NE(data, nullptr);
  const AttachmentData* mesh = data->defaultSkin()->find(0, "body");
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->type, AttachmentData::Type::Mesh);
  EXPECT_EQ(mesh->path, "body");  // the attachment's own name when no path is given
  EXPECT_NE(mesh->region, nullptr);
  // Three corners stored flat as x, y pairs; the triangle's indices count corners, not numbers.
  EXPECT_EQ(mesh->vertices.size(), 6u);
  EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2}));

  const auto& anim = *data->findAnimation("a");
  const Timeline* rotate = findTimeline(anim, Timeline::Type::Rotate, 0);
  ASSERT_NE(rotate, nullptr);
  // Keys listed out of order are sorted by time.
  EXPECT_FLOAT_EQ(rotate->frames[0].time, 0.2f);
  EXPECT_FLOAT_EQ(rotate->frames[0].v[0], 1);
  // The duration is the latest key time, 0.8, although that key is listed first.
  EXPECT_FLOAT_EQ(anim.duration, 0.8f);
  const Timeline* color = findTimeline(anim, Timeline::Type::Color, 0);
  ASSERT_NE(color, nullptr);
  // Timeline colours are fractions from 0 to 1, unlike the bytes of a slot's colour: in "00ff0080"
  // green is 255 / 255 = 1 and alpha is 128 / 255, about 0.502.
  EXPECT_FLOAT_EQ(color->frames[0].v[1], 1.0f);
  EXPECT_NEAR(color->frames[0].v[3], 128 / 255.0f, 1e-6);
}

TEST(SkeletonJson, UnusableTextGivesNullAndOneLogLine) {
  const std::string whole = skeltest::kSkeleton;
  // The first four are empty, not JSON, not an object, or cut off halfway. The next four are well
  // formed but yield no usable bone. The last nests 100000 brackets, which has to end in an
  // ordinary failure and not exhaust the stack.
  const std::string cases[] = {
      "",
      "not json",
      "[1, 2, 3]",
      whole.substr(0, whole.size() / 2),
      R"({ "bones": { "root": {} } })",
      R"({ "bones": [] })",
      R"({ "bones": [ { "parent": "x" }, 7, null ] })",
      R"({ "slots": [] })",
      std::string(100000, '[') + std::string(100000, ']'),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 80));
    // A new catcher for each text starts the count at zero, so one line is required per failure.
    skeltest::LogCatcher logs;
    EXPECT_EQ(SkeletonData::parse(text, nullptr, 1.0f), nullptr);
    EXPECT_EQ(logs.lines.size(), 1u);
  }
}

TEST(SkeletonJson, SkipsUnknownReferencesAndMalformedEntries) {
  skeltest::LogCatcher logs;
  const auto data = SkeletonData::parse(R"({
    "bones": [ { "name": "root", "x": 1e300, "rotation": "fast" },
               { "name": "loop", "parent": "loop" },
               { "name": "early", "parent": "late" },
               { "name": "late", "parent": "root" } ],
    "slots": [ { "name": "lost", "bone": "nobody" }, { "name": "s", "bone": "late", "color": "zz" } ],
    "skins": [ { "name": "default", "attachments": {
      "ghost": { "a": {} },
      "s": { "weighted": { "type": "mesh", "vertices": [1, 0, 0, 1, 2], "uvs": [0, 0],
                           "triangles": [0, 0, 0] },
             "holes": { "type": "mesh", "vertices": [0, 0, 1, 0, 0, 1], "uvs": [0, 0, 1, 0, 0, 1],
                        "triangles": [0, 1, 2, 0, -1, 2, 0, 1, 99, 2, 1] },
             "box": { "type": "boundingbox" } } } } ],
    "animations": { "a": { "bones": { "nobody": { "rotate": [ { "time": 1 } ] } },
                           "slots": { "s": { "rgba": [ 3, { "time": -4, "color": "ffffffff" } ] } } } }
  })",
                                        nullptr, 1.0f);
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->bones().size(), 4u);
  EXPECT_FLOAT_EQ(data->bones()[0].x, 1e6f);  // clamped, still finite
  EXPECT_FLOAT_EQ(data->bones()[0].rotation, 0);
  EXPECT_EQ(data->bones()[1].parent, -1);  // its own parent: made a root
  EXPECT_EQ(data->bones()[2].parent, -1);  // a parent listed later: made a root
  EXPECT_EQ(data->bones()[3].parent, 0);
  // "lost" names no existing bone and is dropped, so "s" moves up to index 0, which the lookups
  // below use.
  ASSERT_EQ(data->slots().size(), 1u);
  EXPECT_EQ(data->slots()[0].color, (eng::Color4B{255, 255, 255, 255}));

  const eng::SkinData* skin = data->defaultSkin();
  ASSERT_NE(skin, nullptr);
  // Five vertex numbers against two uv numbers cannot be paired up, so the whole mesh is left out.
  EXPECT_EQ(skin->find(0, "weighted"), nullptr);
  EXPECT_EQ(skin->find(0, "box"), nullptr);
  ASSERT_NE(skin->find(0, "holes"), nullptr);
  // Bad triangles go one by one and the mesh stays: (0, -1, 2) has a negative index, (0, 1, 99)
  // points past the three vertices, and the trailing 2, 1 is incomplete.
  EXPECT_EQ(skin->find(0, "holes")->triangles, (std::vector<int>{0, 1, 2}));

  const auto& anim = *data->findAnimation("a");
  // The rotation of "nobody" is gone. The list for "s" loses its bare 3 but keeps the other key.
  ASSERT_EQ(anim.timelines.size(), 1u);
  EXPECT_FLOAT_EQ(anim.timelines[0].frames[0].time, 0);  // negative times start at 0
  ASSERT_EQ(logs.lines.size(), 1u);                      // one summary line, not one per entry
}

}  // namespace
