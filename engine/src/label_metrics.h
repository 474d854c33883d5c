/// @file label_metrics.h The size a text is given when no font can rasterise it.
#pragma once

#include <string>

#include "eng/types.h"

namespace eng {

/// 0.6 of the size per character of the longest line, 1.2 of it per line; lines break at '\n'
/// and, when wrapWidth > 0, at that width; the outline adds its thickness on every side.
/// Characters are UTF-8 code points. All in design units.
Size estimateTextSize(const std::string& text, float size, float wrapWidth, float outline);

}  // namespace eng
