/// @file battle_result.h What one simulated battle came to, and the bookkeeping that gathers it
/// step by step from the battle's public state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle_face.h"

namespace sim {

/// Hit points of both castles at one moment of battle time.
struct HitPointSample {
  double second = 0;
  int base = 0;  // castleRobot
  int gate = 0;  // castleZombie
};

/// A store value after the battle: its key and its value as JSON.
struct StoreEntry {
  std::string key;
  std::string json;
  bool operator==(const StoreEntry&) const = default;
};

struct BattleResult {
  std::string outcome = "unfinished";  // "victory", "defeat", "timeout", "unfinished"
  double battleSeconds = 0;            // from the end of the set-up to the decision
  std::int64_t steps = 0;              // simulation steps run, set-up and ending included
  std::vector<HitPointSample> hitPoints;
  std::array<int, 6> soldiersBought{};  // per kind, Gunner .. General
  int soldiersLost = 0;
  int zombiesBorn = 0;
  int zombiesKilled = 0;
  int coinsStart = 0;
  int coinsFromKills = 0;  // kill rewards during the battle
  int coinsSpent = 0;      // General and leader skill
  int coinsReward = 0;     // the victory reward, as the reward panel pays it on claim
  int coinsEnd = 0;        // coins in hand after claiming the reward
  int touchesSent = 0;
  std::vector<StoreEntry> storeEnd;  // what the battle wrote, read once it is over

  int coinsEarned() const { return coinsFromKills + coinsReward; }
  int soldiersBoughtTotal() const;
};

/// Follows a battle step by step. Units are pooled, so a slot that is free after one step and
/// holds a unit after the next is a new unit; one that held a unit and is free is one gone.
class BattleBook {
 public:
  /// sampleEvery: battle seconds between two hit-point samples.
  explicit BattleBook(double sampleEvery) : sampleEvery_(sampleEvery) {}

  void begin(int coins) { result_.coinsStart = coins; }
  /// After every simulation step.
  void step(const battle::BattleSnapshot& battle, std::int64_t steps);
  /// After every frame: coins that came or went in it (kill rewards come only in step frames,
  /// purchases only in the touch frames between them).
  void coins(int now);
  /// The battle has been decided (a castle fell or the defence stage was won).
  bool decided() const { return decidedStep_ >= 0; }
  /// Battle seconds so far: running steps since the set-up ended, at most up to the decision.
  double battleSeconds() const { return result_.battleSeconds; }
  bool running() const { return startStep_ >= 0; }
  void finish(const std::string& outcome, int reward, int coinsEnd);
  const BattleResult& result() const { return result_; }

 private:
  void sample(const battle::BattleSnapshot& battle);

  BattleResult result_;
  double sampleEvery_;
  double nextSample_ = 0;
  std::int64_t startStep_ = -1;
  std::int64_t decidedStep_ = -1;
  int lastCoins_ = -1;
  std::array<bool, 30> robotSeen_{};
  std::array<bool, 30> zombieSeen_{};
};

}  // namespace sim
