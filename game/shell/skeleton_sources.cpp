/// @file skeleton_sources.cpp Writing, reading and consulting the record of skeleton sources.
#include "shell/skeleton_sources.h"

#include <sys/stat.h>

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <map>

#include "cli/input_file.h"

namespace shell {
namespace {

// A record lists a few dozen files; anything far larger is not one.
constexpr std::size_t kMaxRecordBytes = 1 << 20;

template <class T>
bool parseField(std::string_view& line, T& out, int base = 10) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), out, base);
  if (ec != std::errc() || (end != line.data() + line.size() && *end != ' ')) return false;
  line.remove_prefix(static_cast<std::size_t>(end - line.data()));
  return true;
}

/// The sources recorded in a folder's record, by asset name (none when it has no record).
using Record = std::map<std::string, RecordedSource, std::less<>>;

Record readRecord(const std::string& folder) {
  Record record;
  std::string text, error;
  if (!cli::readInputFile(folder + kSkeletonSourcesFile, text, error, kMaxRecordBytes)) {
    return record;  // none, or not one: every file is then read and hashed
  }
  for (RecordedSource& s : parseSkeletonSources(text)) {
    std::string name = s.name;
    record.emplace(std::move(name), std::move(s));
  }
  return record;
}

/// Records read so far, by the asset folder (with its trailing slash).
std::map<std::string, Record, std::less<>>& records() {
  static std::map<std::string, Record, std::less<>> m;
  return m;
}

}  // namespace

std::optional<FileStamp> stampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp{static_cast<std::int64_t>(st.st_size),
                   static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 +
                       static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

std::string formatSkeletonSources(const std::vector<RecordedSource>& sources) {
  std::string out;
  char line[64];
  for (const RecordedSource& s : sources) {
    if (s.name.empty() || s.name.find_first_of(" \n\r") != std::string::npos) continue;
    std::snprintf(line, sizeof line, " %" PRId64 " %" PRId64 " %016" PRIx64 "\n", s.stamp.size,
                  s.stamp.mtimeNs, s.hash);
    out += s.name + line;
  }
  return out;
}

std::vector<RecordedSource> parseSkeletonSources(std::string_view text) {
  std::vector<RecordedSource> out;
  while (!text.empty()) {
    const std::size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    const std::size_t space = line.find(' ');
    if (space == 0 || space == std::string_view::npos) continue;
    RecordedSource s;
    s.name = std::string(line.substr(0, space));
    line.remove_prefix(space);
    if (parseField(line, s.stamp.size) && parseField(line, s.stamp.mtimeNs) &&
        parseField(line, s.hash, 16) && line.empty() && s.stamp.size >= 0) {
      out.push_back(std::move(s));
    }
  }
  return out;
}

std::optional<std::uint64_t> recordedJsonHash(const std::string& fullPath,
                                              const std::string& name) {
  // Only a file found where its folder's record says: the asset folder is what precedes the
  // name in the full path.
  if (name.empty() || fullPath.size() <= name.size() ||
      fullPath.compare(fullPath.size() - name.size(), name.size(), name) != 0 ||
      fullPath[fullPath.size() - name.size() - 1] != '/') {
    return std::nullopt;
  }
  const std::string folder = fullPath.substr(0, fullPath.size() - name.size());
  auto it = records().find(folder);
  if (it == records().end()) it = records().emplace(folder, readRecord(folder)).first;
  const auto source = it->second.find(name);
  if (source == it->second.end()) return std::nullopt;
  const std::optional<FileStamp> now = stampOf(fullPath);
  if (!now || !(*now == source->second.stamp)) return std::nullopt;
  return source->second.hash;
}

void forgetSkeletonSources() {
  records().clear();
}

}  // namespace shell
