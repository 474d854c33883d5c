/// @file backend.cpp Choosing a row of the back-end table.
#include "common/backend.h"

#include <string_view>

namespace eng::platform {

const char* wantedBackend(const Options& options) {
  return options.headless ? "headless" : nullptr;
}

const Backend* chooseBackend(std::span<const Backend> table, const Options& options) {
  const char* wanted = wantedBackend(options);
  for (const Backend& row : table) {
    if (!wanted || std::string_view(row.name) == wanted) return &row;
  }
  return nullptr;
}

}  // namespace eng::platform
