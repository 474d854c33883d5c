/// @file draw_walk.h Drawing a tree: children behind (z < 0), the node, children in front
/// (z >= 0), skipping invisible subtrees, with world transforms and cascaded opacity.
#pragma once

#include <cstdint>
#include <string>

#include "eng/node.h"
#include "eng/renderer.h"

namespace eng {

/// Draws root and everything under it. Nodes removed while drawing are skipped.
void drawTree(Node& root, DrawContext& ctx);

/// Adds what node contributed to the frame when ctx records: its kind, name, the world point
/// of its anchor, the world box of local (design units, the node's space), opacity and tag.
void recordDraw(DrawContext& ctx, const Node& node, const Affine& world, std::uint8_t opacity,
                std::string name, const Rect& local);
/// The same with the node's whole content rectangle.
void recordDraw(DrawContext& ctx, const Node& node, const Affine& world, std::uint8_t opacity,
                std::string name);

}  // namespace eng
