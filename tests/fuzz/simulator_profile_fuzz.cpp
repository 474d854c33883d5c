// Any bytes as a simulator store profile: a profile read is in range, a refusal names its line
// in printable text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_checks.h"
#include "simulator/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<sim::Profile> p = sim::parseProfile(text, error);
  if (!p) {
    fuzz::require(error.rfind("line ", 0) == 0);
    fuzz::requirePrintable(error);
    return 0;
  }
  fuzz::require(p->coins >= 0 && p->frontier >= 1 && p->defenceFrontier >= 1);
  for (int level : p->upgrades) fuzz::require(level >= 1 && level <= 100);
  return 0;
}
