/// @file player.h Who touches the battle: auto mode (the switch is touched once the battle
/// runs), a script of timed actions, and optionally the General bought whenever it is charged
/// and paid for. A player touches at most once a step and waits while the battle's 0.1 s touch
/// debounce runs, so no action of a script is lost to it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "battle/battle_face.h"
#include "simulator/script.h"

class ScenePlay;

namespace sim {

struct PlayerOptions {
  bool autoMode = false;
  bool general = false;  // buy the General whenever the battle would sell it
  std::optional<Script> script;
};

class Player {
 public:
  /// Delivers a touch at a design point (the simulator queues it for the next frame).
  using Tap = std::function<void(float x, float y)>;
  Player(PlayerOptions options, Tap tap) : options_(std::move(options)), tap_(std::move(tap)) {}

  /// After a running step, at battle time `second`; may send one touch for the next frame.
  void step(const ScenePlay& play, const battle::BattleSnapshot& now, double second);
  int touches() const { return touches_; }

 private:
  bool touchAction(const ScenePlay& play, const ScriptAction& action);
  static bool generalForSale(const battle::BattleSnapshot& now);

  PlayerOptions options_;
  Tap tap_;
  bool autoTouched_ = false;
  std::size_t next_ = 0;
  int touches_ = 0;
};

}  // namespace sim
