// Any bytes as a replay file: the reader never reads or writes out of bounds; a refusal names a
// line; and whatever it accepts, written out again, reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "replay/replay_file.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

bool same(const replay::ReplayFile& a, const replay::ReplayFile& b) {
  if (a.seed != b.seed || a.store != b.store || a.endFrame != b.endFrame ||
      a.outcome != b.outcome || a.inputs.size() != b.inputs.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.inputs.size(); ++i) {
    const auto& x = a.inputs[i];
    const auto& y = b.inputs[i];
    if (x.frame != y.frame || x.event.type != y.event.type ||
        x.event.design.x != y.event.design.x || x.event.design.y != y.event.design.y) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto replay = replay::parseReplay(text, error);
  if (!replay) {
    require(error.rfind("line ", 0) == 0);
    return 0;
  }
  const auto again = replay::parseReplay(replay::toText(*replay), error);
  require(again && same(*replay, *again));
  return 0;
}
