/// @file node.cpp The node's tree: children sorted by local z (insertion order on ties),
/// entering and leaving the running scene, and removal with cleanup.
#include "eng/node.h"

#include <algorithm>

#include "color_math.h"
#include "eng/director.h"
#include "eng/log.h"
#include "eng/scene.h"

namespace eng {
namespace {

std::uint64_t nextOrderOfArrival() {
  static std::uint64_t counter = 0;
  return ++counter;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
  setPace(0);
  // Children may be held elsewhere and outlive this node, so their raw parent pointers are
  // cleared.
  for (const NodePtr& child : children_) child->parent_ = nullptr;
  // Managers hold weak references, so this only frees their entries early.
  if (Director* d = Director::getInstance()) {
    d->getActionManager().removeAllActionsFromTarget(this);
    d->getScheduler().unscheduleAll(this);
    d->getEventDispatcher().removeListenersFor(this);
  }
}

std::shared_ptr<Node> Node::create() {
  return std::make_shared<Node>();
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->visible_) return false;
  }
  return true;
}

std::uint8_t Node::getDisplayedOpacity() const {
  std::uint8_t o = opacity_;
  // Stops at the first ancestor that does not cascade: if the parent does not, a cascading
  // grandparent has no effect either.
  for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_)
    o = mulByte(o, p->opacity_);
  return o;
}

Color3B Node::getDisplayedColor() const {
  Color3B c = color_;
  for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
    c = {mulByte(c.r, p->color_.r), mulByte(c.g, p->color_.g), mulByte(c.b, p->color_.b)};
  }
  return c;
}

void Node::addChild(NodePtr child) {
  if (!child) return;
  // Read before the move, which leaves child empty.
  const int z = child->localZ_;
  const int tag = child->tag_;
  addChild(std::move(child), z, tag);
}

void Node::addChild(NodePtr child, int localZOrder) {
  if (!child) return;
  const int tag = child->tag_;
  addChild(std::move(child), localZOrder, tag);
}

void Node::addChild(NodePtr child, int localZOrder, int tag) {
  if (!child) return;
  bool cycle = false;
  // Starts at this node, so adding a node to itself counts as a cycle too. Either would make the
  // walks up parent_ endless.
  for (const Node* n = this; n; n = n->parent_) cycle = cycle || n == child.get();
  if (child->parent_ || cycle) {
    log("node", cycle ? "refused to add an ancestor as a child" : "child already has a parent");
    return;
  }
  child->localZ_ = localZOrder;
  child->tag_ = tag;
  child->parent_ = this;
  // Taken before child is moved into the list, for the onEnter call below.
  Node& added = *child;
  insertSorted(std::move(child));
  if (running_) added.onEnter();
}

void Node::insertSorted(NodePtr child) {
  child->orderOfArrival_ = nextOrderOfArrival();
  const int z = child->localZ_;
  // childZ_ mirrors children_ index by index, so both get the same position. upper_bound lands
  // after equal depths: adding 0 to {0, 0, 2} inserts at index 2.
  const auto at = std::upper_bound(childZ_.begin(), childZ_.end(), z) - childZ_.begin();
  childZ_.insert(childZ_.begin() + at, z);
  children_.insert(children_.begin() + at, std::move(child));
}

std::vector<NodePtr>::iterator Node::findChild(const Node* child) {
  if (!child || child->parent_ != this) return children_.end();
  const int z = child->localZ_;
  const std::size_t n = childZ_.size();
  // Binary search finds the first child of that depth, then the loop scans its equals. This works
  // only while localZ_ agrees with childZ_, which is why setLocalZOrder goes through the parent.
  std::size_t i = static_cast<std::size_t>(std::lower_bound(childZ_.begin(), childZ_.end(), z) -
                                           childZ_.begin());
  for (; i < n && childZ_[i] == z; ++i) {
    if (children_[i].get() == child) return children_.begin() + static_cast<std::ptrdiff_t>(i);
  }
  return children_.end();
}

void Node::reorderChild(Node* child, int localZOrder) {
  const auto it = findChild(child);
  if (it == children_.end()) return;
  // To the back of its new depth, as if added now; only the children between the old and the
  // new place move.
  child->localZ_ = localZOrder;
  child->orderOfArrival_ = nextOrderOfArrival();
  const auto from = it - children_.begin();
  const auto z = childZ_.begin();
  childZ_[static_cast<std::size_t>(from)] = localZOrder;
  // Moving up: in {0, 1, 2, 3}, giving the first child depth 2 makes {2, 1, 2, 3}. The search
  // starts after the child, as its own entry is out of order, and finds 3; rotating the first
  // three gives {1, 2, 2, 3}, with the child at index 2.
  if (from + 1 < static_cast<std::ptrdiff_t>(childZ_.size()) && z[from + 1] <= localZOrder) {
    const auto to = std::upper_bound(z + from + 1, childZ_.end(), localZOrder) - z;
    std::rotate(it, it + 1, children_.begin() + to);
    std::rotate(z + from, z + from + 1, z + to);
  } else {
    // Moving down, or staying: giving the last of {0, 1, 2, 3} depth 1 finds place 2 and yields
    // {0, 1, 1, 2}. If the place found is the old one, the rotations do nothing.
    const auto to = std::upper_bound(z, z + from, localZOrder) - z;
    std::rotate(children_.begin() + to, it, it + 1);
    std::rotate(z + to, z + from, z + from + 1);
  }
}

void Node::setLocalZOrder(int z) {
  if (parent_) {
    parent_->reorderChild(this, z);
  } else {
    localZ_ = z;
  }
}

void Node::detach(Node* child, bool cleanup) {
  auto it = findChild(child);
  if (it == children_.end()) return;
  const NodePtr keep = *it;  // the child may be owned by nobody else
  // onExit and cleanup run while parent_ is still set, so the node's handlers can still reach its
  // parent.
  if (keep->running_) keep->onExit();
  if (cleanup) keep->cleanup();
  // onExit may have rearranged the children; look the child up again.
  it = findChild(keep.get());
  if (it != children_.end()) {
    // childZ_ goes first because its index comes from it, which the erase on children_
    // invalidates.
    childZ_.erase(childZ_.begin() + (it - children_.begin()));
    children_.erase(it);
  }
  keep->parent_ = nullptr;
}

void Node::removeChild(Node* child) {
  detach(child, true);
}

void Node::removeChildByTag(int tag) {
  if (Node* child = getChildByTag(tag)) detach(child, true);
}

void Node::removeAllChildren() {
  // A copy, as detach edits children_. A child that a handler has already removed is skipped by
  // findChild, and one added meanwhile stays.
  const std::vector<NodePtr> children = children_;
  for (const NodePtr& child : children) detach(child.get(), true);
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  // Listeners go for the whole subtree through the recursion below, so a removed node that is
  // added again must register its own anew.
  if (Director* d = Director::getInstance()) d->getEventDispatcher().removeListenersFor(this);
  const std::vector<NodePtr> children = children_;
  for (const NodePtr& child : children) child->cleanup();
}

void Node::removeFromParent() {
  // The parent may hold the last reference, so this node may be destroyed by the time the call
  // returns.
  if (parent_) parent_->removeChild(this);
}

Node* Node::getChildByTag(int tag) const {
  // Direct children only, lowest depth first; among duplicates the first in drawing order wins.
  for (const NodePtr& c : children_) {
    if (c->tag_ == tag) return c.get();
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (const NodePtr& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

Scene* Node::getScene() const {
  const Node* root = this;
  while (root->parent_) root = root->parent_;
  // Null when the topmost node is not a Scene, as in a detached subtree.
  return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::onEnter() {
  // Running first, so children added while the subtree enters enter through addChild.
  running_ = true;
  const std::vector<NodePtr> children = children_;
  for (const NodePtr& c : children) {
    // An earlier sibling's onEnter may have removed this child, or it may already have entered;
    // the test prevents a wrong or second entry.
    if (c->parent_ == this && !c->running_) c->onEnter();
  }
}

void Node::onExit() {
  // Cleared before the children leave, so a child added meanwhile is not entered by addChild.
  running_ = false;
  const std::vector<NodePtr> children = children_;
  for (const NodePtr& c : children) {
    if (c->parent_ == this && c->running_) c->onExit();
  }
}

void Node::update(float) {}

void Node::draw(DrawContext&, const Affine&, std::uint8_t) {}

}  // namespace eng
