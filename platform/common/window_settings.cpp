/// @file window_settings.cpp
#include "common/window_settings.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng::platform {
namespace {

// Nothing bigger is a settings file of ours.
constexpr std::uintmax_t kMaxFileBytes = 4096;

bool readSide(std::istringstream& in, int& out) {
  long value = 0;
  std::string extra;
  // The number must be the last thing on the line: "1280 px" fails because a second word can be
  // read. A value too big for long fails the first read.
  if (!(in >> value) || (in >> extra)) return false;
  if (value < kMinWindowSide || value > kMaxWindowSide) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

std::string windowSettingsPath(const std::string& storePath) {
  // A store path without a folder, such as "save.dat", gives plain "window.txt" in the current
  // folder.
  if (storePath.empty()) return "";
  return (std::filesystem::path(storePath).parent_path() / "window.txt").string();
}

std::optional<WindowSettings> readWindowSettings(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFileBytes) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  WindowSettings s;
  unsigned seen = 0;  // one bit per setting: each exactly once
  for (std::string line; std::getline(file, line);) {
    std::istringstream in(line);
    std::string name;
    // Blank lines are skipped; any other line has to be a valid setting.
    if (!(in >> name)) continue;
    bool ok = false;
    unsigned bit = 0;
    if (name == "width") {
      bit = 1;
      ok = readSide(in, s.width);
    } else if (name == "height") {
      bit = 2;
      ok = readSide(in, s.height);
    } else if (name == "fullscreen") {
      bit = 4;
      int on = -1;
      std::string extra;
      ok = (in >> on) && !(in >> extra) && (on == 0 || on == 1);
      s.fullscreen = on == 1;
    }
    // An unknown name leaves ok false, so it rejects the whole file just as a bad value or a
    // repeated setting does.
    if (!ok || (seen & bit) != 0) return std::nullopt;
    seen |= bit;
  }
  // 7 is 1 + 2 + 4, all three settings. A file with only width and height ends at 3 and is
  // refused, as is one that could not be opened, at 0.
  if (seen != 7) return std::nullopt;
  return s;
}

bool writeWindowSettings(const std::string& path, const WindowSettings& s) {
  if (path.empty()) return false;
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << "width " << s.width << "\nheight " << s.height << "\nfullscreen "
        << (s.fullscreen ? 1 : 0) << "\n";
    // Buffered output may fail only when it is written out, so the flush comes before the stream
    // is tested. The block then closes the file before the rename.
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (!ec) return true;
  std::filesystem::remove(temporary, ec);
  return false;
}

}  // namespace eng::platform
