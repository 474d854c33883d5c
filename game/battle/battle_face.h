/// @file battle_face.h The battle as tools, benches and tests see it from outside: a read-only
/// snapshot of what the step trace records, and the commands a player gives, each one a real
/// touch on the battle's own button that the battle takes or refuses by its own rules (energy,
/// coins, the General's charge, the pause panel, the touch debounce). Nothing here reaches into
/// the battle's fields, so the battle can rename and reorganise them without its callers noticing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "eng/types.h"

class ScenePlay;

namespace battle {

/// One unit on the field as the trace lists it.
struct UnitView {
  char side = 'R';  // 'R' a soldier, 'Z' a zombie
  int slot = 0;     // its place in its side's pool of 30
  int kind = 0;     // soldier kind 0..5, or the zombie's base kind 0..14
  int state = 0;    // the unit's state (moving, attacking, dying, ...; never "gone")
  int column = 0;   // its cell, truncated
  int row = 0;
  int hitPoints = 0;
  bool operator==(const UnitView&) const = default;
};

struct BattleSnapshot {
  // What the step trace records.
  int energy = 0;
  int coins = 0;             // the player's coins (shared with the map and the shop)
  int castleBase = 0;        // the player's base, hit points (0 before the castles exist)
  int castleGate = 0;        // the zombies' gate
  bool isWaveFirst = false;  // the first phase of the wave script is still running
  int indexWaveFirst = 0;
  int indexWaveLoop = 0;
  int waveSecond = 0;
  int kindBornZombie = 0;
  int countBornZombie = 0;
  std::vector<UnitView> units;  // soldiers first, each side in slot order

  // What a player sees of the interface.
  bool isSetUp = false;       // the staged set-up is over and the battle runs
  bool isTouchReady = false;  // the 0.1 s touch debounce has run out
  bool isAutoPlay = false;
  bool isPaused = false;  // the pause panel is shown
  bool isTutorial = false;
  bool isSkillLeader = false;  // the leader skill has been bought for this battle
  bool isDefenceWon = false;
  bool isRewardShown = false;
  float generalCharge = 0;  // seconds the General has charged (for sale from 60)
  int generalCost = 0;
  int rewardCoins = 0;  // the reward the victory panel pays on claim
  std::int64_t soldierCount() const;
  std::int64_t zombieCount() const;
  /// A castle has fallen or a defence stage is won: the battle is in its ending.
  bool isDecided() const { return isSetUp && (castleBase < 1 || castleGate < 1 || isDefenceWon); }
  bool operator==(const BattleSnapshot&) const = default;
};

/// The battle layer of the running scene, or nullptr when no battle runs.
ScenePlay* runningBattle();

// For harnesses that drive the battle's clock themselves (the simulator, the benches).
/// Whether the battle's own 0.05 s simulation step is scheduled.
bool isStepping(const ScenePlay& play);
/// Takes the simulation step over from the scheduler: from then on only runStep advances it.
void takeOverStep(ScenePlay& play);
/// One simulation step of 0.05 s, as the scheduler would run it.
void runStep(ScenePlay& play);
/// Calls fn every 0.05 s on the battle's own timer list, under a key of the caller's. Set in
/// the frame in which the battle scheduled its step, it runs just behind every step.
void everyStep(ScenePlay& play, const std::string& key, std::function<void()> fn);

/// Fills `out` from the battle (reusing its unit list's storage).
void readSnapshot(const ScenePlay& play, BattleSnapshot& out);
BattleSnapshot snapshot(const ScenePlay& play);

/// What a player can do to a running battle.
enum class Command {
  Buy,        // a purchase button, 0..4 (Gunner, Blader, Tanker, Bomber, Healer)
  General,    // the General's button
  Leader,     // the leader skill
  Auto,       // the auto-mode switch
  BuyEnergy,  // the energy purchase button
  Pause,      // the pause button
  Continue,   // the pause panel's close button
  Speed,      // the fast-forward switch (x2)
};

/// The design point a player touches to give the command: the middle of its button as the
/// battle shows it now. nullopt when the battle has no such button (not built yet, hidden, a
/// purchase button outside 0..4).
std::optional<eng::Vec2> commandPoint(const ScenePlay& play, Command command, int button = 0);

/// Touches the command's button at once through the engine's touch dispatcher (began, then
/// ended), as the first stage of a frame hands a touch over. Whether the battle took it shows
/// in the next snapshot. false when there was no button to touch.
bool give(const ScenePlay& play, Command command, int button = 0);

}  // namespace battle
