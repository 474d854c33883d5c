/// @file battle_result.cpp Gathering a battle's figures.
#include "simulator/battle_result.h"

#include <numeric>

#include "battle/scene_play.h"
#include "battle/units/object_castle.h"
#include "battle/units/object_robot.h"
#include "battle/units/object_zombie.h"

namespace sim {

int BattleResult::soldiersBoughtTotal() const {
  return std::accumulate(soldiersBought.begin(), soldiersBought.end(), 0);
}

void BattleBook::step(const ScenePlay& play, std::int64_t steps) {
  result_.steps = steps;
  if (startStep_ < 0 && !play.isLoadGames) startStep_ = steps;
  for (std::size_t i = 0; i < robotSeen_.size(); ++i) {
    const ObjectRobot* robot = play.arrRobot[i];
    const bool exists = robot && robot->isExits();
    if (exists && !robotSeen_[i] && robot->kindRobot >= 0 && robot->kindRobot < 6) {
      ++result_.soldiersBought[static_cast<std::size_t>(robot->kindRobot)];
    }
    if (!exists && robotSeen_[i]) ++result_.soldiersLost;
    robotSeen_[i] = exists;
    const ObjectZombie* zombie = play.arrZombie[i];
    const bool alive = zombie && zombie->isExits();
    if (alive && !zombieSeen_[i]) ++result_.zombiesBorn;
    if (!alive && zombieSeen_[i]) ++result_.zombiesKilled;
    zombieSeen_[i] = alive;
  }
  if (startStep_ < 0 || decided()) return;
  result_.battleSeconds = static_cast<double>(steps - startStep_) * 0.05;
  const bool fallen = play.castleRobot->varBlood < 1 || play.castleZombie->varBlood < 1;
  if (fallen || play.isDefenseWin) {
    decidedStep_ = steps;
    sample(play);
  } else if (result_.battleSeconds >= nextSample_) {
    sample(play);
    nextSample_ += sampleEvery_;
  }
}

void BattleBook::sample(const ScenePlay& play) {
  result_.hitPoints.push_back(
      {result_.battleSeconds, play.castleRobot->varBlood, play.castleZombie->varBlood});
}

void BattleBook::coins(int now) {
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
