/*
 * Builds nodes straight from parsed data and reads their bone transforms, skin and attachments by
 * name, without drawing. In an Affine, (a, b) is where the x axis points, (c, d) the y axis and
 * (tx, ty) the origin, and the expected values are worked out by hand in that form.
 */
#include <gtest/gtest.h>

#include "eng/skeleton/skeleton_animation.h"
#include "skeleton_fixture.h"

namespace {

using eng::Affine;
using eng::SkeletonAnimation;
using eng::SkeletonData;
using eng::SkeletonRenderer;

// The tolerance is needed because the cosine of 90 degrees does not come out as exactly zero in
// floating point.
void expectAffine(const Affine& got, const Affine& want) {
  EXPECT_NEAR(got.a, want.a, 1e-4);
  EXPECT_NEAR(got.b, want.b, 1e-4);
  EXPECT_NEAR(got.c, want.c, 1e-4);
  EXPECT_NEAR(got.d, want.d, 1e-4);
  EXPECT_NEAR(got.tx, want.tx, 1e-4);
  EXPECT_NEAR(got.ty, want.ty, 1e-4);
}

TEST(SkeletonRenderer, SetupPoseComposesParentsFirst) {
  const auto node = SkeletonRenderer::createWithData(skeltest::basicData());
  ASSERT_TRUE(node->isValid());
  expectAffine(node->getBoneWorld("root"), Affine{});
  // hip: at (10, 20), turned a quarter counter-clockwise.
  expectAffine(node->getBoneWorld("hip"), Affine{0, 1, -1, 0, 10, 20});
  // arm: 5 along the hip's turned x axis, so straight up from it.
  expectAffine(node->getBoneWorld("arm"), Affine{0, 1, -1, 0, 10, 25});
  // Unknown names are answered with the identity transform and an empty string, not an error.
  expectAffine(node->getBoneWorld("no such bone"), Affine{});
  EXPECT_EQ(node->getSlotAttachment("hand"), "hand");
  EXPECT_EQ(node->getSlotAttachment("no such slot"), "");
}

TEST(SkeletonRenderer, ScaleAndShearShapeTheBoneAxes) {
  const auto data = SkeletonData::parse(R"({ "bones": [
      { "name": "root", "x": 3, "scaleX": 2, "scaleY": 3, "shearY": 45 },
      { "name": "child", "parent": "root", "x": 5, "y": 1, "rotation": 90, "shearX": 90 } ] })",
                                        nullptr, 1.0f);
  ASSERT_NE(data, nullptr);
  const auto node = SkeletonRenderer::createWithData(data);
  // Sine and cosine of 45 degrees are equal, so h serves both parts of the y axis; at 135 degrees
  // its x part is negative.
  const float h = 2.1213203f;  // 3 * cos 45
  // x axis scaled by 2; y axis turned to 135 degrees and scaled by 3.
  const Affine root{2, 0, -h, h, 3, 0};
  expectAffine(node->getBoneWorld("root"), root);
  // The child's x axis is turned by rotation plus shear to 180 degrees, its y axis by the
  // rotation alone to 90 + 90 = 180 degrees; then the parent's transform applies.
  const Affine child = root * Affine{-1, 0, -1, 0, 5, 1};
  // The child's origin (5, 1) lands at x = 2 * 5 - h + 3, about 10.88, and y = h, about 2.12. Both
  // its axes become (-2, 0), so the bone is flattened to a line.
  expectAffine(node->getBoneWorld("child"), child);
}

TEST(SkeletonRenderer, UnknownSkinIsLoggedAndChangesNothing) {
  skeltest::LogCatcher logs;
  const auto node = SkeletonRenderer::createWithData(skeltest::basicData());
  EXPECT_TRUE(node->setSkin("red"));
  EXPECT_FALSE(node->setSkin("blue"));
  EXPECT_EQ(node->getSkinName(), "red");
  // Only "blue" logs; the refused call leaves "red" in place.
  EXPECT_EQ(logs.lines.size(), 1u);
  EXPECT_TRUE(node->setSkin("default"));
}

TEST(SkeletonRenderer, NodeWithoutDataIsInertAndSaysSoOnce) {
  skeltest::LogCatcher logs;
  const auto node = SkeletonAnimation::createWithData(nullptr);
  EXPECT_FALSE(node->isValid());
  EXPECT_FALSE(node->setSkin("red"));
  EXPECT_FALSE(node->setAnimation(0, "walk", true));
  node->setToSetupPose();
  node->update(0.1f);
  EXPECT_EQ(node->getSlotAttachment("body"), "");
  // One line covers the creation and all the refused calls after it.
  EXPECT_EQ(logs.lines.size(), 1u);
}

TEST(SkeletonRenderer, NodesSharingDataKeepTheirOwnSkinAndAnimation) {
  const auto data = skeltest::basicData();
  const auto a = SkeletonAnimation::createWithData(data);
  const auto b = SkeletonAnimation::createWithData(data);
  // Both nodes must hold the very same data object, or the checks below would not show that state
  // is kept per node.
  ASSERT_EQ(a->getSkeletonData(), b->getSkeletonData());
  const Affine hipBefore = b->getBoneWorld("hip");

  a->setSkin("red");
  a->setAnimation(0, "walk", true);
  a->update(0.6f);

  EXPECT_EQ(b->getSkinName(), "default");
  EXPECT_EQ(b->getAnimationName(), "");
  EXPECT_EQ(b->getSlotAttachment("hand"), "hand");
  expectAffine(b->getBoneWorld("hip"), hipBefore);
  EXPECT_EQ(a->getSlotAttachment("hand"), "");
  // At 0.6 s an even turn towards -90 has reached -54 degrees, so the hip stands at 90 - 54 = 36
  // degrees and its a goes from 0 to about 0.81.
  EXPECT_GT(std::abs(a->getBoneWorld("hip").a - hipBefore.a), 0.1f);
  // The shared data itself is untouched.
  EXPECT_FLOAT_EQ(data->bones()[1].rotation, 90);
}

}  // namespace
