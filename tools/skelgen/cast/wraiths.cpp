/// @file wraiths.cpp Kind 12, the wraith, and the boss variant "zombie_14": a crowned wraith
/// lord twice the size with a scythe, drawn at full size rather than scaled by the code.
#include "cast/cast.h"
#include "cast/wraith_body.h"

namespace skelgen {

void addWraith(AtlasDef& atlas) {
  buildWraith(atlas, {.file = "zombie_13"});
}

void addWraithLord(AtlasDef& atlas) {
  buildWraith(atlas,
              {.file = "zombie_14", .size = 2.0, .hover = 160, .lord = true, .ghostAlpha = 0.5});
}

}  // namespace skelgen
