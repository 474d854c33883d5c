/// @file frame_pacer.cpp
#include "common/frame_pacer.h"

#include <algorithm>

namespace eng::platform {

// Counts the grid points from next_ up to now, moves next_ past them all and caps only the
// returned count.
int FramePacer::framesDue(Micros now, Micros interval) {
  if (now < next_) return 0;
  if (interval <= 0) {
    next_ = now;
    return 1;
  }
  // With next_ 100, interval 25 and now 160, due is 3 and next_ becomes 175.
  const Micros due = (now - next_) / interval + 1;
  next_ += due * interval;
  return static_cast<int>(std::min<Micros>(due, std::max(maxCatchUp_, 1)));
}

}  // namespace eng::platform
