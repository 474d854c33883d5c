/// @file files.h Asset file access through a search path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// A descriptor of a regular file opened for reading, or -1 (also for a pipe or a folder of that
/// name, which are refused without waiting); its size in *size when given. The caller closes it.
int openRegularFile(const std::string& path, std::int64_t* size = nullptr);
/// Reads up to n bytes into to: the count read, short only at the end of the file or on an error.
std::size_t readUpTo(int fd, void* to, std::size_t n);

class FileUtils {
 public:
  virtual ~FileUtils() = default;
  void setSearchPaths(std::vector<std::string> dirs) { paths_ = std::move(dirs); }
  void addSearchPath(const std::string& dir) { paths_.push_back(dir); }
  const std::vector<std::string>& getSearchPaths() const { return paths_; }
  /// The full path of an asset name, or "" when no search path holds it. A name that is
  /// already an existing absolute path is returned as is.
  virtual std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
  /// The whole file as text, or "" when it is missing or unreadable.
  virtual std::string getStringFromFile(const std::string& name) const;
  virtual std::vector<std::uint8_t> getDataFromFile(const std::string& name) const;

 private:
  std::vector<std::string> paths_;
};

}  // namespace eng
