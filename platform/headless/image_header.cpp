/// @file image_header.cpp PNG and JPEG header parsing with bounds checks on every read.
#include "headless/image_header.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <vector>

#include "eng/files.h"

namespace eng::headless {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// Pictures are read at most this far; a file whose header lies beyond is not one of ours.
constexpr std::size_t kMaxFileBytes = 64 << 20;

std::uint32_t be32(std::span<const std::uint8_t> d, std::size_t at) {
  return (std::uint32_t{d[at]} << 24) | (std::uint32_t{d[at + 1]} << 16) |
         (std::uint32_t{d[at + 2]} << 8) | std::uint32_t{d[at + 3]};
}

std::uint32_t be16(std::span<const std::uint8_t> d, std::size_t at) {
  return (std::uint32_t{d[at]} << 8) | std::uint32_t{d[at + 1]};
}

std::optional<ImageSize> checked(std::uint32_t w, std::uint32_t h) {
  if (w == 0 || h == 0 || w > kMaxImageSide || h > kMaxImageSide) return std::nullopt;
  return ImageSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<ImageSize> readPng(std::span<const std::uint8_t> d) {
  // Signature, then the first chunk must be IHDR with its fixed 13-byte body.
  constexpr std::size_t kHeaderEnd = 8 + 8 + 8;
  if (d.size() < kHeaderEnd || be32(d, 8) != 13) return std::nullopt;
  if (d[12] != 'I' || d[13] != 'H' || d[14] != 'D' || d[15] != 'R') return std::nullopt;
  return checked(be32(d, 16), be32(d, 20));
}

bool isFrameHeader(std::uint8_t marker) {
  // Baseline, extended sequential and progressive Huffman frames: what common decoders read.
  return marker == 0xC0 || marker == 0xC1 || marker == 0xC2;
}

bool isStandalone(std::uint8_t marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

std::optional<ImageSize> readJpeg(std::span<const std::uint8_t> d) {
  std::size_t at = 2;  // after SOI
  while (at < d.size()) {
    if (d[at] != 0xFF) return std::nullopt;
    while (at < d.size() && d[at] == 0xFF) ++at;  // fill bytes
    if (at >= d.size()) return std::nullopt;
    const std::uint8_t marker = d[at++];
    if (isStandalone(marker)) continue;
    // The scan or the end came before any frame header.
    if (marker == 0xDA || marker == 0xD9 || at + 2 > d.size()) return std::nullopt;
    const std::size_t length = be16(d, at);
    if (length < 2 || at + length > d.size()) return std::nullopt;
    if (isFrameHeader(marker)) {
      // length(2) precision(1) height(2) width(2)
      if (length < 7) return std::nullopt;
      return checked(be16(d, at + 5), be16(d, at + 3));
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> readImageSize(std::span<const std::uint8_t> data) {
  if (data.size() >= kPngSignature.size() &&
      std::equal(kPngSignature.begin(), kPngSignature.end(), data.begin())) {
    return readPng(data);
  }
  if (data.size() >= 2 && data[0] == 0xFF && data[1] == 0xD8) return readJpeg(data);
  return std::nullopt;
}

std::optional<ImageSize> readImageFileSize(const std::string& path) {
  const int fd = openRegularFile(path);  // a pipe or a folder of that name is refused
  if (fd < 0) return std::nullopt;
  // The size sits in the first bytes (a PNG's in its first 24, a JPEG's after its tables): the
  // file is read in growing pieces until its header says, and whole only when it never does.
  // A size found in a piece is the one the whole file gives, since the parser reads no byte
  // past the piece. A launch reads a hundred pictures, so the first piece costs no allocation.
  std::array<std::uint8_t, 4096> first{};
  std::size_t got = readUpTo(fd, first.data(), first.size());
  std::optional<ImageSize> size = readImageSize(std::span(first.data(), got));
  if (!size && got == first.size()) {
    std::vector<std::uint8_t> bytes(first.begin(), first.end());
    std::size_t piece = first.size();
    while (got == piece && bytes.size() < kMaxFileBytes) {
      piece = std::min(bytes.size(), kMaxFileBytes - bytes.size());
      const std::size_t had = bytes.size();
      bytes.resize(had + piece);
      got = readUpTo(fd, bytes.data() + had, piece);
      bytes.resize(had + got);
      size = readImageSize(bytes);
      if (size) break;
    }
  }
  ::close(fd);
  return size;
}

}  // namespace eng::headless
