/// @file skeleton_binary.h The compact binary form of a parsed skeleton, written by the build
/// beside each skeleton JSON file so that a launch need not parse the JSON again. The JSON stays
/// the source: the binary form records the hashes of the JSON text and the atlas text it was made
/// from (and the scale), and is used only when both match the files read now. It holds exactly
/// what the JSON reader keeps, so either way gives the same data. Layout: docs/skeleton-format.md.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "eng/skeleton/skeleton_data.h"

namespace eng {

class FileUtils;

/// What a binary form was made from.
struct SkeletonSources {
  std::uint64_t jsonHash = 0;
  std::uint64_t atlasHash = 0;
  float scale = 1;
  bool operator==(const SkeletonSources&) const = default;
};

/// The asset name of the binary form beside a skeleton file: "spine/x.json" -> "spine/x.skb".
std::string skeletonBinaryName(const std::string& jsonName);

/// The binary form of data parsed from the given sources.
std::string encodeSkeletonBinary(const SkeletonData& data, const SkeletonSources& sources);

/// The sources a binary form names; false when the bytes do not start like one.
bool readSkeletonBinarySources(std::string_view bytes, SkeletonSources& out);

/// The data of a binary form made from `expected`, its attachments resolved against atlas (the
/// atlas those sources name). nullptr when the form was made from other sources, or is
/// truncated or unsound anywhere: every count, index and number is checked against what the
/// JSON reader could have kept, so the data can be posed and drawn safely.
std::shared_ptr<SkeletonData> decodeSkeletonBinary(std::string_view bytes,
                                                   const SkeletonSources& expected,
                                                   std::shared_ptr<Atlas> atlas,
                                                   const std::string& source);

}  // namespace eng
