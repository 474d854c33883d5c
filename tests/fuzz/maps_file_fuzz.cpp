// Any bytes as the world-map table "maps/maps.txt": the parser never reads or writes out of
// bounds, and each record holds exactly what its three tokens say.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/map/maps_file.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const MapsTable table = parseMapsTable(text);

  // The same tokens split here: record k, entry j is token 3k + j (zero past the text).
  std::istringstream in(text);
  std::vector<std::string> tokens;
  for (std::string t; in >> t && tokens.size() < NUM_MAPS_RECORD * 3;) tokens.push_back(t);
  for (std::size_t k = 0; k < table.size(); ++k) {
    for (std::size_t j = 0; j < 3; ++j) {
      const std::size_t at = k * 3 + j;
      const int expected = at < tokens.size() ? mapsTokenValue(tokens[at]) : 0;
      require(table[k][j] == expected);
    }
  }
  return 0;
}
