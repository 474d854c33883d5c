/// @file clock.h Engine time. Frame time is exact: whole microseconds, one frame interval per
/// frame on every back end. Wall-clock time is what the game stores for daily timers.
#pragma once

#include <cstdint>

namespace eng {

/// Microseconds of engine time.
using Micros = std::int64_t;

/// The game's frame interval: 40 frames per second.
inline constexpr Micros kDefaultFrameInterval = 25'000;

/// Seconds (as given by the game, e.g. 0.05) to whole microseconds, rounded to nearest.
Micros toMicros(double seconds);

/// Source of wall-clock time; replaceable in tests.
class WallClock {
 public:
  virtual ~WallClock() = default;
  /// Seconds since the Unix epoch.
  virtual double now() const = 0;
};

/// The system clock.
class SystemWallClock final : public WallClock {
 public:
  double now() const override;
};

/// A wall clock a test sets by hand.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(double start = 1'000'000.0) : t_(start) {}
  double now() const override { return t_; }
  void set(double t) { t_ = t; }
  void advance(double s) { t_ += s; }

 private:
  double t_;
};

}  // namespace eng
