#include "headless/image_header.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace {

using eng::headless::readImageFileSize;
using eng::headless::readImageSize;
using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& b, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}

Bytes png(std::uint32_t w, std::uint32_t h) {
  Bytes b{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  put32(b, 13);
  b.insert(b.end(), {'I', 'H', 'D', 'R'});
  put32(b, w);
  put32(b, h);
  b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});  // depth, colour type, ..., CRC
  return b;
}

/// SOI, an APP0 segment, optionally padding bytes, then a frame header of the given marker.
Bytes jpeg(std::uint8_t sof, int w, int h) {
  Bytes b{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
  b.insert(b.end(), {0xFF, 0xFF, sof, 0x00, 0x11, 8});  // a fill byte before the marker
  b.insert(b.end(), {static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h)});
  b.insert(b.end(), {static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w)});
  b.insert(b.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
  b.insert(b.end(), {0xFF, 0xD9});
  return b;
}

void writeFile(const std::string& path, const Bytes& data) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

TEST(ImageHeader, ReadsPngAndJpegSizes) {
  struct Case {
    const char* what;
    Bytes data;
    int w, h;
  } cases[] = {
      {"png", png(640, 384), 640, 384},
      {"png 1x1", png(1, 1), 1, 1},
      {"baseline jpeg", jpeg(0xC0, 1280, 720), 1280, 720},
      {"progressive jpeg", jpeg(0xC2, 33, 4000), 33, 4000},
  };
  for (const Case& c : cases) {
    const auto size = readImageSize(c.data);
    ASSERT_TRUE(size.has_value()) << c.what;
    EXPECT_EQ(size->width, c.w) << c.what;
    EXPECT_EQ(size->height, c.h) << c.what;
  }
}

TEST(ImageHeader, RejectsTruncatedAtEveryLength) {
  for (const Bytes& whole : {png(64, 32), jpeg(0xC0, 64, 32)}) {
    // The PNG size ends 24 bytes in, the JPEG frame header 40: any shorter prefix has no size.
    const std::size_t needed = whole[0] == 0x89 ? 24 : 40;
    for (std::size_t n = 0; n < needed; ++n) {
      EXPECT_FALSE(readImageSize(std::span(whole.data(), n)).has_value()) << n;
    }
    EXPECT_TRUE(readImageSize(std::span(whole.data(), needed)).has_value());
  }
}

TEST(ImageHeader, RejectsDamagedHeaders) {
  Bytes badChunk = png(10, 10);
  badChunk[12] = 'X';  // first chunk is not IHDR
  Bytes badLength = png(10, 10);
  badLength[11] = 12;
  Bytes hugeSegment = jpeg(0xC0, 10, 10);
  hugeSegment[4] = 0xFF;  // APP0 claims more bytes than the file has
  Bytes scanFirst{0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02};
  Bytes zeroLength{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x00, 0xFF, 0xC0};
  Bytes noMarker{0xFF, 0xD8, 0x12, 0x34};
  const Bytes cases[] = {png(0, 10),         png(10, 0),  png(0x80000000u, 1),
                         badChunk,           badLength,   jpeg(0xC0, 0, 10),
                         jpeg(0xC3, 10, 10), hugeSegment, scanFirst,
                         zeroLength,         noMarker,    Bytes{'G', 'I', 'F', '8'}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_FALSE(readImageSize(cases[i]).has_value()) << "case " << i;
  }
}

/// A JPEG whose frame header lies past the first piece the file reader takes: comment segments
/// of 5000 bytes each, 20 000 in all, before it.
Bytes lateJpeg(int w, int h) {
  Bytes data = jpeg(0xC0, w, h);
  Bytes comments;
  for (int i = 0; i < 4; ++i) {
    comments.insert(comments.end(), {0xFF, 0xFE, 0x13, 0x88});
    comments.insert(comments.end(), 4998, 'x');
  }
  data.insert(data.begin() + 2, comments.begin(), comments.end());
  return data;
}

// Files are read in growing pieces until the header is found; a missing file, a folder or a
// pipe of a picture's name gives no size, the pipe at once rather than after waiting on it.
TEST(ImageHeader, ReadsFilesAndRefusesMissingOnes) {
  const std::string path = ::testing::TempDir() + "image_header_test.jpg";
  const struct {
    const char* what;
    Bytes data;
    int w, h;
  } cases[] = {{"jpeg", jpeg(0xC0, 300, 200), 300, 200},
               {"late header", lateJpeg(640, 480), 640, 480}};
  for (const auto& c : cases) {
    writeFile(path, c.data);
    const auto size = readImageFileSize(path);
    ASSERT_TRUE(size.has_value()) << c.what;
    EXPECT_EQ(size->width, c.w) << c.what;
    EXPECT_EQ(size->height, c.h) << c.what;
  }
  std::remove(path.c_str());
  EXPECT_FALSE(readImageFileSize(path).has_value());
  EXPECT_FALSE(readImageFileSize(::testing::TempDir()).has_value());  // a folder

  const std::string pipe = ::testing::TempDir() + "image_header_test_pipe.png";
  std::remove(pipe.c_str());
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(readImageFileSize(pipe).has_value());
  std::remove(pipe.c_str());
}

}  // namespace
