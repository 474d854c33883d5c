#include "eng/content_hash.h"

#include <cstring>

namespace eng {

namespace {

constexpr std::uint64_t kOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kPrime = 0x100000001b3ull;

std::uint64_t tailAt(const unsigned char* p, std::size_t n) {
  std::uint64_t w = 0;
  for (std::size_t i = 0; i < n; ++i) w |= std::uint64_t{p[i]} << (8 * i);
  return w;
}

/// One load, turned little-endian where the machine is not.
std::uint64_t wordAt(const unsigned char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  w = __builtin_bswap64(w);
#endif
  return w;
}

}  // namespace

std::uint64_t contentHash(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  std::uint64_t h = kOffset;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) h = (h ^ wordAt(p + i)) * kPrime;
  if (i < size) h = (h ^ tailAt(p + i, size - i)) * kPrime;
  h = (h ^ size) * kPrime;
  // Multiplication only carries upwards; stir so the low bits depend on every byte too.
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

}  // namespace eng
