/// @file maps_file.cpp Reading the world-map table.
#include "scenes/map/maps_file.h"

#include <cstdint>
#include <limits>

#include "eng/engine.h"

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

int mapsTokenValue(std::string_view token) {
  std::size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
  std::int64_t value = 0;
  for (; i < token.size() && isDigit(token[i]); ++i) {
    value = value * 10 + (token[i] - '0');
    if (value > kLimit) value = kLimit + 1;  // stays just past the range, never overflows
  }
  if (negative) return value > kLimit ? std::numeric_limits<int>::min() : static_cast<int>(-value);
  return value > kLimit ? std::numeric_limits<int>::max() : static_cast<int>(value);
}

MapsTable parseMapsTable(std::string_view text) {
  MapsTable table{};
  std::size_t token = 0;
  constexpr std::size_t kTokens = NUM_MAPS_RECORD * 3;
  std::size_t at = 0;
  while (token < kTokens) {
    while (at < text.size() && isBlank(text[at])) ++at;
    if (at >= text.size()) break;
    const std::size_t start = at;
    while (at < text.size() && !isBlank(text[at])) ++at;
    table[token / 3][token % 3] = mapsTokenValue(text.substr(start, at - start));
    ++token;
  }
  return table;
}

MapsTable readMapsTable() {
  eng::FileUtils& files = eng::Engine::get().files();
  const std::string path = files.fullPathForFilename("maps/maps.txt");
  if (path.empty()) return MapsTable{};
  return parseMapsTable(files.getStringFromFile(path));
}
