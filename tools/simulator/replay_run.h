/// @file replay_run.h A recorded battle (see docs/replay-format.md) played again and booked like
/// a simulated one: the same result figures and, when asked, the same step trace.
#pragma once

#include <ostream>
#include <string>

#include "simulator/battle_result.h"
#include "simulator/battle_session.h"

namespace sim {

/// Plays the replay file; setup receives the battle it recorded (mode, number, seed, coins,
/// frontiers and upgrade levels). false and error when the file is damaged (the error names the
/// line) or the battle could not be opened.
bool simulateReplay(const std::string& path, const std::string& assetDir, double sampleEvery,
                    std::ostream* trace, BattleSetup& setup, BattleResult& result,
                    std::string& error);

/// Why the replay file cannot be played from assetDir (damaged, not a regular file, or naming
/// a level or stage that is not there); empty when it can.
std::string replayProblem(const std::string& path, const std::string& assetDir);

}  // namespace sim
