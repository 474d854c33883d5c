/// @file maps_file.cpp Reading the world-map table.
#include "scenes/map/maps_file.h"

#include <cstdint>
#include <limits>

#include "eng/engine.h"
#include "eng/log.h"

namespace {

// Compares directly instead of calling std::isspace, which is undefined for a negative char, so
// any byte of the file may be passed.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

/// A whole token of an optional sign and decimal digits.
bool isNumber(std::string_view token) {
  std::size_t i = token.starts_with('+') || token.starts_with('-') ? 1 : 0;
  // Without this test a lone sign would pass, as the loop below would find nothing to reject.
  if (i == token.size()) return false;
  for (; i < token.size(); ++i) {
    if (!isDigit(token[i])) return false;
  }
  return true;
}

}  // namespace

int mapsTokenValue(std::string_view token) {
  std::size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
  std::int64_t value = 0;
  // Stops at the first other character: "12px" gives 12 and "x7" gives 0. isNumber refuses both,
  // so such a token is reported and still gets a value.
  for (; i < token.size() && isDigit(token[i]); ++i) {
    value = value * 10 + (token[i] - '0');
    // The next turn then computes at most 2147483648 * 10 + 9, which fits easily in 64 bits.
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
    // Token 7, for example, goes to record 2, column 1: the x of level 3.
    table[token / 3][token % 3] = mapsTokenValue(text.substr(start, at - start));
    ++token;
  }
  return table;
}

std::string mapsTableFault(std::string_view text) {
  std::size_t tokens = 0;
  std::size_t at = 0;
  // Stops after 45 * 3 = 135 tokens, so a bad token in records 46 to 51 is not reported, although
  // parseMapsTable reads up to 153.
  while (tokens < NUM_MAPS_USED * 3) {
    while (at < text.size() && isBlank(text[at])) ++at;
    if (at >= text.size()) break;
    const std::size_t start = at;
    while (at < text.size() && !isBlank(text[at])) ++at;
    if (!isNumber(text.substr(start, at - start))) {
      return "record " + std::to_string(tokens / 3 + 1) + " holds something that is not a number";
    }
    ++tokens;
  }
  if (tokens == 0) return "is empty";
  // With 37 tokens the phrase is "has 12 and a part of the 45 records the map needs".
  if (tokens < NUM_MAPS_USED * 3) {
    return "has " + std::to_string(tokens / 3) + (tokens % 3 != 0 ? " and a part" : "") +
           " of the " + std::to_string(NUM_MAPS_USED) + " records the map needs";
  }
  return "";
}

MapsTable readMapsTable() {
  constexpr const char* kFile = "maps/maps.txt";
  eng::FileUtils& files = eng::Engine::get().files();
  const std::string path = files.fullPathForFilename(kFile);
  if (path.empty()) {
    eng::logf("maps", "%s is missing; the level icons have no places", kFile);
    return MapsTable{};
  }
  const std::string text = files.getStringFromFile(path);
  // A fault is only logged; the text is parsed all the same, so the good records keep their
  // places.
  if (const std::string fault = mapsTableFault(text); !fault.empty()) {
    eng::logf("maps", "%s %s; the icons it does not place stand at a corner", kFile, fault.c_str());
  }
  return parseMapsTable(text);
}
