/// @file content_hash.h A fast 64-bit hash of a file's bytes, to tell whether a file derived from
/// another (the binary form of a skeleton) was made from the bytes on disk now. Not for
/// security: it only has to notice an edit, and be far cheaper than parsing what it hashes.
#pragma once

#include <cstdint>
#include <string_view>

namespace eng {

/// FNV-1a taken eight bytes at a time (little-endian words, so every machine agrees), the length
/// mixed in and the result stirred once. Changing any one word always changes the hash.
std::uint64_t contentHash(std::string_view bytes);

}  // namespace eng
