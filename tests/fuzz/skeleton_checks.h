/// @file skeleton_checks.h What the skeleton readers' fuzz targets assert about the data a reader
/// keeps: it can be posed (skeleton_invariants.h), and sampling any time of any timeline stays
/// inside its keys.
#pragma once

#include "engine/skeleton/skeleton_invariants.h"
#include "fuzz_checks.h"
#include "pose.h"

namespace fuzz {

inline void requireSkeletonSound(const eng::SkeletonData& d) {
  require(skeltest::unsoundPart(d).empty());
  for (const eng::AnimationData& anim : d.animations()) {
    for (const eng::Timeline& tl : anim.timelines) {
      for (float t : {-1.0f, 0.0f, anim.duration / 2, anim.duration, anim.duration + 1}) {
        float v[4];
        eng::skel::sample(tl, t, v);
        const int key = eng::skel::keyAt(tl, t);
        require(key >= -1 && (key == -1 || skeltest::indexIn(key, tl.frames)));
      }
    }
  }
}

}  // namespace fuzz
