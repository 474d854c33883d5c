/// @file frame_cover.h Whether a draw covers the whole target: an opaque picture that does hides
/// everything drawn before it in the frame, and the clear, which the browser renderer then leaves
/// out (on a CPU rasteriser, and on a phone's memory bus, every layer over the whole screen costs
/// a full read and write of it).
#pragma once

#include "eng/renderer.h"

namespace eng::web {

/// Whether the triangles are two that make one rectangle with sides along the axes, containing
/// the whole target of width x height pixels. indices may be null (vertices taken in threes).
bool coversTarget(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                  int width, int height);

}  // namespace eng::web
