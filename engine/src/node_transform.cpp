/// @file node_transform.cpp Position, anchor, scale and rotation as affine transforms.
#include <cmath>
#include <numbers>

#include "eng/node.h"

namespace eng {

void Node::setPosition(Vec2 p) {
  position_ = p;
}
void Node::setAnchorPoint(Vec2 a) {
  anchor_ = a;
}

void Node::setContentSize(Size s) {
  if (s == contentSize_) return;
  contentSize_ = s;
  onContentSizeChanged();
}

void Node::setScale(float s) {
  setScale(s, s);
}
void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
}
void Node::setScaleX(float s) {
  scaleX_ = s;
}
void Node::setScaleY(float s) {
  scaleY_ = s;
}
void Node::setRotation(float degrees) {
  rotation_ = degrees;
}

Affine Node::nodeToParentTransform() const {
  const float ax = anchor_.x * contentSize_.width;
  const float ay = anchor_.y * contentSize_.height;
  float cs = 1, sn = 0;
  if (rotation_ != 0) {
    const float rad = -rotation_ * std::numbers::pi_v<float> / 180.0f;  // clockwise, y up
    cs = std::cos(rad);
    sn = std::sin(rad);
  }
  // translate(position) * rotate * scale * translate(-anchor); a node that ignores its anchor
  // for position puts its own origin at the position instead of its anchor point.
  Affine m{cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, position_.x, position_.y};
  m.tx -= m.a * ax + m.c * ay;
  m.ty -= m.b * ax + m.d * ay;
  if (ignoreAnchor_) {
    m.tx += ax;
    m.ty += ay;
  }
  return m;
}

Affine Node::nodeToWorldTransform() const {
  Affine m = nodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform() * m;
  return m;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
  return nodeToWorldTransform().inverse().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
  return nodeToWorldTransform().apply(local);
}

Rect Node::getBoundingBox() const {
  return transformRect(nodeToParentTransform(),
                       Rect(0, 0, contentSize_.width, contentSize_.height));
}

}  // namespace eng
