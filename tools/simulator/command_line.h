/// @file command_line.h The options of tv_simulate.
#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "simulator/simulate.h"

namespace sim {

/// A level or a stage.
struct BattleChoice {
  bool defence = false;
  int number = 1;
  bool operator==(const BattleChoice&) const = default;
};

struct CommandLine {
  /// Everything but the battle and the seed, which come from battles and seeds.
  SimOptions sim;
  /// The levels and stages in the order given; each is played with every seed.
  std::vector<BattleChoice> battles;
  std::vector<unsigned> seeds;
  bool json = false;
  /// Plays a battle whose level file is missing (a battle without zombies) instead of refusing.
  bool allowMissingLevel = false;
  std::string tracePath;
  /// --replay FILE: plays a recorded battle (its level, profile, seed and touches) instead.
  std::string replayPath;
  /// --serve: reads one command line a line from standard input and answers each with its
  /// results, one JSON line a battle, until the input ends.
  bool serve = false;
  /// A file given to --profile or --script that could not be used (exit 1, not a usage error).
  std::string fileError;

  /// Every battle asked for, in order: each level or stage with each seed.
  std::vector<SimOptions> runs() const;
};

/// The most battles one command line may ask for.
inline constexpr std::size_t kMaxBattles = 100'000;

/// Parses the arguments after the program name into line (which starts from the defaults).
/// serving: the line comes from --serve's input, where --serve, --trace and --replay are not
/// taken.
cli::Outcome parseCommandLine(const std::vector<std::string>& args, CommandLine& line,
                              bool serving = false);

/// "3", "1-10" or a comma-separated list of these; false on anything else.
bool parseNumberList(const std::string& text, long long low, long long high,
                     std::vector<long long>& out);

}  // namespace sim
