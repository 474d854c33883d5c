// Any bytes as a level or stage file for the level checker: it never reads out of bounds, each
// finding sits on a line of the file and its message is printable.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_checks.h"
#include "levelcheck/level_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  for (const bool defence : {false, true}) {
    for (const levelcheck::Finding& f : levelcheck::checkLevelText(text, defence)) {
      fuzz::require(f.line >= 0 && f.line <= lines);
      fuzz::requirePrintable(f.message);
    }
  }
  return 0;
}
