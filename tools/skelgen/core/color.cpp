/// @file color.cpp Hex formatting of skeleton colours.
#include "core/color.h"

#include <cstdio>

namespace skelgen {

std::string toHex(Color8 c) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
  return buf;
}

}  // namespace skelgen
