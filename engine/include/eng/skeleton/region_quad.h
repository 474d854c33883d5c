/// @file region_quad.h What a region attachment draws before its bone places it, kept by
/// skeleton nodes so that it is not worked out again every frame.
#pragma once

#include "eng/types.h"

namespace eng {

struct AttachmentData;

namespace skel {

/// Page size in pixels, for texture coordinates.
struct PageSize {
  float width = 1, height = 1;
  bool operator==(const PageSize&) const = default;
};

/// A region attachment's placement on its bone, its corners and their texture coordinates.
/// All of it follows from the attachment, its region and the page size, none of which change
/// once loaded (a page picture read again at another size gives another page size), so a
/// node keeps one per slot and makes it again only when the slot shows another attachment or
/// the page size differs.
struct RegionQuad {
  const AttachmentData* made = nullptr;  // the attachment it was made for
  PageSize page;
  Affine placement;
  Vec2 corners[4];
  Vec2 uvs[4];
};

}  // namespace skel
}  // namespace eng
