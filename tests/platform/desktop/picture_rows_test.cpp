/// @file picture_rows_test.cpp Pictures read in bands give SDL_image's pixels to the byte, for
/// every picture the game ships; damaged and unknown files are refused, not half-read.
#ifdef TV_HAVE_DESKTOP
#include "desktop/picture_rows.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::desktop::PictureRows;

/// SDL_image's decode, put in 8-bit RGBA as the desktop renderer would upload it.
std::vector<std::uint8_t> decodedWhole(const std::string& path, int& w, int& h) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (s == nullptr) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (rgba == nullptr) return {};
  w = rgba->w;
  h = rgba->h;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  for (int y = 0; y < h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    std::copy(row, row + w * 4, out.begin() + static_cast<std::ptrdiff_t>(y) * w * 4);
  }
  SDL_FreeSurface(rgba);
  return out;
}

/// All rows, read in bands of an odd size so the last band is a short one.
std::vector<std::uint8_t> readInBands(PictureRows& rows) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(rows.width()) *
                                static_cast<std::size_t>(rows.height()) * 4);
  while (rows.rowsRead() < rows.height()) {
    const int n = rows.read(out.data() + static_cast<std::size_t>(rows.rowsRead()) *
                                             static_cast<std::size_t>(rows.width()) * 4,
                            7);
    if (n <= 0) return {};
  }
  return out;
}

TEST(PictureRows, EveryShippedPictureReadsAsSdlImageDecodesIt) {
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(TV_ASSET_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".png" && ext != ".jpg") continue;
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    const auto rows = PictureRows::open(path);
    ASSERT_NE(rows, nullptr);
    int w = 0, h = 0;
    const std::vector<std::uint8_t> whole = decodedWhole(path, w, h);
    ASSERT_FALSE(whole.empty()) << IMG_GetError();
    ASSERT_EQ(rows->width(), w);
    ASSERT_EQ(rows->height(), h);
    EXPECT_TRUE(readInBands(*rows) == whole);
    EXPECT_EQ(rows->read(nullptr, 1), 0);  // nothing after the last row
    ++checked;
  }
  EXPECT_GT(checked, 50);
}

TEST(PictureRows, DamagedOrUnknownFilesAreRefused) {
  enginetest::TempDir dir;
  const auto bytesOf = [](const std::string& name) {
    std::ifstream in(fs::path(TV_ASSET_DIR) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string png = bytesOf("spine/group_soldiers.png");
  const std::string jpg = bytesOf("hp.jpg");
  ASSERT_GT(png.size(), 1000u);
  ASSERT_GT(jpg.size(), 1000u);
  std::string hugePng = png;
  hugePng[16] = 0x7f;  // width 0x7f......: far beyond any texture (the header's CRC is off too)
  const struct {
    const char* name;
    std::string bytes;
    bool opens;  // the header is sound; the rows are not
  } cases[] = {
      {"empty.png", "", false},
      {"text.png", "not a picture at all", false},
      {"header-only.png", png.substr(0, 8), false},
      {"huge.png", hugePng, false},
      {"cut.png", png.substr(0, png.size() / 2), true},
      {"cut-header.jpg", jpg.substr(0, 40), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir.path() / c.name;
    std::ofstream(path, std::ios::binary) << c.bytes;
    const auto rows = PictureRows::open(path.string());
    ASSERT_EQ(rows != nullptr, c.opens);
    if (!rows) continue;
    std::vector<std::uint8_t> band(static_cast<std::size_t>(rows->width()) * 4 * 16);
    int got = 0;
    while ((got = rows->read(band.data(), 16)) > 0) {
    }
    EXPECT_EQ(got, -1);
    EXPECT_LT(rows->rowsRead(), rows->height());
  }
  EXPECT_EQ(PictureRows::open((dir.path() / "missing.png").string()), nullptr);
}

}  // namespace
#endif
