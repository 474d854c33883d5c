/// @file battle_face.cpp The battle's snapshot and the buttons behind its commands.
#include "battle/battle_face.h"

#include <algorithm>

#include "battle/scene_play.h"
#include "battle/units/object_buy.h"
#include "battle/units/object_castle.h"
#include "battle/units/object_robot.h"
#include "battle/units/object_zombie.h"
#include "eng/engine.h"
#include "shell/control_data.h"

namespace battle {
namespace {

// Lets code outside the battle read it as plain values and act on it the way a player would.
// readSnapshot copies the scene's fields and the existing units of both pools, where a unit's
// index is its pool slot. Commands become touches at the middle of the matching button, so they
// pass through the event dispatcher. To drive time by hand, takeOverStep first removes the
// scheduled step, and runStep then advances the battle.
template <class Unit>
void addUnits(std::vector<UnitView>& out, char side, const std::array<Unit*, ScenePlay::POOL>& pool,
              int Unit::*kind) {
  for (std::size_t i = 0; i < pool.size(); ++i) {
    const Unit* u = pool[i];
    if (!u || !u->isExits()) continue;
    out.push_back({side, static_cast<int>(i), u->*kind, u->varStatus,
                   static_cast<int>(u->posMatrix.x), static_cast<int>(u->posMatrix.y),
                   u->varBlood});
  }
}

// A castle that is not there reads as 0, the same as one with no blood left.
int hitPoints(const ObjectCastle* castle) {
  return castle ? castle->varBlood : 0;
}

/// The middle of a shown node's touch area in design space, when it lies on the screen.
std::optional<eng::Vec2> middleOf(const eng::Node* node) {
  if (!node || !node->isVisibleInTree()) return std::nullopt;
  const eng::Rect box = node->getBoundingBox();
  eng::Vec2 p{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
  // The box is in the parent's coordinates, so the middle has to go through the parent to reach
  // design space. A box from (100, 40) sized 60 x 20 gives (130, 50) before that conversion.
  if (const eng::Node* parent = node->getParent()) p = parent->convertToWorldSpace(p);
  // A visible button that has been moved off the screen yields no point, so its command cannot be
  // given.
  if (p.x < 0 || p.x > 1280 || p.y < 0 || p.y > 768) return std::nullopt;
  return p;
}

}  // namespace

std::int64_t BattleSnapshot::soldierCount() const {
  return std::count_if(units.begin(), units.end(), [](const UnitView& u) { return u.side == 'R'; });
}

// Counts every unit whose side is not 'R'. This holds while readSnapshot adds only 'R' and 'Z'; a
// third side would be counted as zombies.
std::int64_t BattleSnapshot::zombieCount() const {
  return static_cast<std::int64_t>(units.size()) - soldierCount();
}

ScenePlay* runningBattle() {
  return ScenePlay::running();
}

bool isStepping(const ScenePlay& play) {
  // The key must stay the same as the one takeOverStep unschedules, or the two would disagree
  // about whether the battle runs by itself.
  return eng::Engine::get().director().getScheduler().isScheduled(&play, "updateStep");
}

void takeOverStep(ScenePlay& play) {
  play.unschedule("updateStep");
}

void runStep(ScenePlay& play) {
  // The step is fixed, so 20 calls make one second of battle however fast they are made.
  play.updateStep(0.05f);
}

void everyStep(ScenePlay& play, const std::string& key, std::function<void()> fn) {
  // The scheduled lambda owns fn and outlives this call, so whatever fn refers to must live as
  // long as the schedule does.
  play.schedule([fn = std::move(fn)](float) { fn(); }, 0.05f, key);
}

void readSnapshot(const ScenePlay& play, BattleSnapshot& out) {
  out.energy = play.varEnergy;
  out.coins = ControlData::varMoneyGame;
  out.castleBase = hitPoints(play.castleRobot);
  out.castleGate = hitPoints(play.castleZombie);
  out.isWaveFirst = play.isWaveFirst;
  out.indexWaveFirst = play.indexWaveFirst;
  out.indexWaveLoop = play.indexWaveLoop;
  out.waveSecond = play.varWaveSecond;
  out.kindBornZombie = play.kindBornZombie;
  out.countBornZombie = play.countBornZombie;
  // Clearing keeps the vector's capacity, so a caller that passes the same snapshot again avoids
  // new allocations. Soldiers come first, then zombies, each in slot order.
  out.units.clear();
  addUnits(out.units, 'R', play.arrRobot, &ObjectRobot::kindRobot);
  addUnits(out.units, 'Z', play.arrZombie, &ObjectZombie::kindZombie);

  out.isSetUp = !play.isLoadGames;
  out.isTouchReady = play.isTouchReady;
  out.isAutoPlay = play.isAutoPlay;
  out.isPaused = play.layerPause && play.layerPause->isVisible();
  out.isTutorial = play.isTutorialPlay;
  out.isSkillLeader = play.isSkillLeader;
  out.isDefenceWon = play.isDefenseWin;
  out.isRewardShown = play.isShowReward;
  out.generalCharge = play.timeGeneral;
  out.generalCost = play.varCostGeneral;
  out.rewardCoins = play.varMoneyReward;
}

BattleSnapshot snapshot(const ScenePlay& play) {
  BattleSnapshot out;
  readSnapshot(play, out);
  return out;
}

std::optional<eng::Vec2> commandPoint(const ScenePlay& play, Command command, int button) {
  switch (command) {
    case Command::Buy:
      // Only Buy looks at button. The negative test comes before the cast to size_t, which would
      // turn -1 into a huge index.
      if (button < 0 || button >= static_cast<int>(play.arrObjectBuy.size())) return std::nullopt;
      return middleOf(play.arrObjectBuy[static_cast<std::size_t>(button)]);
    case Command::General:
      return middleOf(play.buttonGeneral);
    case Command::Leader:
      return middleOf(play.spriteSkillLeader);
    case Command::Auto:
      return middleOf(play.buttonAuto);
    case Command::BuyEnergy:
      return middleOf(play.itemBuyEnergy);
    case Command::Pause:
      return middleOf(play.itemPause);
    case Command::Continue:
      return middleOf(play.itemContinue);
    case Command::Speed:
      return middleOf(play.buttonSpeed);
  }
  // Reached only by a value that matches none of the cases.
  return std::nullopt;
}

// True means that a touch was sent, not that the command took effect; what the button did with it
// has to be read from a later snapshot.
bool give(const ScenePlay& play, Command command, int button) {
  const std::optional<eng::Vec2> at = commandPoint(play, command, button);
  if (!at) return false;
  eng::EventDispatcher& dispatcher = eng::Engine::get().director().getEventDispatcher();
  dispatcher.touchBegan(*at);
  // The release reuses the point found before the press, so it lands there even if the press moved
  // or hid the button.
  dispatcher.touchEnded(*at);
  return true;
}

}  // namespace battle
