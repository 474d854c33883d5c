/// @file take_dead.h Compacting a list of timers or actions that marks its finished items dead
/// rather than erasing them while it is walked.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

/// Moves the dead items (about `expected` of them) out of items, keeping the order of the rest,
/// and returns them. The caller lets them go once items is consistent again: what they hold may
/// come back to the list from its destructor. moveDead appends them to a list the caller keeps.
template <class T, class IsDead>
void moveDead(std::vector<T>& items, std::vector<T>& dead, IsDead isDead) {
  // Everything before the first dead item stays where it is.
  std::size_t kept = 0;
  while (kept < items.size() && !isDead(items[kept])) ++kept;
  for (std::size_t i = kept; i < items.size(); ++i) {
    T& item = items[i];
    if (isDead(item)) {
      dead.push_back(std::move(item));
    } else {
      items[kept] = std::move(item);
      ++kept;
    }
  }
  items.resize(kept);
}

template <class T, class IsDead>
std::vector<T> takeDead(std::vector<T>& items, std::size_t expected, IsDead isDead) {
  std::vector<T> dead;
  dead.reserve(expected);
  moveDead(items, dead, isDead);
  return dead;
}

}  // namespace eng
