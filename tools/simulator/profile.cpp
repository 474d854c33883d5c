/// @file profile.cpp Store profiles of the simulator.
#include "simulator/profile.h"

#include <charconv>
#include <sstream>

#include "cli/input_file.h"

#include "eng/store.h"
#include "shell/store_keys.h"

namespace sim {
namespace {

// The whole text must be the number: "12x", "+5", " 5" and an empty text are all refused, as is a
// value too large for an int.
bool toInt(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A parsed number is stored in out before its range is checked, so out means something only when
// this returns true.
bool inRange(std::string_view value, int low, int high, int& out, std::string& error,
             std::string_view name) {
  if (!toInt(value, out) || out < low || out > high) {
    error = std::string(name) + " must be a whole number from " + std::to_string(low) + " to " +
            std::to_string(high) + ", not \"" + cli::printable(value, 40) + "\"";
    return false;
  }
  return true;
}

constexpr std::size_t kMaxFileBytes = 1 << 20;
// Stays below the largest 32-bit int, 2147483647.
constexpr int kMaxCoins = 2'000'000'000;
// Higher levels than the shop sells are lowered by the shop and read as the top step by the
// tables; anything up to this is accepted here.
constexpr int kMaxUpgrade = 100;

}  // namespace

void Profile::writeTo(eng::KeyValueStore& store) const {
  store.setIntegerForKey(std::string(keys::kCoins.name), coins);
  store.setIntegerForKey(std::string(keys::kFrontier.name), frontier);
  store.setIntegerForKey(std::string(keys::kDefenseFrontier.name), defenceFrontier);
  for (int i = 0; i < 10; ++i) {
    store.setIntegerForKey(std::string(keys::upgradeLevel(i).name),
                           upgrades[static_cast<std::size_t>(i)]);
  }
  store.setBoolForKey(std::string(keys::kBattleTutorial.name), false);
  store.setBoolForKey(std::string(keys::kMapTutorial.name), false);
}

// Names are matched exactly, and each has its own range. error is written only on failure, which
// lets callers take an empty text as success.
bool Profile::set(std::string_view name, std::string_view value, std::string& error) {
  if (name == "coins") return inRange(value, 0, kMaxCoins, coins, error, name);
  if (name == "frontier") return inRange(value, 1, keys::kFrontierMax, frontier, error, name);
  if (name == "defence") return inRange(value, 1, 1'000'000, defenceFrontier, error, name);
  error = "unknown profile setting \"" + cli::printable(name, 40) + "\"";
  return false;
}

// "3=5" puts item 3 at level 5. Both halves are read into locals first, so a bad level never
// leaves a half-made change. error should be empty on entry, because its being empty is what marks
// a missing equals sign below.
bool Profile::setUpgrade(std::string_view itemEqualsLevel, std::string& error) {
  const auto eq = itemEqualsLevel.find('=');
  int item = 0, level = 0;
  // The test for a missing sign has to come first, since the substrings after it are cut at eq.
  if (eq == std::string_view::npos ||
      !inRange(itemEqualsLevel.substr(0, eq), 0, 9, item, error, "the upgrade item") ||
      !inRange(itemEqualsLevel.substr(eq + 1), 1, kMaxUpgrade, level, error, "the upgrade level")) {
    if (error.empty())
      error = "an upgrade is ITEM=LEVEL, not \"" + cli::printable(itemEqualsLevel, 40) + "\"";
    return false;
  }
  upgrades[static_cast<std::size_t>(item)] = level;
  return true;
}

// Starts from the default profile, so settings the text leaves out keep their defaults, and a
// repeated setting takes its last value. The first bad line ends the reading and no partial
// profile is returned.
std::optional<Profile> parseProfile(std::string_view text, std::string& error) {
  Profile profile;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Cutting the comment before the words are split lets "coins 500 # start" read as one value.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::string name, a, b, extra;
    // Blank and comment-only lines are skipped but still counted, so the line number in an error
    // matches the file.
    if (!(in >> name)) continue;
    in >> a >> b >> extra;
    bool ok = false;
    std::string what;
    if (name == "upgrade") {
      // The two words are joined into the form setUpgrade reads: "upgrade 3 5" becomes "3=5". With
      // a wrong number of words it is not called and what stays empty, which selects the general
      // message below.
      ok = !a.empty() && !b.empty() && extra.empty() && profile.setUpgrade(a + "=" + b, what);
      if (!ok && what.empty()) what = "upgrade needs an item and a level";
    } else {
      // A second value lands in b and refuses the line, so "coins 5 6" is an error and not 5.
      ok = !a.empty() && b.empty() && profile.set(name, a, what);
      if (!ok && what.empty()) what = cli::printable(name, 40) + " needs exactly one value";
    }
    if (!ok) {
      error = "line " + std::to_string(number) + ": " + what;
      return std::nullopt;
    }
  }
  return profile;
}

std::optional<Profile> loadProfile(const std::string& path, std::string& error) {
  std::string text;
  if (!cli::readInputFile(path, text, error, kMaxFileBytes)) {
    error = "the profile: " + error;
    return std::nullopt;
  }
  std::optional<Profile> value = parseProfile(text, error);
  if (!value) error = cli::printable(path, 200) + ": " + error;
  return value;
}

}  // namespace sim
