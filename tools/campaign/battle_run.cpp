/// @file battle_run.cpp
#include "campaign/battle_run.h"

#include <cstdlib>

namespace campaign {
namespace {

// The text after "key": in json, or npos. The result object names each key once at most.
std::size_t valueAt(std::string_view json, std::string_view key) {
  const std::string quoted = "\"" + std::string(key) + "\":";
  const std::size_t at = json.find(quoted);
  return at == std::string_view::npos ? at : at + quoted.size();
}

// Fails when the key is missing or no number follows it. strtod needs a terminated string, which a
// string_view does not promise, so up to 32 characters are copied out; the comma or brace after
// the number ends the conversion.
bool number(std::string_view json, std::string_view key, double& value) {
  const std::size_t at = valueAt(json, key);
  if (at == std::string_view::npos) return false;
  const std::string tail(json.substr(at, 32));
  char* end = nullptr;
  value = std::strtod(tail.c_str(), &end);
  return end != tail.c_str();
}

// The value must start with a quote right after the colon and runs to the next quote, taken as it
// stands with no escapes decoded. The size test comes before json[at], because the key may be the
// last thing in the text.
bool text(std::string_view json, std::string_view key, std::string& value) {
  const std::size_t at = valueAt(json, key);
  if (at == std::string_view::npos || at >= json.size() || json[at] != '"') return false;
  const std::size_t close = json.find('"', at + 1);
  if (close == std::string_view::npos) return false;
  value = std::string(json.substr(at + 1, close - at - 1));
  return true;
}

// Converting a double outside the range of int is undefined, so values are held to plus or minus
// 2e9 first: 3e9 gives 2000000000 and 12.9 gives 12. NaN fails every ordered comparison, so the
// negated test catches it and returns 0.
int toInt(double v) {
  if (!(v > -2e9)) return v != v ? 0 : -2000000000;  // also NaN
  if (v > 2e9) return 2000000000;
  return static_cast<int>(v);
}

}  // namespace

std::vector<std::string> simulateCommand(const Player& player, const Purse& purse, int level,
                                         unsigned seed) {
  std::vector<std::string> argv = {player.simulator,
                                   "--level",
                                   std::to_string(level),
                                   "--seed",
                                   std::to_string(seed),
                                   "--coins",
                                   std::to_string(purse.coins),
                                   "--frontier",
                                   std::to_string(level),
                                   "--max-seconds",
                                   std::to_string(player.maxSeconds),
                                   "--json"};
  if (player.autoMode) argv.emplace_back("--auto");
  if (player.general) argv.emplace_back("--general");
  for (int item = 0; item < kItems; ++item) {
    const int lv = purse.levels[static_cast<std::size_t>(item)];
    // Level 1 is what the default starting purse holds for every item, and it is left out of the
    // command. Item 3 at level 4 adds "--upgrade" and "3=4".
    if (lv == 1) continue;
    argv.emplace_back("--upgrade");
    argv.push_back(std::to_string(item) + "=" + std::to_string(lv));
  }
  return argv;
}

std::vector<std::string> serveCommand(const Player& player) {
  return {player.simulator, "--serve"};
}

std::string servedLine(const std::vector<std::string>& command) {
  std::string line;
  // Starts at 1 to drop the program name, since the serving process is already running:
  // {"tv_simulate", "--level", "3"} becomes "--level 3".
  for (std::size_t i = 1; i < command.size(); ++i) line += (i > 1 ? " " : "") + command[i];
  return line;
}

BattleOutcome parseOutcome(std::string_view json) {
  BattleOutcome r;
  double seconds = 0, coins = 0, killed = 0, steps = 0;
  // All four fields are required. The outcome may already be filled when a later number is
  // missing, so it is cleared to keep it empty whenever ok is false.
  if (!text(json, "outcome", r.outcome) || !number(json, "battleSeconds", seconds) ||
      !number(json, "end", coins) || !number(json, "zombiesKilled", killed)) {
    r.outcome.clear();
    return r;
  }
  r.ok = true;
  r.won = r.outcome == "victory";
  r.seconds = seconds;
  // 0.05 s a simulation step; older results without the count give none.
  if (number(json, "steps", steps)) r.simulated = steps * 0.05;
  r.coinsEnd = toInt(coins);
  r.killed = toInt(killed);
  return r;
}

}  // namespace campaign
