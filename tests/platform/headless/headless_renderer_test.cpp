#include "headless/headless_renderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

using eng::TextStyle;
using eng::headless::estimateTextExtent;
using eng::headless::HeadlessRenderer;

TextStyle style(int px, int wrap = 0, int outline = 0) {
  TextStyle s;
  s.pixelSize = px;
  s.wrapWidthPixels = wrap;
  s.outlinePixels = outline;
  return s;
}

TEST(HeadlessText, EstimatesFromTheLongestLineAndTheLineCount) {
  struct Case {
    const char* text;
    TextStyle style;
    int w, h;
  } cases[] = {
      {"Hello", style(20), 60, 24},            // 5 x 12, 1 x 24
      {"ab\nabcd", style(20), 48, 48},         // longest line 4, two lines
      {"h\xC3\xA9llo", style(10), 30, 12},     // UTF-8: five characters, not six bytes
      {"aaa bbb ccc", style(10, 40), 18, 36},  // 6 characters fit in 40 px: one word a line
      {"aa bb cc dd", style(10, 60), 48, 24},  // 10 a line, greedy: "aa bb cc", "dd"
      {"abcdefghij", style(10, 24), 24, 36},   // a word longer than the line is cut: 4+4+2
      {"Hello", style(20, 0, 2), 64, 28},      // outline on every side
      {"line\n", style(10), 24, 24},           // a trailing newline is an empty line
  };
  for (const Case& c : cases) {
    const auto e = estimateTextExtent(c.text, c.style);
    EXPECT_EQ(e.width, c.w) << c.text;
    EXPECT_EQ(e.height, c.h) << c.text;
  }
}

class HeadlessRendererTest : public ::testing::Test {
 protected:
  void TearDown() override { std::remove(file_.c_str()); }
  std::string writeFile(const std::string& bytes) {
    std::ofstream(file_, std::ios::binary) << bytes;
    return file_;
  }
  HeadlessRenderer renderer_;
  // One file per test: ctest runs the tests of this fixture side by side.
  std::string file_ = ::testing::TempDir() + "headless_renderer_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".bin";
};

TEST_F(HeadlessRendererTest, TextNeedsAFontAndSomeText) {
  TextStyle s = style(20);
  s.fontPath = ::testing::TempDir() + "no-such-font.ttf";
  EXPECT_EQ(renderer_.renderText("Play", s), nullptr);
  s.fontPath = writeFile("any bytes: the headless renderer never reads the glyphs");
  EXPECT_EQ(renderer_.renderText("", s), nullptr);
  const auto t = renderer_.renderText("Play", s);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 48);
  EXPECT_EQ(t->height(), 24);
}

TEST_F(HeadlessRendererTest, PicturesHaveTheirHeaderSize) {
  const std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x02\x80\0\0\x01\x80", 24);
  const auto t = renderer_.loadTexture(writeFile(header));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 640);
  EXPECT_EQ(t->height(), 384);
  EXPECT_EQ(renderer_.loadTexture(writeFile("not a picture")), nullptr);
}

TEST_F(HeadlessRendererTest, CountsTheDrawCallsOfAFrame) {
  const eng::Vertex v[3]{};
  const int idx[6]{0, 1, 2, 0, 1, 2};
  renderer_.beginFrame(1920, 1080);
  renderer_.drawTriangles(nullptr, v, 3, idx, 6, eng::BlendMode::Normal);
  renderer_.drawTriangles(nullptr, v, 3, idx, 3, eng::BlendMode::Additive);
  renderer_.endFrame();
  EXPECT_EQ(renderer_.lastFrame().drawCalls, 2);
  EXPECT_EQ(renderer_.lastFrame().triangles, 3);
  EXPECT_EQ(renderer_.lastFrame().width, 1920);
  EXPECT_EQ(renderer_.framesEnded(), 1u);
}

}  // namespace
