/// @file skeleton_binary_layout.h What the writer and the reader of the skeletons' binary form
/// agree on: little-endian numbers, strings as a 32-bit length and the bytes, lists as a 32-bit
/// count and the items.
#pragma once

#include <cstdint>
#include <string_view>

namespace eng::skelbin {

inline constexpr std::string_view kMagic = "TVSK";
/// Raised whenever the layout changes: a form of another version is not read.
inline constexpr std::uint32_t kVersion = 1;
/// Magic, version, scale, the two hashes.
inline constexpr std::size_t kHeaderSize = 4 + 4 + 4 + 8 + 8;

}  // namespace eng::skelbin
