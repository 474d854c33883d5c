// Any bytes as a simulator script: the actions read keep time order, touch real buttons and
// finite points; a refusal names its line in printable text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_checks.h"
#include "simulator/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<sim::Script> s = sim::parseScript(text, error);
  if (!s) {
    fuzz::require(error.rfind("line ", 0) == 0);
    fuzz::requirePrintable(error);
    return 0;
  }
  double last = 0;
  for (const sim::ScriptAction& a : s->actions) {
    fuzz::require(std::isfinite(a.second) && a.second >= last);
    last = a.second;
    fuzz::require(a.button >= 0 && a.button <= 4);
    fuzz::require(std::isfinite(a.x) && std::isfinite(a.y));
    fuzz::require((a.kind == sim::ScriptAction::Kind::Tap) != sim::commandOf(a.kind).has_value());
  }
  return 0;
}
