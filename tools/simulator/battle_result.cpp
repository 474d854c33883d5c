/// @file battle_result.cpp Gathering a battle's figures.
#include "simulator/battle_result.h"

#include <numeric>

namespace sim {

// Derives a battle's figures by comparing each state with the one before. After every step the
// occupied slots are set against the previous step's to count arrivals and losses, and coin
// changes are split by their sign. Time and hit-point samples run from the end of the set-up to
// the decision, and the outcome is filled in last.
int BattleResult::soldiersBoughtTotal() const {
  return std::accumulate(soldiersBought.begin(), soldiersBought.end(), 0);
}

void BattleBook::step(const battle::BattleSnapshot& battle, std::int64_t steps) {
  result_.steps = steps;
  if (startStep_ < 0 && battle.isSetUp) startStep_ = steps;
  std::array<bool, 30> robots{}, zombies{};
  for (const battle::UnitView& u : battle.units) {
    // Slots beyond the arrays are ignored, as writing to them would run out of bounds.
    if (u.slot < 0 || u.slot >= static_cast<int>(robots.size())) continue;
    const auto slot = static_cast<std::size_t>(u.slot);
    if (u.side == 'R') {
      robots[slot] = true;
      if (!robotSeen_[slot] && u.kind >= 0 && u.kind < 6) {
        ++result_.soldiersBought[static_cast<std::size_t>(u.kind)];
      }
    } else {
      zombies[slot] = true;
      if (!zombieSeen_[slot]) ++result_.zombiesBorn;
    }
  }
  for (std::size_t i = 0; i < robots.size(); ++i) {
    if (!robots[i] && robotSeen_[i]) ++result_.soldiersLost;
    if (!zombies[i] && zombieSeen_[i]) ++result_.zombiesKilled;
  }
  robotSeen_ = robots;
  zombieSeen_ = zombies;
  // Arrivals and losses above are still counted after the decision; battle time and samples stop
  // there. A set-up ending at step 40 makes step 100 second 3.0.
  if (startStep_ < 0 || decided()) return;
  result_.battleSeconds = static_cast<double>(steps - startStep_) * 0.05;
  if (battle.isDecided()) {
    decidedStep_ = steps;
    // The deciding step is sampled even between two regular samples, so the final hit points are
    // on record.
    sample(battle);
  } else if (result_.battleSeconds >= nextSample_) {
    sample(battle);
    // Adding to the planned time, not to the current one, keeps the samples from drifting.
    nextSample_ += sampleEvery_;
  }
}

void BattleBook::sample(const battle::BattleSnapshot& battle) {
  result_.hitPoints.push_back({result_.battleSeconds, battle.castleBase, battle.castleGate});
}

void BattleBook::coins(int now) {
  // The first call only sets the starting point. Coins going 100, 130, 80 give 30 from kills and
  // 50 spent; a claimed reward passed in here would count as kills.
  if (lastCoins_ >= 0 && now > lastCoins_) result_.coinsFromKills += now - lastCoins_;
  if (lastCoins_ >= 0 && now < lastCoins_) result_.coinsSpent += lastCoins_ - now;
  lastCoins_ = now;
}

void BattleBook::finish(const std::string& outcome, int reward, int coinsEnd) {
  result_.outcome = outcome;
  result_.coinsReward = reward;
  result_.coinsEnd = coinsEnd;
}

}  // namespace sim
