/// @file profile.h The player's store before the battle: coins, the campaign and defence
/// frontiers and the ten upgrade levels. Written into the game's memory store before the game
/// launches, so the loading scene derives the upgraded unit statistics as it always does.
///
/// Profile file: one "name value" pair a line, '#' comments:
///   coins 5000
///   frontier 12        (key "x", highest unlocked level, 1..46)
///   defence 3          (key "g", highest defence stage)
///   upgrade 0 4        (item 0..9, level >= 1; items in the shop's order)
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class KeyValueStore;
}

namespace sim {

struct Profile {
  int coins = 200;
  int frontier = 1;
  int defenceFrontier = 1;
  std::array<int, 10> upgrades{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

  /// Writes the profile, and marks both tutorials as seen, into a store.
  void writeTo(eng::KeyValueStore& store) const;
  /// Applies one "name value" setting (also the command line's --coins and the like); false and
  /// error when the name is unknown or the value out of range.
  bool set(std::string_view name, std::string_view value, std::string& error);
  /// "ITEM=LEVEL" of --upgrade.
  bool setUpgrade(std::string_view itemEqualsLevel, std::string& error);
};

/// Parses a profile file's text over the defaults; nullopt and error on the first bad line.
std::optional<Profile> parseProfile(std::string_view text, std::string& error);
std::optional<Profile> loadProfile(const std::string& path, std::string& error);

}  // namespace sim
