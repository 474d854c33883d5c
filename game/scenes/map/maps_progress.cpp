/// @file maps_progress.cpp Campaign progress read for the world map.
#include "scenes/map/maps_progress.h"

#include <algorithm>
#include <cmath>

#include "scenes/map/scene_maps.h"
#include "shell/store_keys.h"

namespace maps {

namespace {

int clampLevel(int level) {
  return std::clamp(level, 1, SceneMaps::LEVEL_END);
}

}  // namespace

int readFrontier() {
  return clampLevel(keys::read(keys::kFrontier));
}

int readPlayedLevel() {
  return clampLevel(keys::read(keys::kLevelPlay));
}

int pageOfLevel(int level) {
  return std::clamp((clampLevel(level) - 1) / SceneMaps::LEVEL_PAGE, 0, SceneMaps::NUM_PAGE - 1);
}

int slotOfLevel(int level) {
  return (clampLevel(level) - 1) % SceneMaps::LEVEL_PAGE;
}

long long stampAge(double now, double stamp) {
  const double age = now - stamp;
  // Anything beyond the reward window is as good as expired; the bound also keeps the
  // conversion to an integer defined.
  if (!std::isfinite(age) || age < 0 || age > 2.0 * SceneMaps::TIME_WINDOW) return -1;
  return static_cast<long long>(age);
}

}  // namespace maps
