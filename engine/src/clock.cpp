/// @file clock.cpp Conversions of game seconds to engine microseconds, and the system clock.
#include "eng/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace eng {

Micros toMicros(double seconds) {
  if (std::isnan(seconds)) return 0;
  // Far beyond any timer the game sets, and small enough that sums of a few never overflow.
  constexpr double kLimit = 1e15;
  const double us = std::clamp(seconds * 1e6, -kLimit, kLimit);
  return static_cast<Micros>(std::llround(us));
}

double SystemWallClock::now() const {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace eng
