/// @file spawning.cpp Units entering the field: the wave clock playing the level file and the
/// zombie births it drives, a mother's second child, bought soldiers and the General's charge.
#include <string>

#include "battle/field_grid.h"
#include "battle/scene_play.h"
#include "battle/units/object_buy.h"
#include "battle/units/object_castle.h"
#include "battle/units/object_robot.h"
#include "battle/units/object_zombie.h"
#include "eng/actions.h"
#include "shell/battle_random.h"
#include "shell/economy.h"
#include "shell/unit_kinds.h"

namespace {

/// The first slot of a pool whose unit does not exist, or nullptr.
template <class Pool>
auto firstFree(const Pool& pool) -> typename Pool::value_type {
  for (auto* unit : pool) {
    if (unit && !unit->isExits()) return unit;
  }
  return nullptr;
}

/// The code a boss record goes on with after its one boss was born: the rising thrower gives
/// nothing more, every other boss (the boss-sized child too) its base kind.
int codeAfterBossBirth(int code) {
  if (code == kinds::kRisingThrowerCode) return kinds::kEmptyCode;
  return kinds::baseKindOfCode(code);
}

}  // namespace

void ScenePlay::updateBornZombie(float dt) {
  if (isBornZombieEnd) return;
  timeBornZombie += dt;
  if (timeBornZombie > timeBornZombieStep && castleZombie && castleZombie->varBlood != 0) {
    timeBornZombie -= timeBornZombieStep;
    if (countBornZombie > 0) {
      if (ObjectZombie* zombie = firstFree(arrZombie)) {
        const int row = battleRandom() % ROWS;
        --countBornZombie;
        const eng::Vec2 cell = battle::pointOf(COLS - 1, row);
        // Codes the game does not know start nothing, like the empty code.
        if (kinds::isKnownCode(kindBornZombie)) {
          zombie->setZombieBegin(kindBornZombie, screenPointOfCell(cell), cell);
        }
        if (kinds::isBossCode(kindBornZombie)) {
          // A boss is born once per record start; later cycles of its "L" record start the
          // plain kind. Only the repeating record that started it learns the new code.
          kindBornZombie = codeAfterBossBirth(kindBornZombie);
          if (indexRunningLoopRecord >= 0 && indexRunningLoopRecord < WAVE_SLOTS) {
            arrWaveLoop[static_cast<std::size_t>(indexRunningLoopRecord)].kind = kindBornZombie;
          }
        }
        return;  // the wave clock stands still in a step with a birth
      }
    }
  }
  updateWaveClock(dt);
}

void ScenePlay::updateWaveClock(float dt) {
  timeWave += dt;
  if (!(timeWave >= timeWaveStep)) return;
  varWaveSecond = safe::satAdd(varWaveSecond, 1);
  timeWave -= timeWaveStep;
  auto& list = isWaveFirst ? arrWaveFirst : arrWaveLoop;
  int& index = isWaveFirst ? indexWaveFirst : indexWaveLoop;
  const WaveRecord record =
      index >= 0 && index < WAVE_SLOTS ? list[static_cast<std::size_t>(index)] : WaveRecord{};
  if (record.second == varWaveSecond) {
    kindBornZombie = record.kind;
    countBornZombie = record.count;
    indexRunningLoopRecord = isWaveFirst ? -1 : index;
    ++index;
  } else if (record.second == -1) {
    if (isWaveFirst) {
      isWaveFirst = false;
      if (isModeDefense == 1) isBornZombieEnd = true;
    }
    varWaveSecond = 0;
    indexWaveLoop = 0;
  }
}

void ScenePlay::bornZombieChild(int kind, eng::Vec2 cell) {
  if (ObjectZombie* zombie = firstFree(arrZombie)) {
    zombie->setZombieBegin(kind, screenPointOfCell(cell), cell);
  }
}

void ScenePlay::updateBornRobot(int kind, bool byTouch) {
  if (!isAutoPlay && !byTouch) return;
  if (isAutoPlay && varEnergy < 100) return;
  if (!castleRobot || castleRobot->varBlood < 1) return;
  ObjectRobot* robot = firstFree(arrRobot);
  if (!robot) return;
  if (byTouch && (kind < 0 || kind >= kinds::kSoldierKinds)) return;
  const int row = battleRandom() % ROWS;
  const eng::Vec2 cell = battle::pointOf(0, row);
  if (!byTouch) {
    const int k = battleRandom() % kinds::kButtonKinds;
    payForSoldier(k);
    robot->setRobotBegin(k, screenPointOfCell(cell), cell);
    return;
  }
  if (kinds::soldierHas(kind, kinds::kForCoins)) {
    if (timeGeneral < 60) return;
    economy::pay(varCostGeneral, economy::Keep::Memory);
    // The General always enters in row 3, whatever row was drawn.
    const eng::Vec2 general = battle::pointOf(0, 3);
    robot->setRobotBegin(kind, screenPointOfCell(general), general);
    varCostGeneral = safe::satAdd(varCostGeneral, 200);
    timeGeneral = 0;
    if (labelCostGeneral) labelCostGeneral->setString(std::to_string(varCostGeneral));
    return;
  }
  payForSoldier(kind);
  robot->setRobotBegin(kind, screenPointOfCell(cell), cell);
}

void ScenePlay::payForSoldier(int kind) {
  ObjectBuy* button = arrObjectBuy[static_cast<std::size_t>(kind)];
  varEnergy = safe::satSub(varEnergy, button ? button->varCost : 100);
  if (button) button->actionTouch();
}

void ScenePlay::updateRobotBoss(float dt) {
  if (!(timeGeneral < 60)) return;
  timeGeneral += dt;
  if (!progressGeneral) return;
  if (timeGeneral < 60) {
    progressGeneral->setPercentage(static_cast<float>(safe::satTrunc(timeGeneral * 100 / 60)));
  } else {
    // Charged: the bar keeps its last percentage and blinks twice.
    progressGeneral->runAction(
        eng::Sequence::create({eng::FadeOut::create(0.2f), eng::FadeIn::create(0.2f),
                               eng::FadeOut::create(0.2f), eng::FadeIn::create(0.2f)}));
  }
}
