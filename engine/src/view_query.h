/// @file view_query.h What nodes need to know about the window while no frame is being drawn:
/// the design size and the view's scale (sensible defaults when no director exists yet).
#pragma once

#include "eng/types.h"

namespace eng {

/// The design resolution of the current director's view (1280 x 768 without one).
Size currentDesignSize();
/// Window pixels per design unit of the current director's view (1 without one).
float currentContentScale();

}  // namespace eng
