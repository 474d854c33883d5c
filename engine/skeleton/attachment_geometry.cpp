/*
 * Places one attachment at a time with its bone's transform and appends the resulting triangles to
 * buffers shared by many attachments. A mesh is transformed from its own vertex list on each call,
 * while a region goes through a quad that is kept between calls and rebuilt only when the
 * attachment or page size changes. Both paths get their texture coordinates from regionUv. The new
 * vertices are checked last, and the buffers are cut back if the result cannot be drawn.
 */
#include "attachment_geometry.h"

#include <cmath>

#include "pose.h"

namespace eng::skel {

namespace {

RegionQuad makeQuad(const AttachmentData& att, const AtlasRegion& r, PageSize page) {
  // width/height cover the picture before whitespace was trimmed; the packed part sits at
  // the region's offset inside it.
  const float origW = r.originalWidth > 0 ? static_cast<float>(r.originalWidth) : att.width;
  // Without an original size the attachment's own size stands in, which makes the factor below 1.
  const float origH = r.originalHeight > 0 ? static_cast<float>(r.originalHeight) : att.height;
  const float kx = origW > 0 ? att.width / origW : 1.0f;
  const float ky = origH > 0 ? att.height / origH : 1.0f;
  // The attachment is centred on its origin, and trimming shifts the packed part within it. With
  // width 50, original width 100, offset 10 and packed width 60, kx is 0.5, left is -25 + 5 = -20
  // and right is -20 + 30 = 10.
  const float left = -att.width / 2 + static_cast<float>(r.offsetX) * kx;
  const float bottom = -att.height / 2 + static_cast<float>(r.offsetY) * ky;
  const float right = left + static_cast<float>(r.width) * kx;
  const float top = bottom + static_cast<float>(r.height) * ky;
  RegionQuad q;
  q.made = &att;
  q.page = page;
  q.placement = localTransform(att.x, att.y, att.rotation, att.scaleX, att.scaleY, 0, 0);
  const float corners[4][4] = {// local x, y, then picture fx, fy (from the top-left)
                               {left, bottom, 0, 1},
                               {right, bottom, 1, 1},
                               {right, top, 1, 0},
                               {left, top, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    q.corners[i] = {corners[i][0], corners[i][1]};
    q.uvs[i] = regionUv(r, page, corners[i][2], corners[i][3]);
  }
  return q;
}

void appendRegion(const RegionQuad& q, const Affine& bone, Color4B color,
                  std::vector<Vertex>& vertices, std::vector<int>& indices) {
  // The placement applies first, then the bone; swapping the factors would move the picture about
  // the wrong origin.
  const Affine m = bone * q.placement;
  const int base = static_cast<int>(vertices.size());
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = m.apply(q.corners[i]);
    vertices.push_back(Vertex{p.x, p.y, q.uvs[i].x, q.uvs[i].y, color});
  }
  for (int i : {0, 1, 2, 2, 3, 0}) indices.push_back(base + i);
}

void appendMesh(const AttachmentData& att, const AtlasRegion& r, PageSize page, const Affine& bone,
                Color4B color, std::vector<Vertex>& vertices, std::vector<int>& indices) {
  const int base = static_cast<int>(vertices.size());
  // Stops at the shorter of the two lists, and an odd trailing number is ignored.
  for (std::size_t i = 0; i + 1 < att.vertices.size() && i + 1 < att.uvs.size(); i += 2) {
    const Vec2 p = bone.apply({att.vertices[i], att.vertices[i + 1]});
    const Vec2 uv = regionUv(r, page, att.uvs[i], att.uvs[i + 1]);
    vertices.push_back(Vertex{p.x, p.y, uv.x, uv.y, color});
  }
  for (int i : att.triangles) indices.push_back(base + i);
}

}  // namespace

// Takes w and h as the picture's upright size, even for a rotated region. For x 10, y 20, w 30, h
// 50 rotated, the top-left corner (0, 0) lands on pixel (60, 20) and the bottom-left (0, 1) on
// (10, 20), before the division by the page size.
Vec2 regionUv(const AtlasRegion& r, PageSize page, float fx, float fy) {
  const auto x = static_cast<float>(r.x), y = static_cast<float>(r.y);
  const auto w = static_cast<float>(r.width), h = static_cast<float>(r.height);
  // Rotated regions are stored turned a quarter clockwise: the picture's left edge lies along
  // the top of the packed rectangle, which is h wide and w tall.
  if (r.rotated) return {(x + (1 - fy) * h) / page.width, (y + fx * w) / page.height};
  return {(x + fx * w) / page.width, (y + fy * h) / page.height};
}

bool appendAttachment(const AttachmentData& att, PageSize page, const Affine& bone, Color4B color,
                      RegionQuad& quad, std::vector<Vertex>& vertices, std::vector<int>& indices) {
  if (!att.region) return false;
  const std::size_t vertexMark = vertices.size(), indexMark = indices.size();
  if (att.type == AttachmentData::Type::Mesh)
    appendMesh(att, *att.region, page, bone, color, vertices, indices);
  else {
    // The kept quad is recognised by the attachment's address and the page size, so an attachment
    // edited in place would go on showing its old geometry.
    if (quad.made != &att || quad.page != page) quad = makeQuad(att, *att.region, page);
    appendRegion(quad, bone, color, vertices, indices);
  }
  // An attachment that added no vertices or no indices, such as an empty mesh, counts as failed
  // too.
  bool finite = vertices.size() > vertexMark && indices.size() > indexMark;
  for (std::size_t i = vertexMark; i < vertices.size() && finite; ++i)
    finite = std::isfinite(vertices[i].x) && std::isfinite(vertices[i].y);
  if (!finite) {
    vertices.resize(vertexMark);
    indices.resize(indexMark);
  }
  return finite;
}

}  // namespace eng::skel
