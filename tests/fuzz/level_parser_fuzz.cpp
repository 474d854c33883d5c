// Any bytes as a level or defence-stage text: the parser must never read or write out of
// bounds, and what it gives back must keep the shape the wave clock relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "battle/level_file.h"

namespace {

/// Stops the run (libFuzzer reports the input) when a property does not hold.
void require(bool ok) {
  if (!ok) std::abort();
}

bool isEndMarker(const WaveRecord& r) {
  return r.second == -1 && r.kind == -1 && r.count == -1;
}

void checkList(const std::array<WaveRecord, WAVE_SLOTS>& list, int count) {
  require(count >= 0 && count <= WAVE_RECORDS_MAX);
  // Slots past the records read keep the reset value, the last one always.
  for (int i = count; i < WAVE_SLOTS; ++i) require(isEndMarker(list[static_cast<std::size_t>(i)]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const bool defence : {false, true}) {
    const WaveScript script = parseLevelText(text, defence);
    checkList(script.first, script.countFirst);
    checkList(script.loop, script.countLoop);
    require(script.droppedRecords >= 0);
    require(defence || !script.hasEnergy);
  }
  return 0;
}
