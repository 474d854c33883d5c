// Drawing is reproducible, and the members of a family really are different pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "artgen/catalogue.h"
#include "artgen/generate.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& name) {
  const artgen::Picture* p = artgen::findPicture(name);
  EXPECT_NE(p, nullptr) << name;
  return p ? artgen::render(*p)->pngBytes() : std::vector<std::uint8_t>{};
}

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Render, SameSourceGivesSameFileBytes) {
  // Text through FreeType, seeded scatter, per-pixel noise passes, and the JPEG encoder.
  const enginetest::TempDir scratch;
  const std::filesystem::path& root = scratch.path();
  for (const char* name : {"play/text_md.png", "bl_2.png", "sp.jpg"}) {
    const artgen::Picture* p = artgen::findPicture(name);
    ASSERT_NE(p, nullptr) << name;
    ASSERT_TRUE(artgen::writePicture(*p, (root / "a").string())) << name;
    ASSERT_TRUE(artgen::writePicture(*p, (root / "b").string())) << name;
    const std::string first = fileBytes(root / "a" / name);
    EXPECT_GT(first.size(), 100u) << name;
    EXPECT_EQ(first, fileBytes(root / "b" / name)) << name;
  }
}

TEST(Render, VariantsAreDistinctPictures) {
  // Normal and pressed looks, on and off states, and members of numbered families.
  const std::pair<const char*, const char*> pairs[] = {
      {"maps/button_play01.png", "maps/button_play02.png"},
      {"upgrade/bu0.png", "upgrade/bu1.png"},
      {"upgrade/nb0.png", "upgrade/nb1.png"},
      {"buycard/bc01.png", "buycard/bc02.png"},
      {"maps/add_money00.png", "maps/addmoney01.png"},
      {"set/sa0.png", "set/sa1.png"},
      {"play/auto_off.png", "play/auto_on.png"},
      {"play/speed_off.png", "play/speed_on.png"},
      {"play/ig1.png", "play/ig2.png"},
      {"sp.jpg", "bgd.jpg"},
      {"play/ic0.png", "play/ic4.png"},
      {"maps/ic1.png", "maps/ibc1.png"},
      {"maps/ils0.png", "maps/ils8.png"},
      {"bl_0.png", "bl_3.png"},
      {"buycard/tp0.png", "buycard/tp3.png"},
  };
  for (const auto& [a, b] : pairs) EXPECT_NE(bytesOf(a), bytesOf(b)) << a << " vs " << b;
}

TEST(Render, PlaceholderIsInvisible) {
  // The units' own sprite shows "i.png"; it must not draw anything over the field.
  const auto canvas = artgen::render(*artgen::findPicture("i.png"));
  const unsigned char* data = cairo_image_surface_get_data(canvas->surface());
  const int stride = cairo_image_surface_get_stride(canvas->surface());
  for (int y = 0; y < canvas->height(); ++y) {
    for (int x = 0; x < canvas->width() * 4; ++x) EXPECT_EQ(data[y * stride + x], 0);
  }
}

}  // namespace
