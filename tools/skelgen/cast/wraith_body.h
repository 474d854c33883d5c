/// @file wraith_body.h The floating wraith shared by kind 12 and its boss variant: a hooded,
/// tattered robe without legs, see-through while it drifts ("move") and solid when it strikes.
#pragma once

#include "core/builder.h"

namespace skelgen {

struct WraithStyle {
  const char* file = "zombie_13";
  double size = 1.0;   // 1: an ordinary wraith (robe about 34 tall)
  double hover = 150;  // robe bone height above the feet point
  bool lord = false;   // crown, scythe and a darker robe
  double ghostAlpha = 0.45;
};

void buildWraith(AtlasDef& atlas, const WraithStyle& st);

}  // namespace skelgen
