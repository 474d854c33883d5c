/*
 * Checks the geometry of nodes: bounding boxes under anchor, scale and rotation, conversion
 * between node and world space, and the different placement rule for layers. The box cases are a
 * parameter table in which each row changes the anchor, scale or rotation of the same 100 x 40
 * node.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "eng/node.h"
#include "eng/scene.h"

namespace {

// Compares with a tolerance, since rotation goes through floating-point sine and cosine.
void expectRect(const eng::Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.minX(), x, 1e-3);
  EXPECT_NEAR(r.minY(), y, 1e-3);
  EXPECT_NEAR(r.size.width, w, 1e-3);
  EXPECT_NEAR(r.size.height, h, 1e-3);
}

struct BoxCase {
  eng::Vec2 anchor;
  float scaleX, scaleY, rotation;
  eng::Rect box;
};

class BoundingBoxTest : public ::testing::TestWithParam<BoxCase> {};

// Scale and rotation work about the anchor, which stays at (200, 300). A quarter turn about the
// centre swaps the sides to 40 x 100, so the corner lies at (200 - 20, 300 - 50) = (180, 250).
TEST_P(BoundingBoxTest, FollowsAnchorScaleAndRotation) {
  const BoxCase& c = GetParam();
  auto n = eng::Node::create();
  n->setContentSize({100, 40});
  n->setPosition(200, 300);
  n->setAnchorPoint(c.anchor);
  n->setScale(c.scaleX, c.scaleY);
  n->setRotation(c.rotation);
  expectRect(n->getBoundingBox(), c.box.minX(), c.box.minY(), c.box.size.width, c.box.size.height);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoundingBoxTest,
    ::testing::Values(BoxCase{{0, 0}, 1, 1, 0, {200, 300, 100, 40}},
                      BoxCase{{0.5f, 0.5f}, 1, 1, 0, {150, 280, 100, 40}},
                      BoxCase{{0.5f, 0.5f}, 2, 0.5f, 0, {100, 290, 200, 20}},
                      BoxCase{{1, 0}, -1, 1, 0, {200, 300, 100, 40}},  // mirrored about the anchor
                      BoxCase{{0.5f, 0.5f}, 1, 1, 90, {180, 250, 40, 100}}));

TEST(NodeTransformTest, RotationIsClockwise) {
  auto n = eng::Node::create();
  n->setRotation(90);
  const eng::Vec2 p = n->convertToWorldSpace({10, 0});
  EXPECT_NEAR(p.x, 0, 1e-4);
  // With y pointing up, a clockwise quarter turn takes the x axis to negative y.
  EXPECT_NEAR(p.y, -10, 1e-4);
}

TEST(NodeTransformTest, WorldAndNodeSpaceAreInverse) {
  auto parent = eng::Node::create();
  parent->setPosition(100, 50);
  parent->setScale(2);
  parent->setRotation(30);
  auto child = eng::Node::create();
  child->setContentSize({10, 10});
  child->setAnchorPoint({0.5f, 0.5f});
  child->setPosition(20, 10);
  parent->addChild(child);
  // The point passes through the child's offset and then the parent's scale, rotation and
  // position, so the way back has to undo both levels.
  const eng::Vec2 world = child->convertToWorldSpace({3, 4});
  const eng::Vec2 back = child->convertToNodeSpace(world);
  EXPECT_NEAR(back.x, 3, 1e-3);
  EXPECT_NEAR(back.y, 4, 1e-3);
  // The anchor point sits on the position in the parent.
  const eng::Vec2 anchor = child->nodeToParentTransform().apply({5, 5});
  // The point (5, 5) is the anchor, half of the 10 x 10 size.
  EXPECT_NEAR(anchor.x, 20, 1e-4);
  EXPECT_NEAR(anchor.y, 10, 1e-4);
}

TEST(NodeTransformTest, ZeroScaleGivesFinitePoints) {
  auto n = eng::Node::create();
  // A zero scale has no inverse, and a plain division would give infinity or NaN.
  n->setScale(0);
  const eng::Vec2 p = n->convertToNodeSpace({5, 5});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(NodeTransformTest, LayersArePlacedByTheirCornerWhateverTheAnchor) {
  auto layer = eng::LayerColor::create({0, 0, 0, 150}, 200, 100);
  layer->setAnchorPoint({0.5f, 0.5f});
  layer->setPosition(10, 20);
  expectRect(layer->getBoundingBox(), 10, 20, 200, 100);
  layer->setScale(2);  // but it scales about its anchor
  // The anchor lies at (10 + 100, 20 + 50) = (110, 70), and the doubled size is 400 x 200, so the
  // corner moves to (110 - 200, 70 - 100).
  expectRect(layer->getBoundingBox(), -90, -30, 400, 200);
}

}  // namespace
