// Any bytes as a skeleton's binary form and its atlas (the atlas text, a zero byte, then the
// binary form; without a zero byte everything is the binary form and the atlas is empty). The
// form is read as made from the sources its own header names, so the fuzzer reaches past the
// hash check. The reader never reads or writes out of bounds, and what it keeps can be posed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "eng/log.h"
#include "eng/skeleton/skeleton_binary.h"
#include "skeleton_checks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::setLogToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\0');
  const std::string atlasText(cut == std::string_view::npos ? "" : input.substr(0, cut));
  const std::string_view form = cut == std::string_view::npos ? input : input.substr(cut + 1);
  const auto atlas = eng::Atlas::parse(atlasText, "spine/");
  eng::SkeletonSources sources;
  const bool named = eng::readSkeletonBinarySources(form, sources);
  const auto skeleton = eng::decodeSkeletonBinary(form, sources, atlas, "fuzz");
  fuzz::require(named || skeleton == nullptr);
  if (skeleton) fuzz::requireSkeletonSound(*skeleton);
  return 0;
}
