/*
 * Creates sprites from pictures of known size, draws the scene and inspects the calls the
 * fixture's renderer recorded.
 */
#include "eng/sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/log.h"
#include "eng/scene.h"
#include "support/engine_fixture.h"

namespace {

using SpriteTest = enginetest::EngineFixture;

TEST_F(SpriteTest, AMissingPictureLogsOnceAndDrawsNothing) {
  std::vector<std::string> lines;
  eng::setLogToStderr(false);
  eng::setLogSink([&](std::string_view, std::string_view m) { lines.emplace_back(m); });
  auto a = eng::Sprite::create("nothere.png");
  auto b = eng::Sprite::create("nothere.png");
  // The sink writes to a local vector by reference, so it is removed before the first ASSERT,
  // which can leave the test early.
  eng::setLogSink(nullptr);
  eng::setLogToStderr(true);
  // Two sprites ask for the same missing name, yet only one line appears.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("nothere.png"), std::string::npos);
  EXPECT_FALSE(a->hasTexture());
  EXPECT_EQ(a->getContentSize(), eng::Size(0, 0));
  scene().addChild(a);
  EXPECT_TRUE(draw().empty());
  EXPECT_TRUE(renderer().calls.empty());
}

TEST_F(SpriteTest, FlippedAdditiveSubRectangle) {
  addPicture("sheet.png", 200, 100);
  auto s = eng::Sprite::create("sheet.png");
  EXPECT_EQ(s->getContentSize(), eng::Size(200, 100));
  // In pixels of a 200 x 100 picture, x from 50 to 150 gives u 0.25 to 0.75, and y from 0 to 50
  // gives v 0 to 0.5.
  s->setTextureRect(eng::Rect(50, 0, 100, 50));
  s->setFlippedX(true);
  s->setBlendMode(eng::BlendMode::Additive);
  scene().addChild(s);
  draw();
  ASSERT_EQ(renderer().calls.size(), 1u);
  const auto& call = renderer().calls[0];
  EXPECT_EQ(call.blend, eng::BlendMode::Additive);
  // Bottom-left vertex shows the right edge of the sub-rectangle, bottom row of it.
  EXPECT_FLOAT_EQ(call.vertices[0].u, 0.75f);
  EXPECT_FLOAT_EQ(call.vertices[1].u, 0.25f);
  EXPECT_FLOAT_EQ(call.vertices[0].v, 0.5f);
  EXPECT_FLOAT_EQ(call.vertices[2].v, 0.0f);
  // Flipping swaps only the u values; positions still run left to right, as wide as the
  // sub-rectangle.
  EXPECT_FLOAT_EQ(call.vertices[1].x - call.vertices[0].x, 100);
}

TEST_F(SpriteTest, ReplacingThePictureResizes) {
  addPicture("a.png", 10, 20);
  addPicture("b.png", 30, 40);
  auto s = eng::Sprite::create("a.png");
  s->setTexture("b.png");
  EXPECT_EQ(s->getFileName(), "b.png");
  EXPECT_EQ(s->getContentSize(), eng::Size(30, 40));
}

}  // namespace
