/// @file data_files.h Test helper: reads the committed data files (data/ mirrors the asset
/// folder). Empty text when a file is missing.
#pragma once

#include <cstdio>
#include <string>

namespace levelgen::testing {

inline std::string readDataFile(const std::string& name) {
  const std::string path = std::string(TV_SOURCE_DIR) + "/data/" + name;
  std::string out;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
  }
  return out;
}

}  // namespace levelgen::testing
