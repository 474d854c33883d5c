/// @file attachment_geometry.h Turns region and mesh attachments into textured triangles in
/// the skeleton's space, appended to reusable buffers.
#pragma once

#include <vector>

#include "eng/renderer.h"
#include "eng/skeleton/region_quad.h"
#include "eng/skeleton/skeleton_data.h"

namespace eng::skel {

/// Texture coordinates of a point of a region's picture: fx, fy in 0..1 from its top-left
/// corner, as the picture looks when drawn (rotated regions are turned back).
Vec2 regionUv(const AtlasRegion& r, PageSize page, float fx, float fy);

/// Appends the attachment, placed by its bone's transform. quad is the slot's kept region
/// geometry, brought up to date when needed. Returns false, leaving the buffers as they were,
/// when it produces no finite geometry.
bool appendAttachment(const AttachmentData& att, PageSize page, const Affine& bone, Color4B color,
                      RegionQuad& quad, std::vector<Vertex>& vertices, std::vector<int>& indices);

}  // namespace eng::skel
