// Which draws cover the whole target: only those may hide everything the frame drew before them
// (and its clear). A rectangle a pixel short, the letterboxed design area, or two triangles that
// overlap instead of filling the rectangle must not.
#include "web/frame_cover.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::Color4B;
using eng::Vertex;
using eng::web::coversTarget;

Vertex at(float x, float y) {
  return Vertex{x, y, 0, 0, Color4B{}};
}

// The engine's quads: corners round the rectangle, two triangles over one diagonal.
const int kQuad[6] = {0, 1, 2, 0, 2, 3};

TEST(FrameCover, OnlyRectanglesThatContainTheWholeTargetCoverIt) {
  struct Case {
    const char* what;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    bool covers;
  };
  const std::vector<Case> cases = {
      {"exactly the target",
       {at(0, 0), at(640, 0), at(640, 480), at(0, 480)},
       {0, 1, 2, 0, 2, 3},
       true},
      {"past every edge",
       {at(-3, -2), at(700, -2), at(700, 500), at(-3, 500)},
       {0, 1, 2, 0, 2, 3},
       true},
      {"the other diagonal",
       {at(0, 0), at(640, 0), at(640, 480), at(0, 480)},
       {0, 1, 3, 1, 2, 3},
       true},
      {"a pixel short on the right",
       {at(0, 0), at(639, 0), at(639, 480), at(0, 480)},
       {0, 1, 2, 0, 2, 3},
       false},
      {"the letterboxed design area",
       {at(80, 0), at(560, 0), at(560, 480), at(80, 480)},
       {0, 1, 2, 0, 2, 3},
       false},
      {"one triangle twice",
       {at(0, 0), at(640, 0), at(640, 480), at(0, 480)},
       {0, 1, 2, 0, 1, 2},
       false},
      {"two triangles over one half",
       {at(0, 0), at(640, 0), at(640, 480), at(0, 480)},
       {0, 1, 2, 1, 2, 0},
       false},
      {"a corner missing",
       {at(0, 0), at(640, 0), at(640, 480), at(0, 480)},
       {0, 1, 2, 1, 2, 2},
       false},
      {"turned a little",
       {at(0, 0), at(640, 1), at(640, 480), at(0, 480)},
       {0, 1, 2, 0, 2, 3},
       false},
      {"more than two triangles",
       {at(0, 0), at(640, 0), at(640, 480), at(0, 480)},
       {0, 1, 2, 0, 2, 3, 0, 1, 2},
       false},
      {"no area", {at(0, 0), at(0, 0), at(0, 480), at(0, 480)}, {0, 1, 2, 0, 2, 3}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(coversTarget(c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                           static_cast<int>(c.indices.size()), 640, 480),
              c.covers)
        << c.what;
  }
  // Six vertices taken in threes, as a mesh without indices gives them.
  const Vertex listed[6] = {at(0, 0), at(640, 0), at(640, 480), at(0, 480), at(0, 0), at(640, 480)};
  EXPECT_TRUE(coversTarget(listed, 6, nullptr, 0, 640, 480));
  // Indices past the vertices cover nothing.
  const Vertex quad[4] = {at(0, 0), at(640, 0), at(640, 480), at(0, 480)};
  const int bad[6] = {0, 1, 2, 0, 2, 4};
  EXPECT_FALSE(coversTarget(quad, 4, bad, 6, 640, 480));
  EXPECT_TRUE(coversTarget(quad, 4, kQuad, 6, 640, 480));
}

}  // namespace
