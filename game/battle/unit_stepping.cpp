/// @file unit_stepping.cpp The soldier and zombie loops of a running step: the events the units'
/// own timers raised become effects on the battle, each unit takes the pending change of its
/// cell, and a ready unit gets its next order. The zombie loop also decides a defence victory.
#include <cstdlib>
#include <string>

#include "audio/control_audio.h"
#include "battle/field_grid.h"
#include "battle/scene_play.h"
#include "battle/units/object_robot.h"
#include "battle/units/object_zombie.h"
#include "eng/actions.h"
#include "shell/battle_random.h"
#include "shell/economy.h"
#include "shell/skeleton_cache.h"
#include "shell/unit_kinds.h"

using battle::at;
using battle::Cell;

namespace {

/// The first of the candidate cells that lies on the field, else the last one.
eng::Vec2 firstInField(std::initializer_list<eng::Vec2> cells) {
  for (eng::Vec2 c : cells) {
    if (ScenePlay::isCellInField(c)) return c;
  }
  return *(cells.end() - 1);
}

}  // namespace

std::shared_ptr<eng::SkeletonAnimation> ScenePlay::oneShotSkeleton(const std::string& json,
                                                                   const std::string& atlas,
                                                                   const std::string& animation) {
  // Parsed once per process; a file that cannot be read gives a node that draws nothing.
  auto node = eng::SkeletonAnimation::createWithData(SkeletonCache::sharedData(json, atlas));
  node->setSkin("default");
  node->setAnimation(0, animation, false);
  return node;
}

void ScenePlay::updateRobot(float) {
  isResetDamageZombie = false;
  for (ObjectRobot* robot : arrRobot) {
    if (!robot) continue;
    const int kind = robot->kindRobot;
    const eng::Vec2 cell = robot->posMatrix;
    if (robot->isAttackHit) {
      robot->isAttackHit = false;
      if (kind >= 0 && kind < ControlData::NUM_ROBOT) {
        subBloodZombie(kind, cell, ControlData::arrRobotDamage[static_cast<std::size_t>(kind)]);
      }
    }
    Cell c;
    if (battle::fieldCell(cell, c) && at(arrFlagDamageRobot, c.col, c.row)) {
      isResetDamageZombie = true;
      robot->subDamage(at(arrDamageRobot, c.col, c.row));
    }
    if (robot->isUpdateNext()) {
      isAttackAir = false;
      if (isRobotAttackZombie(kind, cell)) {
        if (isAttackAir) {
          isAttackAir = false;
          robot->setRobotAttackAir();
        } else {
          robot->setRobotAttack();
        }
      } else {
        const eng::Vec2 next = returnNextPointRobot(kind, cell);
        robot->setDirector(next, screenPointOfCell(next));
      }
    }
  }
}

void ScenePlay::updateZombie(float) {
  isResetDamageRobot = false;
  // Withdrawn below as soon as one zombie still exists.
  if (isModeDefense == 1 && indexWaveFirst > 10 && isBornZombieEnd) isDefenseWin = true;
  for (ObjectZombie* zombie : arrZombie) {
    if (!zombie) continue;
    if (zombie->isExits()) isDefenseWin = false;
    const int kind = zombie->kindZombie;
    const eng::Vec2 cell = zombie->posMatrix;
    if (zombie->isAttackHit) {
      zombie->isAttackHit = false;
      resolveZombieHit(kind, cell);
    } else if (zombie->isBornChild) {
      zombie->isBornChild = false;
      const int code = zombie->isBossChild ? kinds::kBossChildCode : kinds::kChildCode;
      zombie->isBossChild = false;
      const eng::Vec2 child = firstInField({{cell.x, cell.y + 1}, {cell.x, cell.y - 1}});
      bornZombieChild(code, child);
    }
    if (zombie->isDeadReward) {
      zombie->isDeadReward = false;
      payKillReward();
    }
    Cell c;
    if (battle::fieldCell(cell, c) && at(arrFlagDamageZombie, c.col, c.row)) {
      isResetDamageRobot = true;
      // Hovering flyers take no bombs and no healing.
      if (!kinds::zombieHas(kind, kinds::kHovering)) {
        zombie->subDamage(safe::satTrunc(static_cast<double>(
            static_cast<float>(at(arrDamageZombie, c.col, c.row)) * varDamagePercent)));
      }
    }
    if (!zombie->isUpdateNext()) {
      if (zombie->isAppear) {
        zombie->isAppear = false;
        const eng::Vec2 surface = getRobotShadowNext(cell);
        zombie->setZombieAppear(surface, screenPointOfCell(surface));
      }
    } else if (isZombieAttackRobot(kind, cell)) {
      zombie->setZombieAttack();
    } else {
      const eng::Vec2 next = returnNextPointZombie(kind, cell);
      zombie->setDirector(next, screenPointOfCell(next));
    }
  }
  if (isDefenseWin) {
    auto banner =
        oneShotSkeleton("spine/ui_end_game.json", "spine/group_ui_start_end.atlas", "complete");
    banner->setPosition(640, 384);
    addChild(banner, 30);
    ControlAudio::runSoundMissionComplete();
  }
}

void ScenePlay::showBomb(eng::Vec2 cell) {
  static const std::string kJson = "spine/zombie_15_bomb.json";
  static const std::string kAtlas = "spine/zombie_15.atlas";
  static const std::string kAnimation = "attack";
  constexpr float kSeconds = 1.5f;
  const int z = (9 - battle::cellOf(cell).row) * 2;
  eng::SkeletonAnimation* bomb = nullptr;
  ThrownBomb* held = nullptr;
  for (const auto& b : thrownBombs) {
    if (b->flying) continue;
    // In front of its depth and from the start of its animation, as a new node would be.
    bomb = b->node.revive(this, z);
    if (!bomb) continue;
    held = b.get();
    units::replay(*bomb, kAnimation, false);
    break;
  }
  if (!bomb) {
    thrownBombs.push_back(std::make_unique<ThrownBomb>());
    held = thrownBombs.back().get();
    bomb = held->node.attach(this, oneShotSkeleton(kJson, kAtlas, kAnimation), z);
    held->gone = eng::DelayedCall::create(kSeconds, [held] {
      held->node.hide();
      held->flying = false;
    });
  }
  if (!bomb) return;
  bomb->setPosition(screenPointOfCell(cell));
  held->flying = true;
  bomb->runAction(held->gone);
}

void ScenePlay::resolveZombieHit(int kind, eng::Vec2 cell) {
  if (kind < 0 || kind >= ControlData::NUM_ZOMBIE) return;
  const int damage = ControlData::arrZombieDamage[static_cast<std::size_t>(kind)];
  if (kinds::zombieHas(kind, kinds::kThrower)) {
    // Until a thrower of this battle has found a target, its bomb (a death bomb) falls on its
    // own cell rather than on a target never chosen.
    const eng::Vec2 target = isTargetBombSet ? posTargetBomb : cell;
    showBomb(target);
    subBloodRobot(kind, target, damage);
    return;
  }
  if (kinds::zombieHas(kind, kinds::kHeavy)) {
    // The heavy's blow lands two cells behind it.
    const eng::Vec2 centre = firstInField({{cell.x + 2, cell.y}, {cell.x + 1, cell.y}, cell});
    subBloodRobot(kind, centre, damage);
    return;
  }
  subBloodRobot(kind, cell, damage);
}

void ScenePlay::payKillReward() {
  // About one kill in three pays a coin and two energy.
  if (battleRandom() % 3 != 0) return;
  economy::earn(1, economy::Keep::Memory);
  if (labelMoney) labelMoney->setString(std::to_string(ControlData::varMoneyGame));
  varEnergy = safe::satAdd(varEnergy, 2);
}
