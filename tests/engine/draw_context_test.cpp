/*
 * Checks that a mesh goes through its world transform and then the design-to-window transform
 * before it reaches the renderer. A mesh with a bad index is dropped whole.
 */
#include <gtest/gtest.h>

#include <vector>

#include "eng/renderer.h"
#include "support/fake_renderer.h"

namespace {

TEST(DrawContextTest, MeshesAreMovedToTheWindowAndBrokenOnesAreDropped) {
  enginetest::FakeRenderer renderer;
  // Doubles and shifts x, and flips y, since window rows run downwards. Vertex (0, 1) becomes (5,
  // 6) in the world and then (20, 88).
  const eng::Affine designToWindow{2, 0, 0, -2, 10, 100};
  eng::DrawContext ctx(renderer, designToWindow, 2, nullptr);
  const eng::Affine world{1, 0, 0, 1, 5, 5};
  const std::vector<eng::Vertex> mesh = {{0, 0, 0, 0, {}}, {1, 0, 1, 0, {}}, {0, 1, 0, 1, {}}};
  ctx.drawMesh(nullptr, mesh, {0, 1, 2}, world, eng::BlendMode::Normal);
  ASSERT_EQ(renderer.calls.size(), 1u);
  EXPECT_FLOAT_EQ(renderer.calls[0].vertices[2].x, 20);  // (5 * 2 + 10)
  EXPECT_FLOAT_EQ(renderer.calls[0].vertices[2].y, 88);  // 100 - 6 * 2
  EXPECT_FLOAT_EQ(renderer.calls[0].vertices[2].v, 1);
  ctx.drawMesh(nullptr, mesh, {0, 1, 3}, world, eng::BlendMode::Normal);  // index out of range
  ctx.drawMesh(nullptr, mesh, {0, -1, 2}, world, eng::BlendMode::Normal);
  EXPECT_EQ(renderer.calls.size(), 1u);
  EXPECT_FALSE(ctx.recording());
  ctx.record({});  // ignored without a record list
}

}  // namespace
