/// @file draw_walk.cpp The draw walk over a snapshot of each child list, so draw code that
/// removes nodes cannot invalidate the iteration.
#include "draw_walk.h"

#include "color_math.h"

namespace eng {
namespace {

void visit(Node& node, const Affine& parentWorld, std::uint8_t parentOpacity, DrawContext& ctx) {
  // Returning before the children are reached hides the whole subtree.
  if (!node.isVisible()) return;
  const Affine world = parentWorld * node.nodeToParentTransform();
  // Two half-opaque levels multiply: 128 under 128 gives (16384 + 127) / 255 = 64.
  const std::uint8_t opacity = mulByte(node.getOpacity(), parentOpacity);
  // A node that does not cascade passes on 255, which also cuts its children off from the opacity
  // of everything above it.
  const std::uint8_t passed = node.isCascadeOpacityEnabled() ? opacity : 255;
  // The copy holds shared pointers, so a child removed during the walk stays alive until this call
  // returns.
  const std::vector<NodePtr> children = node.getChildren();
  std::size_t i = 0;
  // Relies on the list being sorted by z: the loop stops at the first child with z of 0 or more,
  // and a negative one after it would be drawn in front.
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
    // A child that draw code has removed or moved to another parent since the snapshot is skipped.
    if (children[i]->getParent() == &node) visit(*children[i], world, passed, ctx);
  }
  node.draw(ctx, world, opacity);
  for (; i < children.size(); ++i) {
    if (children[i]->getParent() == &node) visit(*children[i], world, passed, ctx);
  }
}

}  // namespace

void drawTree(Node& root, DrawContext& ctx) {
  const NodePtr keep = root.weak_from_this().lock();  // the root may be released by draw code
  const Node* parent = root.getParent();
  const bool cascade = parent && parent->isCascadeOpacityEnabled();
  // When root sits inside a larger tree, the walk starts from its parent's transform and opacity,
  // so it looks the same as when drawn from the top.
  visit(root, parent ? parent->nodeToWorldTransform() : Affine{},
        cascade ? parent->getDisplayedOpacity() : 255, ctx);
}

void recordDraw(DrawContext& ctx, const Node& node, const Affine& world, std::uint8_t opacity,
                std::string name, const Rect& local) {
  if (!ctx.recording()) return;
  const Size size = node.getContentSize();
  const Vec2 anchor = node.isIgnoreAnchorPointForPosition() ? Vec2{} : node.getAnchorPoint();
  DrawRecord r;
  r.kind = node.kindName();
  r.name = std::move(name);
  // The anchor is a fraction of the size: (0.5, 0.5) on 100 x 40 gives the local point (50, 20),
  // which world then maps. A node that ignores its anchor records its origin.
  r.position = world.apply({anchor.x * size.width, anchor.y * size.height});
  r.bounds = transformRect(world, local);
  r.opacity = opacity;
  r.tag = node.getTag();
  ctx.record(std::move(r));
}

void recordDraw(DrawContext& ctx, const Node& node, const Affine& world, std::uint8_t opacity,
                std::string name) {
  const Size size = node.getContentSize();
  recordDraw(ctx, node, world, opacity, std::move(name), Rect(0, 0, size.width, size.height));
}

}  // namespace eng
