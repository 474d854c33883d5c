/*
 * Checks picture reading against files the tests write themselves in the temporary folder. One
 * test saves a flat colour as a JPEG and compares size and middle pixel after reading it back; the
 * other expects pictureSize and readPicture to refuse broken or absent files.
 */
#include "artgen/image_io.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "artgen/canvas.h"

namespace {

// Named per process: runs of several checkouts on one machine share the temporary folder.
std::string tempPath(const std::string& name) {
  return (std::filesystem::path(testing::TempDir()) /
          ("tv-image-io-" + std::to_string(getpid()) + "-" + name))
      .string();
}

std::uint32_t pixel(cairo_surface_t* s, int x, int y) {
  // Cairo may still hold pending drawing, so it is flushed before the memory is read directly.
  cairo_surface_flush(s);
  // The stride counts bytes and may include padding, so the row is found in bytes before the cast
  // to 32-bit pixels.
  const unsigned char* row =
      cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

TEST(ImageIo, JpegRoundTripKeepsSizeAndColour) {
  artgen::Canvas c(40, 24);
  cairo_set_source_rgb(c.cr(), 0.8, 0.4, 0.2);
  cairo_paint(c.cr());
  const std::string path = tempPath("round.jpg");
  ASSERT_TRUE(c.saveJpeg(path, 95));
  int w = 0, h = 0;
  ASSERT_TRUE(artgen::pictureSize(path, w, h));
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 24);
  cairo_surface_t* back = artgen::readPicture(path);
  ASSERT_NE(back, nullptr);
  const std::uint32_t px = pixel(back, 20, 12);
  // 0.8 of 255 is 204, 0.4 is 102 and 0.2 is 51; JPEG is lossy, hence the tolerance of 4.
  EXPECT_NEAR(int((px >> 16) & 0xff), 204, 4);
  EXPECT_NEAR(int((px >> 8) & 0xff), 102, 4);
  EXPECT_NEAR(int(px & 0xff), 51, 4);
  EXPECT_EQ(px >> 24, 0xffu);
  cairo_surface_destroy(back);
}

TEST(ImageIo, DamagedFilesAreRefusedQuietly) {
  // A JPEG cut off in its header, a PNG that is not one, a file that does not exist.
  artgen::Canvas c(16, 16);
  cairo_paint(c.cr());
  const std::string good = tempPath("whole.jpg");
  ASSERT_TRUE(c.saveJpeg(good));
  std::ifstream in(good, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const std::string cut = tempPath("cut.jpg"), junk = tempPath("junk.png");
  std::ofstream(cut, std::ios::binary) << bytes.substr(0, 40);
  std::ofstream(junk, std::ios::binary) << "not a picture";
  for (const std::string& path : {cut, junk, tempPath("absent.png")}) {
    int w = -1, h = -1;
    EXPECT_FALSE(artgen::pictureSize(path, w, h)) << path;
    EXPECT_EQ(artgen::readPicture(path), nullptr) << path;
  }
}

}  // namespace
