/// @file command_line.h The options of tv_simulate.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "simulator/simulate.h"

namespace sim {

struct CommandLine {
  SimOptions sim;
  bool json = false;
  bool help = false;
  /// Plays a battle whose level file is missing (a battle without zombies) instead of refusing.
  bool allowMissingLevel = false;
  std::string tracePath;
  /// --replay FILE: plays a recorded battle (its level, profile, seed and touches) instead.
  std::string replayPath;
};

/// The usage text.
const char* usage();

/// Parses the arguments after the program name; nullopt and error on a bad one.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

}  // namespace sim
