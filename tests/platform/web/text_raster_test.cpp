// The browser's texts against the desktop's: the same label is laid out within 2 design units of
// the desktop's width and height, and its pixels are the fill over the outline.
#include "web/text_raster.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#ifdef TV_HAVE_DESKTOP
#include <SDL_ttf.h>

#include "desktop/sdl_text.h"
#endif

namespace {

std::string gameFont() {
  return std::string(TV_ASSET_DIR) + "/fonts/fonts_game.ttf";
}

eng::TextStyle style(int size, int outline = 0, int wrap = 0) {
  eng::TextStyle s;
  s.fontPath = gameFont();
  s.pixelSize = size;
  s.outlinePixels = outline;
  s.wrapWidthPixels = wrap;
  s.color = {255, 230, 40, 255};
  s.outlineColor = {20, 20, 30, 255};
  return s;
}

#ifdef TV_HAVE_DESKTOP
struct Case {
  const char* text;
  int size;
  int outline;
  int wrap;
};

// Texts of the world map, the battle's head-up display and the host, at their sizes.
constexpr Case kCases[] = {
    {"WORLD MAP", 40, 0, 0},
    {"200", 32, 0, 0},
    {"23:59:58", 30, 0, 0},
    {"00/30", 24, 0, 0},
    {"LEVEL 12", 64, 0, 0},
    {"DEFENCE", 22, 2, 0},
    {"01", 30, 2, 0},
    {"Not enough money", 40, 2, 0},
    {"No Internet Connection", 40, 2, 0},
    {"Commander, the dead are rising!\nThey march out of the Skull Gate.", 28, 0, 0},
    {"Reward in 5 s", 34, 2, 0},
    {"Watch a video to earn coins for your upgrades", 26, 2, 300},
    {"gjpqy", 12, 1, 0},
    {"x", 9, 0, 0},
};

TEST(TextRasterTest, LaidOutLikeTheDesktop) {
  ASSERT_EQ(TTF_Init(), 0);
  {
    eng::desktop::SdlTextRasterizer desktop;  // closes its fonts before TTF_Quit
    eng::web::TextRasterizer web;
    for (const Case& c : kCases) {
      SCOPED_TRACE(c.text);
      const eng::TextStyle s = style(c.size, c.outline, c.wrap);
      SDL_Surface* d = desktop.render(c.text, s);
      ASSERT_NE(d, nullptr);
      const eng::web::RgbaImage w = web.render(c.text, s);
      EXPECT_NEAR(w.width, d->w, 2);
      EXPECT_NEAR(w.height, d->h, 2);
      SDL_FreeSurface(d);
    }
  }
  TTF_Quit();
}
#endif

std::size_t at(const eng::web::RgbaImage& img, int x, int y) {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
          static_cast<std::size_t>(x)) *
         4;
}

TEST(TextRasterTest, FillOverOutline) {
  eng::web::TextRasterizer r;
  const eng::web::RgbaImage img = r.render("I", style(60, 4));
  ASSERT_GT(img.width, 8);
  ASSERT_EQ(img.pixels.size(), static_cast<std::size_t>(img.width * img.height) * 4);
  // The middle of the bar is the fill, the border around it the outline, the corner empty.
  const std::size_t mid = at(img, img.width / 2, img.height / 2);
  EXPECT_EQ(img.pixels[mid + 0], 255);
  EXPECT_EQ(img.pixels[mid + 1], 230);
  EXPECT_EQ(img.pixels[mid + 3], 255);
  int outlined = 0;
  for (int x = 0; x < img.width; ++x) {
    const std::size_t p = at(img, x, img.height / 2);
    if (img.pixels[p + 3] == 255 && img.pixels[p] == 20) ++outlined;
  }
  EXPECT_GE(outlined, 2 * 2);  // both sides of the bar: its 4 pixels less the soft edges
  EXPECT_EQ(img.pixels[at(img, 0, 0) + 3], 0);
}

TEST(TextRasterTest, WrapsAtSpacesAndAligns) {
  eng::web::TextRasterizer r;
  const eng::web::RgbaImage one = r.render("one two three", style(24));
  const eng::web::RgbaImage wrapped = r.render("one two three", style(24, 0, 90));
  EXPECT_EQ(wrapped.width, 90);
  EXPECT_GE(wrapped.height, 2 * one.height);
  // A word wider than the width keeps its line whole rather than being cut.
  const eng::web::RgbaImage word = r.render("unbreakable", style(24, 0, 20));
  EXPECT_GT(word.width, 20);
  EXPECT_EQ(word.height, one.height);
}

TEST(TextRasterTest, NothingToDraw) {
  eng::web::TextRasterizer r;
  EXPECT_TRUE(r.render("", style(24)).pixels.empty());
  eng::TextStyle missing = style(24);
  missing.fontPath = std::string(TV_TEST_DATA_DIR) + "/no-such-font.ttf";
  EXPECT_TRUE(r.render("text", missing).pixels.empty());
  // A file that is no font, and malformed UTF-8, are taken without harm.
  eng::TextStyle notAFont = style(24);
  notAFont.fontPath = std::string(TV_SOURCE_DIR) + "/README.md";
  EXPECT_TRUE(r.render("text", notAFont).pixels.empty());
  EXPECT_FALSE(r.render("\xff\xfe ok \xe2\x82", style(24)).pixels.empty());
}

}  // namespace
