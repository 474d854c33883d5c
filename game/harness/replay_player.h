/// @file replay_player.h Plays a recorded battle again: a fresh headless game with the recorded
/// store values opens the battle as the map does, the battle's generator is seeded with the
/// recorded seed when the battle scene enters, and every recorded input is handed to the director
/// at its frame. The battle then goes exactly as it went when it was recorded.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "replay/replay_file.h"

class ScenePlay;

namespace replay {

struct PlayOptions {
  std::string assetDir;
  /// Called after every simulation step of the battle.
  std::function<void(const ScenePlay&)> onStep;
  /// Called after every frame of the battle (the battle may have left in it).
  std::function<void()> onFrame;
  /// Frames played at the most (a hostile file may claim a battle of years): two hours.
  std::int64_t maxFrames = 2 * 3600 * 40;
};

struct PlayResult {
  bool ok = false;
  /// Why the replay could not be played (the file's damaged line, or a game that never opened
  /// the battle).
  std::string error;
  Outcome outcome = Outcome::Open;
  /// Whether the outcome is the one the recording ended with.
  bool sameOutcome = false;
  /// Frames run from the battle scene's entry, and simulation steps of the battle.
  std::int64_t frames = 0;
  std::int64_t steps = 0;
  /// The frame limit stopped the replay before the recorded end.
  bool cutShort = false;
};

PlayResult playReplay(const ReplayFile& replay, const PlayOptions& options);
/// Reads the file first; a damaged file is refused with the line that is wrong.
PlayResult playReplayFile(const std::string& path, const PlayOptions& options);

}  // namespace replay
