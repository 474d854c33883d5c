/// @file fuzz_checks.h What every fuzz target asserts about the text its reader sends back.
#pragma once

#include <cstdlib>
#include <string_view>

namespace fuzz {

/// Stops the run (libFuzzer reports the input) when a property does not hold.
inline void require(bool ok) {
  if (!ok) std::abort();
}

/// A message for a log line: the file's bytes in it are escaped, so it holds no control
/// character and nothing outside printable ASCII.
inline void requirePrintable(std::string_view message) {
  for (char c : message) {
    const auto b = static_cast<unsigned char>(c);
    require(b >= 0x20 && b < 0x7f);
  }
}

}  // namespace fuzz
