/// @file anim.h Writing animation keys: plain key lists, sampled curves (a walk cycle is a sine
/// sampled eight times a period) and whole-skeleton helpers (fade every slot, hold to an end).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/model.h"

namespace skelgen {

struct XY {
  double t, x, y;
};

enum class Channel { Rotate, Translate, Scale };

class AnimBuilder {
 public:
  AnimBuilder(SkeletonDef& skeleton, std::size_t index) : sk_(&skeleton), index_(index) {}

  AnimBuilder& rotate(const std::string& bone, const std::vector<std::pair<double, double>>& keys);
  AnimBuilder& translate(const std::string& bone, const std::vector<XY>& keys);
  AnimBuilder& scale(const std::string& bone, const std::vector<XY>& keys);
  /// Keys whose next segment holds still (the value jumps at the next key).
  AnimBuilder& steppedRotate(const std::string& bone,
                             const std::vector<std::pair<double, double>>& keys);
  /// Colour keys replace any the slot had in this animation (so a slot can be singled out
  /// after fadeAll).
  AnimBuilder& rgba(const std::string& slot, const std::vector<std::pair<double, Color8>>& keys);
  /// Opacity keys for a slot, keeping its set-up tint.
  AnimBuilder& alpha(const std::string& slot, const std::vector<std::pair<double, double>>& keys);
  /// Attachment switches; nullptr hides the slot.
  AnimBuilder& attach(const std::string& slot,
                      const std::vector<std::pair<double, const char*>>& keys);

  /// Samples fn(t) (value, or x and y) at n + 1 evenly spaced times over [t0, t1].
  AnimBuilder& sample(const std::string& bone, Channel ch, double t0, double t1, int n,
                      const std::function<std::pair<double, double>(double)>& fn);
  /// base + amp * sin(2 pi (t / period + phase)) on one axis, sampled 8 times a period.
  /// For translate/scale, axis 0 is x and 1 is y (the other axis stays at base / 1).
  AnimBuilder& wave(const std::string& bone, Channel ch, double duration, double period, double amp,
                    double phase = 0, double base = 0, int axis = 0);

  /// Opacity of every slot (except those listed) from `from` at t0 to `to` at t1.
  AnimBuilder& fadeAll(double t0, double t1, double from, double to,
                       const std::vector<std::string>& except = {});
  /// Extends every timeline with a key holding its last value at t (sets the duration).
  AnimBuilder& endAt(double t);

  AnimationDef& def() { return sk_->animations[index_]; }

 private:
  BoneTimelines& boneTl(const std::string& bone);
  SlotTimelines& slotTl(const std::string& slot);
  SkeletonDef* sk_;
  std::size_t index_;
};

}  // namespace skelgen
