/// @file skeleton_sources.h The build's record of the skeleton JSON files it wrote binary forms
/// from: each file's size, modification time and content hash, in a text file at the top of the
/// asset folder. A launch that finds a JSON file at the recorded size and time takes its hash
/// from the record instead of reading and hashing the file (the way a build tool trusts a file
/// it has seen unchanged); the binary form is still used only when it names that hash.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

/// The record's name, at the top of an asset folder.
inline constexpr const char* kSkeletonSourcesFile = "skeleton_sources.txt";

/// A file's size and modification time (nanoseconds), as the record keeps them.
struct FileStamp {
  std::int64_t size = 0;
  std::int64_t mtimeNs = 0;
  bool operator==(const FileStamp&) const = default;
};

/// The stamp of a regular file; nullopt for anything else.
std::optional<FileStamp> stampOf(const std::string& path);

struct RecordedSource {
  std::string name;  // the asset name, "spine/zombie.json"
  FileStamp stamp;
  std::uint64_t hash = 0;  // eng::contentHash of the file's text
};

/// One line a file: name, size, time, hash (hexadecimal).
std::string formatSkeletonSources(const std::vector<RecordedSource>& sources);
/// The lines of a record that read as such; anything else is passed over.
std::vector<RecordedSource> parseSkeletonSources(std::string_view text);

/// The hash of the JSON file of asset name `name` found at fullPath, from the record of the
/// asset folder holding it, when that records the file at its present size and time; nullopt
/// otherwise (the file must then be read and hashed). Each folder's record is read once, until
/// forgetSkeletonSources().
std::optional<std::uint64_t> recordedJsonHash(const std::string& fullPath, const std::string& name);
void forgetSkeletonSources();

}  // namespace shell
