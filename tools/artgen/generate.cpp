/*
 * Renders the catalogue's pictures one at a time and saves each under the target folder, carrying
 * on past failures and counting them.
 */
#include "artgen/generate.h"

#include <filesystem>
#include <system_error>

namespace artgen {

namespace {
bool isJpeg(const std::string& name) {
  // The length test keeps size() - 4 from wrapping below zero. Case matters: a name ending in
  // ".JPG" is saved as PNG.
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
}
}  // namespace

bool makeParentDir(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (parent.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(parent, ec);
  // Judged by the error code, because create_directories() also returns false when the folder
  // already exists.
  return !ec;
}

bool writePicture(const Picture& picture, const std::string& dir) {
  const std::filesystem::path path = std::filesystem::path(dir) / picture.name;
  if (!makeParentDir(path.string())) return false;
  const auto canvas = render(picture);
  return isJpeg(picture.name) ? canvas->saveJpeg(path.string(), 92)
                              : canvas->savePng(path.string());
}

int writeAll(const std::string& dir, std::ostream& log) {
  int failures = 0;
  for (const Picture& p : catalogue()) {
    if (!writePicture(p, dir)) {
      log << "tv_artgen: cannot write " << p.name << " under " << dir << "\n";
      ++failures;
    }
  }
  return failures;
}

}  // namespace artgen
