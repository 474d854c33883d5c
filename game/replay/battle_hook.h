/// @file battle_hook.h Where recording and replaying meet the battle: the battle scene's
/// factory hands every new battle scene to onBattleCreated(), which adds a small watcher node.
/// When the scene enters (at the end of the frame that made it, before any of its own timers
/// ran) the observer hears of it, and again when the scene leaves (replaced, or the program
/// ends). Between the two the observer may seed the battle's generator and watch the input.
#pragma once

#include "replay/replay_file.h"

namespace eng {
class Scene;
}
class ScenePlay;

namespace replay {

class BattleObserver {
 public:
  virtual ~BattleObserver() = default;
  /// The battle scene entered; nothing of the battle has run yet.
  virtual void battleEntered(eng::Scene& scene) = 0;
  /// The battle scene leaves; its layer is still whole. outcome is how the battle stood.
  virtual void battleLeft(eng::Scene& scene, Outcome outcome) = 0;
};

/// The observer of every battle from now on (nullptr: none); returns the previous one.
BattleObserver* setBattleObserver(BattleObserver* observer);

/// Called by the battle scene's factory with the new scene.
void onBattleCreated(eng::Scene& scene);

/// The battle layer of a scene, or nullptr.
ScenePlay* battleLayerOf(const eng::Scene& scene);
/// How a battle stands: lost once the base has fallen (also when both castles fell), won once
/// the gate has fallen or a defence stage is won, otherwise open.
Outcome outcomeOf(const ScenePlay& play);

/// Installs an observer for a scope.
class ObserverScope {
 public:
  explicit ObserverScope(BattleObserver* observer) : previous_(setBattleObserver(observer)) {}
  ~ObserverScope() { setBattleObserver(previous_); }
  ObserverScope(const ObserverScope&) = delete;
  ObserverScope& operator=(const ObserverScope&) = delete;

 private:
  BattleObserver* previous_;
};

}  // namespace replay
