/// @file pose.h A small evaluator of the generator's own skeletons: bone world transforms,
/// visible attachments and slot colours at a time of an animation. Used to measure skeletons
/// and to draw the contact sheets; it follows the file format's rules (timeline values are
/// added to the set-up pose for rotate and translate, multiplied for scale; keys linear or
/// stepped; attachments looked up in the active skin, then in "default").
#pragma once

#include <string>
#include <vector>

#include "core/model.h"

namespace skelgen {

/// Maps (u, v) to (a u + b v + x, c u + d v + y).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
};

Affine operator*(const Affine& p, const Affine& q);
Affine localTransform(double x, double y, double rotationDeg, double sx, double sy);

struct PosedAttachment {
  const AttachmentDef* attachment = nullptr;
  Affine world;  // attachment space (its centre at 0, 0) to skeleton space
  Color8 color;
};

struct Pose {
  std::vector<Affine> bones;
  std::vector<PosedAttachment> draws;  // in draw order
};

Pose poseAt(const SkeletonDef& sk, const std::string& skin, const AnimationDef* anim, double t);

struct Bounds {
  double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
  bool empty() const { return minX > maxX; }
  void add(double x, double y);
};

/// Bounds of the visible quads (fully transparent slots skipped).
Bounds poseBounds(const Pose& p);
Bounds setupBounds(const SkeletonDef& sk);

}  // namespace skelgen
