// Posing keeps what it worked out last time (keys found, bone transforms, attachments, the
// whole pose at an unchanged time). These tests hold a node that has been playing for a while
// to the same pose as a node posed straight at that time, and check that anything that
// changes the pose from outside is not covered up by what was kept.
#include <gtest/gtest.h>

#include <functional>

#include "eng/skeleton/skeleton_animation.h"
#include "skeleton_fixture.h"
#include "support/fake_renderer.h"

namespace {

using eng::SkeletonAnimation;

/// Everything a pose shows: the bones' transforms and what the slots draw.
struct Shown {
  std::vector<eng::Affine> bones;
  std::vector<std::string> attachments;
  std::vector<enginetest::FakeRenderer::Call> calls;
};

Shown shown(SkeletonAnimation& node) {
  Shown s;
  for (const char* bone : {"root", "hip", "arm"}) s.bones.push_back(node.getBoneWorld(bone));
  for (const char* slot : {"body", "hand"}) s.attachments.push_back(node.getSlotAttachment(slot));
  enginetest::FakeRenderer renderer;
  eng::DrawContext ctx(renderer, eng::Affine{}, 1.0f, nullptr);
  node.draw(ctx, eng::Affine{}, 255);
  s.calls = renderer.calls;
  return s;
}

bool same(const eng::Affine& a, const eng::Affine& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool same(const eng::Vertex& a, const eng::Vertex& b) {
  return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color.r == b.color.r &&
         a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

/// The very same pose, bit for bit: reusing work must not change a single value.
void expectSame(const Shown& got, const Shown& want) {
  ASSERT_EQ(got.bones.size(), want.bones.size());
  for (std::size_t i = 0; i < got.bones.size(); ++i) EXPECT_TRUE(same(got.bones[i], want.bones[i]));
  EXPECT_EQ(got.attachments, want.attachments);
  ASSERT_EQ(got.calls.size(), want.calls.size());
  for (std::size_t c = 0; c < got.calls.size(); ++c) {
    const auto& g = got.calls[c].vertices;
    const auto& w = want.calls[c].vertices;
    ASSERT_EQ(g.size(), w.size());
    for (std::size_t v = 0; v < g.size(); ++v) EXPECT_TRUE(same(g[v], w[v])) << "vertex " << v;
  }
}

Shown posedAfresh(const std::string& animation, float time) {
  auto node = SkeletonAnimation::createWithData(skeltest::basicData());
  node->setAnimation(0, animation, true);
  node->update(time);
  return shown(*node);
}

TEST(SkeletonPoseReuse, PlayingOnGivesThePoseMadeAfresh) {
  auto node = SkeletonAnimation::createWithData(skeltest::basicData());
  // Forwards across keys and loop ends, then to another animation and back, which starts the
  // keys over from the beginning.
  const std::pair<const char*, int> runs[] = {{"walk", 40}, {"still", 3}, {"walk", 12}};
  for (const auto& [animation, steps] : runs) {
    node->setAnimation(0, animation, true);
    for (int i = 0; i < steps; ++i) {
      node->update(0.07f);
      SCOPED_TRACE(std::string(animation) + " at " + std::to_string(node->getTrackTime()));
      expectSame(shown(*node), posedAfresh(animation, node->getTrackTime()));
    }
  }
}

TEST(SkeletonPoseReuse, EditsBetweenTwoPosesAtTheSameTimeAreUndone) {
  const std::pair<const char*, std::function<void(SkeletonAnimation&)>> edits[] = {
      {"set-up pose", [](SkeletonAnimation& n) { n.setToSetupPose(); }},
      {"bones", [](SkeletonAnimation& n) { n.setBonesToSetupPose(); }},
      {"slots", [](SkeletonAnimation& n) { n.setSlotsToSetupPose(); }},
      {"skin", [](SkeletonAnimation& n) { n.setSkin("red"); }},
  };
  for (const auto& [what, edit] : edits) {
    SCOPED_TRACE(what);
    auto node = SkeletonAnimation::createWithData(skeltest::basicData());
    node->setAnimation(0, "walk", true);
    node->update(0.75f);  // hip moved and turned, hand hidden, body fading
    const Shown before = shown(*node);
    edit(*node);
    node->update(0);  // the same time: the animation shows again over the edit
    const Shown after = shown(*node);
    for (std::size_t i = 0; i < before.bones.size(); ++i)
      EXPECT_TRUE(same(after.bones[i], before.bones[i]));
    EXPECT_EQ(after.attachments, before.attachments);
    EXPECT_EQ(after.calls.size(), before.calls.size());
  }
}

TEST(SkeletonPoseReuse, RestartingTheSameAnimationPosesItsStartAgain) {
  auto node = SkeletonAnimation::createWithData(skeltest::basicData());
  node->setAnimation(0, "walk", false);
  node->update(0.75f);
  node->setAnimation(0, "walk", false);
  node->update(0);
  expectSame(shown(*node), posedAfresh("walk", 0));
}

}  // namespace

namespace unseen {

/// Counts the times a node is asked to bring its pose up to date.
class CountingNode : public SkeletonAnimation {
 public:
  static std::shared_ptr<CountingNode> make() {
    std::shared_ptr<CountingNode> node(new CountingNode());
    node->init(skeltest::basicData());
    node->setAnimation(0, "walk", true);
    return node;
  }
  int poses = 0;

 protected:
  void pose() override {
    ++poses;
    SkeletonAnimation::pose();
  }
};

/// Draws the node placed at x, into a screen of 1280 x 768 design units.
std::vector<enginetest::FakeRenderer::Call> drawAt(SkeletonAnimation& node, float x) {
  enginetest::FakeRenderer renderer;
  eng::DrawContext ctx(renderer, eng::Affine{}, 1.0f, nullptr);
  ctx.setVisibleArea(eng::Rect(0, 0, 1280, 768));
  node.draw(ctx, eng::Affine{1, 0, 0, 1, x, 300}, 255);
  return renderer.calls;
}

TEST(SkeletonUnseen, ClockRunsWithoutPosingAndTheFirstDrawAfterShowsThePoseOfItsTime) {
  auto node = CountingNode::make();
  node->update(0.3f);
  EXPECT_EQ(node->poses, 0);  // advancing the clock poses nothing
  ASSERT_FALSE(drawAt(*node, 600).empty());
  EXPECT_EQ(node->poses, 1);
  // Far off screen: left out, and not posed, while its animation plays on across keys.
  for (int i = 0; i < 9; ++i) {
    node->update(0.07f);
    EXPECT_TRUE(drawAt(*node, 9000).empty());
  }
  EXPECT_EQ(node->poses, 1);
  EXPECT_FLOAT_EQ(node->getTrackTime(), 0.3f + 9 * 0.07f);
  // Back on screen, the pose is the one of the time reached, bit for bit.
  auto fresh = SkeletonAnimation::createWithData(skeltest::basicData());
  fresh->setAnimation(0, "walk", true);
  fresh->update(node->getTrackTime());
  const auto got = drawAt(*node, 600);
  const auto want = drawAt(*fresh, 600);
  EXPECT_EQ(node->poses, 2);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t c = 0; c < got.size(); ++c) {
    ASSERT_EQ(got[c].vertices.size(), want[c].vertices.size());
    for (std::size_t v = 0; v < got[c].vertices.size(); ++v)
      EXPECT_TRUE(same(got[c].vertices[v], want[c].vertices[v]));
  }
}

TEST(SkeletonUnseen, ANodeJustOffTheEdgeIsStillDrawn) {
  auto node = CountingNode::make();
  drawAt(*node, 600);
  // Its box ends left of the screen, but within the margin a pose may reach in a frame.
  EXPECT_FALSE(drawAt(*node, -60).empty());
}

}  // namespace unseen

TEST(SkeletonPoseReuse, KeysThatStartLateGiveTheSetUpPoseBeforeThemOnEveryLoop) {
  // Hip turned and moved, the body faded and the hand hidden only from 0.5 s on: each loop
  // starts again in the set-up pose, which the pose before must not leave behind.
  std::string json = skeltest::kSkeleton;
  const std::string late = R"("late": {
      "bones": { "hip": {
          "rotate": [ { "time": 0.5, "value": 30 }, { "time": 1, "value": 60 } ],
          "translate": [ { "time": 0.5, "x": 7, "y": 1 } ] } },
      "slots": {
        "hand": { "attachment": [ { "time": 0.5, "name": null } ] },
        "body": { "rgba": [ { "time": 0.5, "color": "ff000080" }, { "time": 1, "color": "00ff00ff" } ] } }
    },
    "still": {)";
  json.replace(json.find("\"still\": {"), std::string("\"still\": {").size(), late);
  const auto data = eng::SkeletonData::parse(json, skeltest::texturedAtlas(), 1.0f);
  ASSERT_TRUE(data);
  auto node = SkeletonAnimation::createWithData(data);
  node->setAnimation(0, "late", true);
  for (int i = 0; i < 30; ++i) {
    node->update(0.13f);
    auto fresh = SkeletonAnimation::createWithData(data);
    fresh->setAnimation(0, "late", true);
    fresh->update(node->getTrackTime());
    SCOPED_TRACE("at " + std::to_string(node->getTrackTime()));
    expectSame(shown(*node), shown(*fresh));
  }
}
