/// @file frame_pacer.h Fixed-interval frame scheduling against a real clock: frames are due on a
/// fixed grid (next += interval), so rounding never accumulates into drift; after a stall only a
/// few frames catch up and the rest are dropped.
#pragma once

#include "eng/clock.h"

namespace eng::platform {

class FramePacer {
 public:
  /// Most frames run back to back after a stall.
  static constexpr int kDefaultMaxCatchUp = 4;

  explicit FramePacer(int maxCatchUp = kDefaultMaxCatchUp) : maxCatchUp_(maxCatchUp) {}

  /// Starts the grid: the first frame is due at now.
  void reset(Micros now) { next_ = now; }
  /// How many frames to run at now (0 = none yet), at most maxCatchUp; the grid moves past every
  /// due frame, run or dropped.
  int framesDue(Micros now, Micros interval);
  /// Time left until the next frame is due (0 when one is due).
  Micros untilNext(Micros now) const { return now >= next_ ? 0 : next_ - now; }
  Micros next() const { return next_; }

 private:
  int maxCatchUp_;
  Micros next_ = 0;
};

}  // namespace eng::platform
