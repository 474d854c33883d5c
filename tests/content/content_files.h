/// @file content_files.h Test helper for the content checks: the generated asset folder, and the
/// asset names the game's sources spell out as string literals, with the numbered ones
/// ("bl_%d.png", "level%d.txt") expanded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace content {

inline std::filesystem::path assetPath(const std::string& name) {
  return std::filesystem::path(TV_ASSET_DIR) / name;
}

inline std::vector<std::uint8_t> readAsset(const std::string& name) {
  std::ifstream in(assetPath(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string readAssetText(const std::string& name) {
  const std::vector<std::uint8_t> bytes = readAsset(name);
  return {bytes.begin(), bytes.end()};
}

/// Numbers each numbered name of the sources takes in the game.
struct NumberedName {
  const char* pattern;
  int first;
  int last;
};
inline constexpr NumberedName kNumberedNames[] = {
    {"bl_%d.png", 0, 3},
    {"level%d.txt", 1, 45},
    {"dmode/d%d.txt", 1, 300},
};

struct SourceNames {
  std::set<std::string> names;       ///< every asset name, numbered ones expanded
  std::set<std::string> unexpanded;  ///< numbered names the table above does not know
};

/// Scans every source file of the game for quoted asset names.
inline SourceNames scanSources() {
  static const std::regex kLiteral(
      R"re("([A-Za-z0-9_./%-]+\.(png|jpg|json|atlas|mp3|ttf|txt))")re");
  SourceNames out;
  const std::filesystem::path root = std::filesystem::path(TV_SOURCE_DIR) / "game";
  for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
    const std::string ext = file.path().extension().string();
    if (!file.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(file.path());
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (std::sregex_iterator m(text.begin(), text.end(), kLiteral), end; m != end; ++m) {
      const std::string name = (*m)[1].str();
      if (name.find('%') == std::string::npos) {
        out.names.insert(name);
        continue;
      }
      bool known = false;
      for (const NumberedName& n : kNumberedNames) {
        if (name != n.pattern) continue;
        known = true;
        const std::size_t at = name.find("%d");
        for (int i = n.first; i <= n.last; ++i)
          out.names.insert(name.substr(0, at) + std::to_string(i) + name.substr(at + 2));
      }
      if (!known) out.unexpanded.insert(name);
    }
  }
  return out;
}

/// The scan, made once per test program.
inline const SourceNames& gameSourceNames() {
  static const SourceNames kScan = scanSources();
  return kScan;
}

inline bool hasExtension(const std::string& name, const std::string& ext) {
  return name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
}

/// The scanned names with one of the extensions.
inline std::vector<std::string> sourceNamesEnding(std::initializer_list<const char*> exts) {
  std::vector<std::string> out;
  for (const std::string& n : gameSourceNames().names) {
    for (const char* e : exts) {
      if (hasExtension(n, e)) out.push_back(n);
    }
  }
  return out;
}

}  // namespace content
