/// @file wal_image.cpp Applying a write-ahead log's committed frames to its database's bytes.
/// The log's layout: a 32-byte header (magic, version, page size, checkpoint sequence, two
/// salts, two checksums), then frames of a 24-byte header (page number, database size in pages
/// for a commit frame or 0, the two salts, two cumulative checksums) and one page each.
#include "wal_image.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

namespace eng::sqlite {
namespace {

// A progress store holds a few dozen keys; anything far larger is not one.
constexpr std::size_t kMaxBytes = 64u << 20;
constexpr std::uint32_t kMagic = 0x377f0682;
constexpr std::size_t kWalHeader = 32;
constexpr std::size_t kFrameHeader = 24;

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char chunk[1 << 14];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxBytes) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::uint32_t bigEndian32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

std::uint32_t littleEndian32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

/// The log's running checksum, continued over bytes [at, at + n) (n a multiple of 8); the words
/// are big-endian when the magic's low bit is set, little-endian otherwise.
struct Checksum {
  bool bigEndian;
  std::uint32_t s0 = 0, s1 = 0;
  void add(const std::string& b, std::size_t at, std::size_t n) {
    for (std::size_t i = at; i + 8 <= at + n; i += 8) {
      const std::uint32_t x0 = bigEndian ? bigEndian32(b, i) : littleEndian32(b, i);
      const std::uint32_t x1 = bigEndian ? bigEndian32(b, i + 4) : littleEndian32(b, i + 4);
      s0 += x0 + s1;
      s1 += x1 + s0;
    }
  }
  bool matches(const std::string& b, std::size_t at) const {
    return s0 == bigEndian32(b, at) && s1 == bigEndian32(b, at + 4);
  }
};

bool validPageSize(std::uint32_t size) {
  return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

/// Writes the committed frames of wal over image.
void applyLog(std::string& image, const std::string& wal) {
  if (wal.size() < kWalHeader || (bigEndian32(wal, 0) & ~1u) != kMagic) return;
  const std::uint32_t pageSize = bigEndian32(wal, 8);
  if (!validPageSize(pageSize)) return;
  Checksum sum{(bigEndian32(wal, 0) & 1u) != 0};
  sum.add(wal, 0, 24);
  if (!sum.matches(wal, 24)) return;
  const std::uint32_t salt1 = bigEndian32(wal, 16), salt2 = bigEndian32(wal, 20);

  std::map<std::uint32_t, std::size_t> pending, committed;  // page number -> offset of its data
  std::uint64_t committedPages = 0;
  for (std::size_t at = kWalHeader; at + kFrameHeader + pageSize <= wal.size();
       at += kFrameHeader + pageSize) {
    const std::uint32_t page = bigEndian32(wal, at);
    if (page == 0 || bigEndian32(wal, at + 8) != salt1 || bigEndian32(wal, at + 12) != salt2) break;
    sum.add(wal, at, 8);
    sum.add(wal, at + kFrameHeader, pageSize);
    if (!sum.matches(wal, at + 16)) break;
    pending[page] = at + kFrameHeader;
    if (const std::uint32_t pages = bigEndian32(wal, at + 4); pages != 0) {
      for (const auto& [p, offset] : pending) committed[p] = offset;
      pending.clear();
      committedPages = pages;
    }
  }
  if (committedPages == 0) return;
  const std::uint64_t size = committedPages * pageSize;
  if (size > kMaxBytes) return;
  image.resize(static_cast<std::size_t>(size), '\0');
  for (const auto& [page, offset] : committed) {
    if (page > committedPages) continue;
    image.replace(static_cast<std::size_t>(page - 1) * pageSize, pageSize, wal, offset, pageSize);
  }
}

}  // namespace

std::optional<std::string> readCommittedImage(const std::string& path) {
  std::optional<std::string> image = readFile(path);
  if (!image) return std::nullopt;
  if (std::optional<std::string> wal = readFile(path + "-wal")) applyLog(*image, *wal);
  // Bytes 18 and 19 (write and read format) are 2 in log mode; a memory database has no log.
  if (image->size() >= 100) {
    for (std::size_t at : {18u, 19u}) {
      if ((*image)[at] == 2) (*image)[at] = 1;
    }
  }
  return image;
}

}  // namespace eng::sqlite
