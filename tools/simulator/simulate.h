/// @file simulate.h One battle from start to outcome: the session, the player, the book and the
/// optional trace put together.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "simulator/battle_result.h"
#include "simulator/battle_session.h"
#include "simulator/player.h"

namespace sim {

struct SimOptions {
  BattleSetup setup;
  PlayerOptions player;
  /// Battle seconds after which an undecided battle ends as "timeout".
  double maxSeconds = 3600;
  /// Battle seconds between two hit-point samples.
  double sampleEvery = 10;
  /// true: every 0.05 s step as the engine runs it, two frames (timers, actions, per-frame
  /// updates) without drawing. false (fast): the battle's step is called directly once per
  /// 0.05 s, with touches delivered through the engine's dispatcher and the timed actions
  /// advanced, but no per-frame work (skeleton posing). Both give the same battle.
  bool frames = false;
};

/// The level or stage file the battle will read, under the asset folder.
std::string levelFilePath(const BattleSetup& setup);
/// Whether that file can be read. The battle plays a missing file as a battle without zombies,
/// which is almost never what a simulation was asked for.
bool levelFileReadable(const BattleSetup& setup);
/// Why the battle's level file cannot be played, empty when it can: a directory, a FIFO or a
/// device is refused always (the battle would read a folder as no file, or wait for ever on a
/// FIFO); a missing file only unless allowMissing.
std::string levelFileProblem(const BattleSetup& setup, bool allowMissing);

/// How far a battle has come: its battle seconds and the first-phase records of its wave script
/// started so far, of how many (what a progress bar can count: the repeating phase never ends).
struct ProgressPoint {
  double second = 0;
  int recordsStarted = 0;
  int records = 0;
};
/// The store values the battle leaves: coins ("z"), the frontiers ("x", "g") and the battle's
/// first-clear key, as JSON values.
std::vector<StoreEntry> storeValuesAtEnd(eng::KeyValueStore& store, const BattleSetup& setup);

/// Called now and then while a battle runs (for a progress bar).
using Progress = std::function<void(const ProgressPoint&)>;

/// Runs the battle; trace, when not null, receives one line per simulation step. false and
/// error when the battle could not be opened.
bool simulate(const SimOptions& options, std::ostream* trace, BattleResult& result,
              std::string& error, const Progress& progress = {});

}  // namespace sim
