/// @file files.cpp Asset lookup on the search path and whole-file reads. Only regular files are
/// read, so a name that points at a directory or a pipe gives "" instead of blocking.
#include "eng/files.h"

#include <filesystem>
#include <fstream>

namespace eng {
namespace fs = std::filesystem;
namespace {

bool isRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec) && !ec;
}

template <class Out>
Out readWhole(const std::string& fullPath) {
  Out out;
  if (fullPath.empty()) return out;
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) return out;
  // Sized once from the file's length, then read in one go (launches read dozens of files).
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  in.seekg(0, std::ios::beg);
  if (length > 0) {
    out.resize(static_cast<std::size_t>(length));
    in.read(reinterpret_cast<char*>(out.data()), length);
    out.resize(static_cast<std::size_t>(in.gcount()));
  }
  // Whatever the length did not tell (a file still growing) is read on to its end.
  char chunk[1 << 14];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    out.insert(out.end(), chunk, chunk + in.gcount());
  }
  return out;
}

}  // namespace

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty() || name.find('\0') != std::string::npos) return "";
  const fs::path asked(name);
  if (asked.is_absolute()) return isRegularFile(asked) ? name : "";
  for (const std::string& dir : paths_) {
    const fs::path candidate = fs::path(dir) / asked;
    if (isRegularFile(candidate)) return candidate.string();
  }
  return "";
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
  return readWhole<std::string>(fullPathForFilename(name));
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
  return readWhole<std::vector<std::uint8_t>>(fullPathForFilename(name));
}

}  // namespace eng
