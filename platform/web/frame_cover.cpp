/// @file frame_cover.cpp
#include "web/frame_cover.h"

#include <algorithm>

namespace eng::web {

bool coversTarget(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                  int width, int height) {
  if (vertices == nullptr || vertexCount < 3) return false;
  const int listed = indices != nullptr ? indexCount : vertexCount;
  if (listed != 6) return false;
  int tri[6];
  for (int i = 0; i < 6; ++i) {
    tri[i] = indices != nullptr ? indices[i] : i;
    if (tri[i] < 0 || tri[i] >= vertexCount) return false;
  }
  // The six corners (by position) must be four distinct corners of one axis-aligned rectangle,
  // each triangle three of them, the two sharing a diagonal: then they fill it exactly.
  float xs[2] = {vertices[tri[0]].x, vertices[tri[0]].x};
  float ys[2] = {vertices[tri[0]].y, vertices[tri[0]].y};
  for (const int i : tri) {
    const Vertex& v = vertices[i];
    if (v.x != xs[0] && v.x != xs[1]) {
      if (xs[0] != xs[1]) return false;
      xs[1] = v.x;
    }
    if (v.y != ys[0] && v.y != ys[1]) {
      if (ys[0] != ys[1]) return false;
      ys[1] = v.y;
    }
  }
  if (xs[0] == xs[1] || ys[0] == ys[1]) return false;
  const auto corner = [&](int i) {
    return (vertices[i].x == xs[0] ? 0 : 1) | (vertices[i].y == ys[0] ? 0 : 2);
  };
  int first[3], second[3];
  for (int i = 0; i < 3; ++i) {
    first[i] = corner(tri[i]);
    second[i] = corner(tri[3 + i]);
  }
  const auto distinct = [](const int* c) { return c[0] != c[1] && c[1] != c[2] && c[0] != c[2]; };
  if (!distinct(first) || !distinct(second)) return false;
  // Each triangle leaves out one corner; they fill the rectangle when those are opposite.
  const auto missing = [](const int* c) { return 0 + 1 + 2 + 3 - c[0] - c[1] - c[2]; };
  if ((missing(first) ^ missing(second)) != 3) return false;
  const float x0 = std::min(xs[0], xs[1]), x1 = std::max(xs[0], xs[1]);
  const float y0 = std::min(ys[0], ys[1]), y1 = std::max(ys[0], ys[1]);
  return x0 <= 0 && y0 <= 0 && x1 >= static_cast<float>(width) && y1 >= static_cast<float>(height);
}

}  // namespace eng::web
