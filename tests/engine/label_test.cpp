/*
 * Checks how a label turns its design-unit font size into a pixel-sized text request and how it
 * measures the result. The helper adds a label to the fixture's scene, and the fake renderer keeps
 * a list of requests, so a test reads the newest entry or compares list lengths. With fonts
 * switched off in the renderer, the label falls back to an estimated size.
 */
#include "eng/label.h"

#include <gtest/gtest.h>

#include "eng/director.h"
#include "eng/scene.h"
#include "support/engine_fixture.h"

namespace {

class LabelTest : public enginetest::EngineFixture {
 protected:
  LabelTest() { addPicture("fonts/game.ttf", 0, 0); }
  std::shared_ptr<eng::Label> label(const std::string& text, float size) {
    auto l = eng::Label::createWithTTF(text, "fonts/game.ttf", size);
    scene().addChild(l);
    return l;
  }
};

TEST_F(LabelTest, RendersAtTheViewScaleAndMeasuresInDesignUnits) {
  setWindow(2560, 1536);  // scale 2
  auto l = label("Hello", 30);
  // The outline is part of the rendered style, so the assertions below look at the newest request.
  // Its width scales like the font: 2 design units become 4 pixels.
  l->enableOutline({0, 0, 0, 255}, 2);
  ASSERT_FALSE(renderer().texts.empty());
  const auto& last = renderer().texts.back();
  EXPECT_EQ(last.text, "Hello");
  EXPECT_EQ(last.style.pixelSize, 60);
  EXPECT_EQ(last.style.outlinePixels, 4);
  EXPECT_EQ(last.style.fontPath, (assets_ / "fonts/game.ttf").string());
  // The fake texture is 5 * 60 / 2 = 150 x 60 pixels: 75 x 30 design units.
  EXPECT_EQ(l->getContentSize(), eng::Size(75, 30));
}

TEST_F(LabelTest, RerendersWhenTheWindowScaleChanges) {
  auto l = label("Hi", 20);
  draw();
  // Taken after a first draw, so that the counts below measure later changes alone.
  const std::size_t before = renderer().texts.size();
  draw();
  EXPECT_EQ(renderer().texts.size(), before);  // nothing changed, nothing rendered
  setWindow(1920, 1080);
  draw();
  ASSERT_EQ(renderer().texts.size(), before + 1);
  EXPECT_EQ(renderer().texts.back().style.pixelSize, 28);  // 20 * 1.40625, rounded
  l->setString("Hi");                                      // same text: no work
  EXPECT_EQ(renderer().texts.size(), before + 1);
  l->setString("Bye");
  EXPECT_EQ(renderer().texts.size(), before + 2);
}

TEST_F(LabelTest, WithoutAFontTheSizeIsEstimatedAndTheTextStillRecorded) {
  renderer().fontsWork = false;
  auto l = label("abcd\nxy", 10);
  l->setPosition(100, 100);
  EXPECT_NEAR(l->getContentSize().width, 24, 1e-4);   // 4 characters * 0.6 * 10
  EXPECT_NEAR(l->getContentSize().height, 24, 1e-4);  // 2 lines * 1.2 * 10
  const auto records = draw();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, "label");
  EXPECT_EQ(records[0].name, "abcd\nxy");
  // The 24 x 24 estimate is centred on (100, 100), so its lower left corner is at 100 - 12 = 88.
  EXPECT_EQ(records[0].bounds, eng::Rect(88, 88, 24, 24));
  EXPECT_TRUE(renderer().calls.empty());
}

TEST_F(LabelTest, WrappedEstimateNeverOverflowsTheWidth) {
  renderer().fontsWork = false;
  auto l = eng::Label::createWithTTF("aaaaaaaaaa", "fonts/game.ttf", 10, eng::Size(30, 0));
  EXPECT_LE(l->getContentSize().width, 30);
  // Each character is estimated at 6 units, so 30 / 6 = 5 fit on a line.
  EXPECT_NEAR(l->getContentSize().height, 24, 1e-4);  // 5 per line: 2 lines
}

}  // namespace
