/// @file draw_context.cpp Design-space quads and meshes to window-pixel triangles.
#include "eng/renderer.h"

namespace eng {

DrawContext::DrawContext(Renderer& renderer, const Affine& designToWindow, float contentScale,
                         std::vector<DrawRecord>* records)
    : renderer_(renderer),
      designToWindow_(designToWindow),
      contentScale_(contentScale),
      records_(records) {}

void DrawContext::drawQuad(const Texture* texture, const Rect& texRect, const Rect& local,
                           const Affine& world, Color4B color, BlendMode blend, bool flipX) {
  // Without a texture, or with one of no size, all coordinates stay 0 and the quad is drawn from
  // its colour.
  float u0 = 0, u1 = 0, vTop = 0, vBottom = 0;
  if (texture && texture->width() > 0 && texture->height() > 0) {
    const float tw = static_cast<float>(texture->width());
    const float th = static_cast<float>(texture->height());
    u0 = texRect.minX() / tw;
    u1 = texRect.maxX() / tw;
    vTop = texRect.minY() / th;  // texture rows run top to bottom
    vBottom = texRect.maxY() / th;
  }
  // Only the picture is mirrored. The corners stay where they are, so the quad covers the same
  // area.
  if (flipX) std::swap(u0, u1);
  // The right-hand transform applies first: local to design space by world, then design space to
  // window pixels.
  const Affine m = designToWindow_ * world;
  const Vec2 p0 = m.apply({local.minX(), local.minY()});
  const Vec2 p1 = m.apply({local.maxX(), local.minY()});
  const Vec2 p2 = m.apply({local.maxX(), local.maxY()});
  const Vec2 p3 = m.apply({local.minX(), local.maxY()});
  // Local y grows upwards while texture rows run down, so the corners at minY take vBottom.
  const Vertex v[4] = {{p0.x, p0.y, u0, vBottom, color},
                       {p1.x, p1.y, u1, vBottom, color},
                       {p2.x, p2.y, u1, vTop, color},
                       {p3.x, p3.y, u0, vTop, color}};
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  renderer_.drawTriangles(texture, v, 4, kIndices, 6, blend);
}

void DrawContext::drawMesh(const Texture* texture, const std::vector<Vertex>& localVertices,
                           const std::vector<int>& indices, const Affine& world, BlendMode blend) {
  if (localVertices.empty() || indices.empty()) return;
  const int count = static_cast<int>(localVertices.size());
  // Every index is checked before anything is drawn, so one bad index drops the whole mesh, not
  // just its triangle.
  for (int i : indices) {
    if (i < 0 || i >= count) return;  // a broken mesh draws nothing rather than reading past it
  }
  const Affine m = designToWindow_ * world;
  // Works on a copy, so the caller's mesh stays in local space and can be drawn again with another
  // transform. Keeping the buffer as a member lets later meshes reuse its memory. Texture
  // coordinates and colours pass through unchanged.
  scratch_.assign(localVertices.begin(), localVertices.end());
  for (Vertex& v : scratch_) {
    const Vec2 p = m.apply({v.x, v.y});
    v.x = p.x;
    v.y = p.y;
  }
  // The vertices lie in scratch_, which the next drawMesh overwrites, so this pointer is good only
  // until then.
  renderer_.drawTriangles(texture, scratch_.data(), count, indices.data(),
                          static_cast<int>(indices.size()), blend);
}

void DrawContext::record(DrawRecord r) {
  // Without a record list the entry is simply dropped.
  if (records_) records_->push_back(std::move(r));
}

}  // namespace eng
