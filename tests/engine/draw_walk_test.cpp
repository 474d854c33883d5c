/*
 * Checks the walk that draws the node tree: its order, what it skips, what it records for each
 * drawn node and which window pixels reach the renderer. Most cases build a few sprites, draw once
 * and read the records; the last ones read the renderer's calls, where the window's scale and
 * bands show. The pictures are made up by the fixture, so names and sizes are known.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/scene.h"
#include "eng/sprite.h"
#include "support/engine_fixture.h"

namespace {

std::vector<std::string> names(const std::vector<eng::DrawRecord>& records) {
  std::vector<std::string> out;
  for (const auto& r : records) out.push_back(r.name);
  return out;
}

class DrawWalkTest : public enginetest::EngineFixture {
 protected:
  DrawWalkTest() {
    // All pictures are 20 x 10; the expected bounds and corners below follow from that.
    for (const char* p : {"a.png", "b.png", "c.png", "d.png", "e.png"}) addPicture(p, 20, 10);
  }
  std::shared_ptr<eng::Sprite> sprite(const char* file, eng::Node& parent, int z = 0) {
    auto s = eng::Sprite::create(file);
    parent.addChild(s, z);
    return s;
  }
};

TEST_F(DrawWalkTest, BehindChildrenThenNodeThenFrontChildren) {
  auto mid = sprite("c.png", scene(), 1);
  sprite("e.png", *mid, 3);
  sprite("b.png", *mid, -1);
  sprite("d.png", *mid, 0);
  sprite("a.png", scene(), -2);
  // The names are in alphabetical order only if the walk is right, as the sprites were added in
  // another order. A child at z 0 counts as in front of its parent.
  EXPECT_EQ(names(draw()), (std::vector<std::string>{"a.png", "b.png", "c.png", "d.png", "e.png"}));
}

TEST_F(DrawWalkTest, InvisibleSubtreesAreSkipped) {
  auto hidden = sprite("a.png", scene());
  sprite("b.png", *hidden);
  sprite("c.png", scene());
  hidden->setVisible(false);
  EXPECT_EQ(names(draw()), (std::vector<std::string>{"c.png"}));
}

TEST_F(DrawWalkTest, RecordsWorldAnchorBoundsAndCascadedOpacity) {
  auto parent = eng::Node::create();
  parent->setPosition(100, 100);
  parent->setScale(2);
  parent->setOpacity(128);
  scene().addChild(parent);
  auto s = sprite("a.png", *parent);  // 20 x 10, anchor at its centre
  s->setPosition(10, 5);
  s->setOpacity(128);
  s->setTag(7);
  const auto records = draw();
  ASSERT_EQ(records.size(), 1u);
  const eng::DrawRecord& r = records[0];
  EXPECT_EQ(r.kind, "sprite");
  EXPECT_EQ(r.tag, 7);
  // 128 * 128 / 255 is a little over 64.
  EXPECT_EQ(r.opacity, 64);
  // The parent's scale applies to the child's position: 100 + 2 * 10, and 100 + 2 * 5 for y.
  EXPECT_FLOAT_EQ(r.position.x, 120);
  EXPECT_FLOAT_EQ(r.position.y, 110);
  // The 20 x 10 picture is doubled to 40 x 20 and centred on (120, 110), so its corner is at (100,
  // 100).
  EXPECT_EQ(r.bounds, eng::Rect(100, 100, 40, 20));
}

TEST_F(DrawWalkTest, ADimmedColourLayerKeepsItsChildrenOpaque) {
  auto dim = eng::LayerColor::create({0, 0, 0, 150});
  scene().addChild(dim);
  sprite("a.png", *dim);
  const auto records = draw();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].kind, "colorlayer");
  EXPECT_EQ(records[0].opacity, 150);
  EXPECT_EQ(records[0].bounds, eng::Rect(0, 0, 1280, 768));
  // The layer's alpha of 150 is its own and is not passed down, unlike the opacity set on a plain
  // parent.
  EXPECT_EQ(records[1].opacity, 255);
}

/// Runs a piece of code when drawn.
class Hook : public eng::Node {
 public:
  std::function<void()> onDraw;
  void draw(eng::DrawContext&, const eng::Affine&, std::uint8_t) override {
    if (onDraw) onDraw();
  }
};

TEST_F(DrawWalkTest, DrawCodeMayRemoveItselfAndLaterSiblings) {
  auto hook = std::make_shared<Hook>();
  auto holder = eng::Node::create();
  scene().addChild(holder);
  holder->addChild(hook);
  sprite("b.png", *holder);
  sprite("c.png", scene());
  // Runs in the middle of the walk, so the walk must hold its own reference to the node being
  // drawn and must not go on to siblings that have left.
  hook->onDraw = [&] {
    holder->removeAllChildren();
    hook.reset();  // the hook is now owned by nobody but the walk
  };
  EXPECT_EQ(names(draw()), (std::vector<std::string>{"c.png"}));
}

TEST_F(DrawWalkTest, QuadsAreConvertedToWindowPixels) {
  // The scale is 1080 / 768 = 1.40625, so the design is 1280 * 1.40625 = 1800 pixels wide and
  // leaves 60 on each side.
  setWindow(1920, 1080);  // scale 1.40625, 60-pixel bands left and right
  auto s = sprite("a.png", scene());
  s->setAnchorPoint({0, 0});
  s->setPosition(0, 0);
  draw();
  ASSERT_EQ(renderer().calls.size(), 3u);  // the sprite, then the two bands
  const auto& v = renderer().calls[0].vertices;
  ASSERT_EQ(v.size(), 4u);
  // Design (0, 0) is the bottom-left of the picture: window (60, 1080).
  EXPECT_FLOAT_EQ(v[0].x, 60);
  EXPECT_FLOAT_EQ(v[0].y, 1080);
  // Design (20, 10) is its top-right.
  EXPECT_FLOAT_EQ(v[2].x, 60 + 20 * 1.40625f);
  EXPECT_FLOAT_EQ(v[2].y, 1080 - 10 * 1.40625f);
  // Texture rows run top to bottom: the bottom edge samples v = 1.
  EXPECT_FLOAT_EQ(v[0].v, 1);
  EXPECT_FLOAT_EQ(v[2].v, 0);
}

TEST_F(DrawWalkTest, WhatReachesPastTheDesignAreaIsCoveredByBlackBands) {
  setWindow(1920, 1080);  // 60-pixel bands left and right
  auto s = sprite("a.png", scene());
  // 4000 units wide. The bands come after the sprite in the call list, so they cover what sticks
  // out.
  s->setScale(200);  // far wider than the window
  draw();
  ASSERT_EQ(renderer().calls.size(), 3u);
  const auto& left = renderer().calls[1];
  const auto& right = renderer().calls[2];
  EXPECT_EQ(left.texture, nullptr);
  EXPECT_EQ(left.vertices[0].color, (eng::Color4B{0, 0, 0, 255}));
  EXPECT_FLOAT_EQ(left.vertices[0].x, 0);
  EXPECT_FLOAT_EQ(left.vertices[2].x, 60);
  EXPECT_FLOAT_EQ(left.vertices[2].y, 1080);
  // The right band starts where the design area ends, at 60 + 1800.
  EXPECT_FLOAT_EQ(right.vertices[0].x, 1860);
  EXPECT_FLOAT_EQ(right.vertices[2].x, 1920);

  setWindow(1280, 768);  // no band at the design size
  draw();
  EXPECT_EQ(renderer().calls.size(), 1u);
}

}  // namespace
