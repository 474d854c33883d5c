#include <gtest/gtest.h>

#include <cmath>

#include "eng/skeleton/skeleton_animation.h"
#include "skeleton_fixture.h"
#include "support/fake_renderer.h"

namespace {

using eng::BlendMode;
using eng::Color4B;
using eng::DrawRecord;
using eng::SkeletonAnimation;
using eng::Vertex;
using Call = enginetest::FakeRenderer::Call;

/// Draws a node placed at (100, 200) with a window transform of identity.
struct Frame {
  enginetest::FakeRenderer renderer;
  std::vector<DrawRecord> records;
  void draw(eng::SkeletonRenderer& node, std::uint8_t opacity = 255) {
    eng::DrawContext ctx(renderer, eng::Affine{}, 1.0f, &records);
    node.draw(ctx, eng::Affine{1, 0, 0, 1, 100, 200}, opacity);
  }
};

::testing::AssertionResult hasVertex(const Call& call, float x, float y, float u, float v) {
  for (const Vertex& p : call.vertices)
    if (std::abs(p.x - x) < 1e-3f && std::abs(p.y - y) < 1e-3f && std::abs(p.u - u) < 1e-5f &&
        std::abs(p.v - v) < 1e-5f)
      return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "no vertex at (" << x << ", " << y << ") uv (" << u << ", " << v << ")";
}

TEST(SkeletonDraw, RegionsBecomeQuadsPlacedByTheirBones) {
  const auto node = SkeletonAnimation::createWithData(skeltest::basicData());
  Frame frame;
  frame.draw(*node);
  ASSERT_EQ(frame.renderer.calls.size(), 2u);  // normal body, then the additive hand
  const Call& body = frame.renderer.calls[0];
  EXPECT_EQ(body.blend, BlendMode::Normal);
  ASSERT_EQ(body.vertices.size(), 4u);
  EXPECT_EQ(body.indices.size(), 6u);
  // 40 x 50 centred on the hip at (10, 20), turned a quarter: its bottom-left corner lies at
  // the right, its top-left at the picture's top-left in the page.
  EXPECT_TRUE(hasVertex(body, 135, 200, 0, 50 / 128.0f));
  EXPECT_TRUE(hasVertex(body, 135, 240, 40 / 256.0f, 50 / 128.0f));
  EXPECT_TRUE(hasVertex(body, 85, 240, 40 / 256.0f, 0));
  EXPECT_TRUE(hasVertex(body, 85, 200, 0, 0));
}

TEST(SkeletonDraw, RotatedRegionsTurnTheirPictureBack) {
  const auto node = SkeletonAnimation::createWithData(skeltest::basicData());
  Frame frame;
  frame.draw(*node);
  ASSERT_EQ(frame.renderer.calls.size(), 2u);
  const Call& hand = frame.renderer.calls[1];
  EXPECT_EQ(hand.blend, BlendMode::Additive);
  // The hand (10 x 20) is packed turned clockwise into a 20 x 10 rectangle at (100, 10): the
  // picture's top-left corner is the rectangle's top-right, its bottom-left the top-left.
  EXPECT_TRUE(hasVertex(hand, 100, 220, 120 / 256.0f, 10 / 128.0f));  // top-left
  EXPECT_TRUE(hasVertex(hand, 120, 220, 100 / 256.0f, 10 / 128.0f));  // bottom-left
  EXPECT_TRUE(hasVertex(hand, 120, 230, 100 / 256.0f, 20 / 128.0f));  // bottom-right
  EXPECT_TRUE(hasVertex(hand, 100, 230, 120 / 256.0f, 20 / 128.0f));  // top-right
}

TEST(SkeletonDraw, ColourMultipliesSlotNodeAndOpacityAndRecordsTheHull) {
  const auto node = SkeletonAnimation::createWithData(skeltest::basicData());
  node->setColor({128, 255, 255});
  node->setTag(7);
  Frame frame;
  frame.draw(*node, 128);
  ASSERT_EQ(frame.renderer.calls.size(), 2u);
  EXPECT_EQ(frame.renderer.calls[0].vertices[0].color, (Color4B{128, 255, 255, 128}));
  // The hand's slot is half-transparent red.
  EXPECT_EQ(frame.renderer.calls[1].vertices[0].color, (Color4B{128, 0, 0, 64}));

  ASSERT_EQ(frame.records.size(), 1u);
  const DrawRecord& r = frame.records[0];
  EXPECT_EQ(r.kind, "skeleton");
  EXPECT_EQ(r.position, (eng::Vec2{100, 200}));
  EXPECT_EQ(r.opacity, 128);
  EXPECT_EQ(r.tag, 7);
  EXPECT_EQ(r.bounds, (eng::Rect{85, 200, 50, 40}));
}

TEST(SkeletonDraw, SkinsAndTimelinesChangeWhatIsDrawn) {
  const auto node = SkeletonAnimation::createWithData(skeltest::basicData());
  node->setSkin("red");
  Frame start;
  start.draw(*node);
  EXPECT_EQ(start.renderer.calls.size(), 2u);  // the red skin has no hand: the default one shows

  node->setAnimation(0, "walk", false);
  node->update(0.5f);
  Frame half;
  half.draw(*node);
  // Half-way the body is half faded, drawn from the red skin's region; the hand is hidden.
  ASSERT_EQ(half.renderer.calls.size(), 1u);
  const Call& body = half.renderer.calls[0];
  EXPECT_EQ(body.vertices[0].color.a, 128);
  bool redRegion = false;
  for (const Vertex& v : body.vertices)
    redRegion |= std::abs(v.u - 50 / 256.0f) < 1e-5f && std::abs(v.v - 60 / 128.0f) < 1e-5f;
  EXPECT_TRUE(redRegion);

  node->update(0.5f);
  Frame end;
  end.draw(*node);
  EXPECT_TRUE(end.renderer.calls.empty());  // fully faded and nothing else shown
  ASSERT_EQ(end.records.size(), 1u);
  EXPECT_EQ(end.records[0].bounds, (eng::Rect{100, 200, 0, 0}));

  // An animation that keys no colour shows the set-up colours again.
  node->setAnimation(0, "still", true);
  node->update(0);
  Frame after;
  after.draw(*node);
  ASSERT_EQ(after.renderer.calls.size(), 2u);
  EXPECT_EQ(after.renderer.calls[0].vertices[0].color.a, 255);
}

TEST(SkeletonDraw, RegionsDrawnBeforeFollowASkinChangeAndANewPageSize) {
  const auto data = skeltest::basicData();
  const auto node = SkeletonAnimation::createWithData(data);
  Frame first;
  first.draw(*node);  // the default body's corners are worked out here
  node->setSkin("red");
  Frame red;
  red.draw(*node);
  ASSERT_EQ(red.renderer.calls.size(), 2u);
  EXPECT_TRUE(hasVertex(red.renderer.calls[0], 85, 240, 90 / 256.0f, 60 / 128.0f));

  // The page read again at twice the width: the same corners, halved texture coordinates.
  data->atlas()->pages()[0].width = 512;
  Frame wider;
  wider.draw(*node);
  ASSERT_EQ(wider.renderer.calls.size(), 2u);
  EXPECT_TRUE(hasVertex(wider.renderer.calls[0], 85, 240, 90 / 512.0f, 60 / 128.0f));
}

TEST(SkeletonDraw, MeshVerticesGoThroughTheirBone) {
  const auto data = eng::SkeletonData::parse(R"({
    "bones": [ { "name": "root" },
               { "name": "b", "parent": "root", "x": 100, "rotation": 90, "scaleX": 2 } ],
    "slots": [ { "name": "s", "bone": "b", "attachment": "m" } ],
    "skins": { "default": { "s": { "m": { "type": "mesh", "path": "body",
      "vertices": [0, 0, 10, 0, 0, 10], "uvs": [0, 1, 1, 1, 0, 0], "triangles": [0, 1, 2] } } } }
  })",
                                             skeltest::texturedAtlas(), 1.0f);
  ASSERT_NE(data, nullptr);
  const auto node = SkeletonAnimation::createWithData(data);
  Frame frame;
  frame.draw(*node);
  ASSERT_EQ(frame.renderer.calls.size(), 1u);
  const Call& mesh = frame.renderer.calls[0];
  ASSERT_EQ(mesh.vertices.size(), 3u);
  EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2}));
  // The bone turns x onto y and doubles it: (10, 0) -> (0, 20), (0, 10) -> (-10, 0).
  EXPECT_TRUE(hasVertex(mesh, 200, 200, 0, 50 / 128.0f));
  EXPECT_TRUE(hasVertex(mesh, 200, 220, 40 / 256.0f, 50 / 128.0f));
  EXPECT_TRUE(hasVertex(mesh, 190, 200, 0, 0));
}

TEST(SkeletonDraw, PagesWithoutPicturesDrawNothing) {
  const auto data =
      eng::SkeletonData::parse(skeltest::kSkeleton, eng::Atlas::parse(skeltest::kAtlas, ""), 1);
  ASSERT_NE(data, nullptr);
  const auto node = SkeletonAnimation::createWithData(data);
  Frame frame;
  frame.draw(*node);
  EXPECT_TRUE(frame.renderer.calls.empty());
  EXPECT_EQ(frame.records.size(), 1u);
}

}  // namespace

namespace {

TEST(SkeletonDraw, EveryTruncatedAtlasStillPosesAndDraws) {
  skeltest::LogCatcher quiet;
  const std::string text = skeltest::kAtlas;
  for (std::size_t n = 0; n <= text.size(); ++n) {
    auto atlas = eng::Atlas::parse(text.substr(0, n), "");
    for (auto& page : atlas->pages()) page.texture = std::make_shared<eng::Texture>(256, 128);
    const auto node = SkeletonAnimation::createWithData(
        eng::SkeletonData::parse(skeltest::kSkeleton, atlas, 1.0f));
    ASSERT_TRUE(node->isValid());
    node->setAnimation(0, "walk", true);
    node->update(0.3f);
    Frame frame;
    frame.draw(*node);
    for (const Call& call : frame.renderer.calls)
      for (int i : call.indices) ASSERT_LT(static_cast<std::size_t>(i), call.vertices.size());
  }
}

}  // namespace
