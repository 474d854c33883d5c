/// @file battle_run.h One battle of the campaign: the tv_simulate command that plays it and
/// what the campaign keeps of its JSON result.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "campaign/spending_policy.h"

namespace campaign {

/// The player and the simulator shared by every battle of a run.
struct Player {
  std::string simulator = "tv_simulate";  // path of the simulator program
  bool autoMode = true;                   // --auto
  bool general = true;                    // --general
  int maxSeconds = 900;                   // an undecided battle ends as a timeout
};

struct BattleOutcome {
  bool ok = false;  // the simulator ran and reported a result
  bool won = false;
  std::string outcome;   // "victory", "defeat", "timeout"; empty when not ok
  double seconds = 0;    // battle time
  double simulated = 0;  // battle seconds simulated: every step, the set-up and ending included
  int coinsEnd = 0;      // coins in hand after the battle (and after the reward when won)
  int killed = 0;        // zombies killed
};

/// The argument vector of tv_simulate for level at seed with the purse as the store profile.
std::vector<std::string> simulateCommand(const Player& player, const Purse& purse, int level,
                                         unsigned seed);

/// The simulator serving battles one a line (tv_simulate --serve, its log left out).
std::vector<std::string> serveCommand(const Player& player);
/// A battle's command as the served line: its arguments after the program, space-separated
/// (none of them holds a space).
std::string servedLine(const std::vector<std::string>& command);

/// Reads the simulator's --json line; ok is false when the text is not such a result.
BattleOutcome parseOutcome(std::string_view json);

}  // namespace campaign
