#include "artgen/contact_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "artgen/canvas.h"
#include "artgen/image_io.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::uint32_t simulated(std::uint32_t argb) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  *reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s)) = argb;
  cairo_surface_mark_dirty(s);
  artgen::simulateDeuteranopia(s);
  const std::uint32_t out = *reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
  cairo_surface_destroy(s);
  return out;
}

int channel(std::uint32_t px, int shift) {
  return int((px >> shift) & 0xff);
}

TEST(Deuteranopia, KeepsGreysAndAlpha) {
  // Premultiplied pixels: opaque greys, and half-transparent white (0x80 in every channel).
  for (std::uint32_t px : {0xff000000u, 0xff808080u, 0xffffffffu, 0x80808080u, 0x00000000u}) {
    const std::uint32_t out = simulated(px);
    EXPECT_EQ(out >> 24, px >> 24);
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(channel(out, shift), channel(px, shift), 2) << std::hex << px;
  }
}

TEST(Deuteranopia, RedAndGreenCollapseTowardsOneHue) {
  // Pure red and pure green differ in hue for normal sight; to a deuteranope both become
  // yellow-brown: their red and green channels end up close together.
  for (std::uint32_t px : {0xffff0000u, 0xff00ff00u}) {
    const std::uint32_t out = simulated(px);
    EXPECT_NEAR(channel(out, 16), channel(out, 8), 40) << std::hex << px;
    EXPECT_LT(channel(out, 0), channel(out, 8)) << std::hex << px;
  }
}

TEST(ContactSheet, LaysOutPicturesButNotAtlasPages) {
  const enginetest::TempDir scratch;
  const fs::path dir = scratch.path() / "sheet_assets";
  fs::create_directories(dir / "play");
  fs::create_directories(dir / "spine");
  artgen::Canvas small(30, 20), wide(900, 60);
  ASSERT_TRUE(small.savePng((dir / "play" / "a.png").string()));
  ASSERT_TRUE(wide.saveJpeg((dir / "b.jpg").string()));
  ASSERT_TRUE(small.savePng((dir / "spine" / "atlas.png").string()));
  std::ofstream((dir / "notes.txt").string()) << "not a picture";
  EXPECT_EQ(artgen::listPictures(dir.string()), (std::vector<std::string>{"b.jpg", "play/a.png"}));
  std::ostringstream log;
  const std::string out = (dir / "review" / "sheet.png").string();  // a folder not made yet
  ASSERT_EQ(artgen::writeContactSheets(dir.string(), out, true, log), 1);
  int w = 0, h = 0;
  ASSERT_TRUE(artgen::pictureSize(out, w, h));
  EXPECT_GE(w, 560 + 28);  // the wide picture, shrunk to the largest shown width, plus padding
  EXPECT_GT(h, 60);
}

}  // namespace
