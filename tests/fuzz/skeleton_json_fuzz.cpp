// Any bytes as a skeleton and its atlas (the atlas text, a zero byte, then the skeleton JSON;
// without a zero byte everything is JSON and the atlas is empty). The reader never reads or
// writes out of bounds, and what it keeps can be posed: every bone's parent comes before it,
// every slot, skin entry, timeline and triangle names something that exists, and every mesh
// has a uv pair per vertex.
#include <cstddef>
#include <cstdint>
#include <string>

#include "eng/log.h"
#include "eng/skeleton/skeleton_data.h"
#include "skeleton_checks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::setLogToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\0');
  const std::string atlasText = cut == std::string::npos ? "" : input.substr(0, cut);
  const std::string json = cut == std::string::npos ? input : input.substr(cut + 1);
  const auto atlas = eng::Atlas::parse(atlasText, "spine/");
  for (float scale : {1.0f, 0.5f}) {
    const auto skeleton = eng::SkeletonData::parse(json, atlas, scale);
    if (skeleton) fuzz::requireSkeletonSound(*skeleton);
  }
  return 0;
}
