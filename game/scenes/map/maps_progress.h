/// @file maps_progress.h Campaign progress as the world map reads it from the store, kept in
/// the range the map can show whatever the store holds.
#pragma once

namespace maps {

/// Key "x", the frontier level: 1 .. 46 (46 = every level won).
int readFrontier();
/// Key "b", the level just played: 1 .. 46.
int readPlayedLevel();
/// The page (0 .. 8) that shows a level; levels beyond 45 stay on the last page.
int pageOfLevel(int level);
/// Slot of a level on its page, 0 .. 4 (4 is the boss slot).
int slotOfLevel(int level);
/// A time stamp's age in whole seconds (truncated toward zero), or -1 when it cannot be one:
/// not a number, infinite, in the future, or too far back to count.
long long stampAge(double now, double stamp);

}  // namespace maps
