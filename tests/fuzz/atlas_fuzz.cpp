// Any bytes as an atlas text: the reader never fails, never reads out of bounds, and every
// region it keeps names a page it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "eng/skeleton/atlas.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto atlas = eng::Atlas::parse(text, "spine/");
  require(atlas != nullptr);
  for (const eng::AtlasRegion& region : atlas->regions()) {
    require(atlas->findRegion(region.name) != nullptr);
    require(region.page >= 0 && static_cast<std::size_t>(region.page) < atlas->pages().size());
    require(region.width >= 0 && region.height >= 0);
  }
  return 0;
}
