/// @file object_zombie.cpp A zombie's start in a pool slot, its own timer and the orders the
/// scene gives it (move one cell, attack, surface).
#include "battle/units/object_zombie.h"

#include <algorithm>

#include "audio/control_audio.h"
#include "battle/cell_point.h"
#include "battle/units/unit_steps.h"
#include "shell/control_data.h"
#include "shell/skeleton_cache.h"

namespace {

constexpr std::size_t at(int kind) {
  return units::tableRow(kind, ControlData::NUM_ZOMBIE);
}

}  // namespace

ObjectZombie* ObjectZombie::create(eng::Node* parent) {
  return units::createInLayer<ObjectZombie>(parent);
}

ObjectZombie::~ObjectZombie() {
  holdSkeleton_.remove();
  holdBlood_.remove();
  holdHeal_.remove();
}

void ObjectZombie::setZombieBegin(int code, eng::Vec2 screen, eng::Vec2 cell) {
  // The empty code (and any code the game does not know) leaves the slot as it was.
  if (!kinds::isKnownCode(code)) return;
  isAttackHit = false;
  isAppear = false;
  isReorder = false;
  isOnMatrix = true;
  // Only the bosses that own the flag set it, and only their own transformations (the child
  // of a boss mother, the bomb thrower risen again) keep it; anything else started in a slot
  // must not inherit it from the slot's last occupant.
  if (code == kinds::kBossMotherCode || code == kinds::kRisingThrowerCode) {
    isBossChild = true;
  } else if (code != kinds::kBossChildCode && code != kinds::kLastBossCode) {
    isBossChild = false;
  }

  kindZombie = kinds::baseKindOfCode(code);
  if (kinds::isBossCode(code)) {
    cell.y = 3;
    screen = {ControlData::M_X_START + cell.x * ControlData::ITEM_WIDTH + 30,
              static_cast<float>(ControlData::M_Y_START + 3 * ControlData::ITEM_HIGHT)};
  }
  posMatrix = cell;
  timeStatus = 0;
  timeAttack = ControlData::arrZombieTimeAttack[at(kindZombie)];
  timeDead = ControlData::arrZombieTimeDead[at(kindZombie)];
  timeMove = ControlData::arrZombieTimeMove[at(kindZombie)];
  timeAppear = 0.4f;
  varBlood = varBloodMax = ControlData::arrZombieBlood[at(kindZombie)];

  buildSkeleton(code, screen);
  if (kinds::isBossCode(code)) {
    startBoss(code);
  } else if (skeletonZombie) {
    skeletonZombie->setScale(1.0f);
  }
}

void ObjectZombie::buildSkeleton(int code, eng::Vec2 screen) {
  const bool surfacing = kinds::zombieHas(kindZombie, kinds::kSurfacer);
  varStatus = surfacing ? kinds::kSurfacing : kinds::kReady;
  varAnimation = surfacing ? 4 : 0;
  std::shared_ptr<eng::SkeletonAnimation> body;
  if (code == kinds::kOwnBodyCode) {
    body = units::skeletonFromFiles(
        "spine/zombie_14.json", "spine/zombie_14.atlas",
        ControlData::arrZombieAnimation[at(kindZombie) * 5 + at(varAnimation)], true);
  } else {
    body = SkeletonCache::createZombie(kindZombie, varAnimation, true);
  }
  body->setPosition(screen);
  varZOrder = units::depthOfZombie(posMatrix.y);
  skeletonZombie = holdSkeleton_.attach(nodeParent, std::move(body), varZOrder);
}

void ObjectZombie::playAnimation(int index, bool loop) {
  varAnimation = index;
  if (!skeletonZombie) return;
  skeletonZombie->setAnimation(0, ControlData::arrZombieAnimation[at(kindZombie) * 5 + at(index)],
                               loop);
}

void ObjectZombie::updateSchedule(float dt) {
  timeStatus += dt;
  switch (varStatus) {
    case kinds::kAttacking:
      if (timeStatus > timeAttack) {
        timeStatus -= timeAttack;
        if (kinds::zombieHas(kindZombie, kinds::kBomber)) {
          // The bomber's attack is its own end.
          isOnMatrix = false;
          isAttackHit = true;
          isDeadReward = true;
          varStatus = kinds::kDying;
        } else {
          // The healer, the bomb thrower and the heavy land their hit on a timed action.
          if (!kinds::zombieKind(kindZombie).hitsLater()) isAttackHit = true;
          varStatus = kinds::kReady;
        }
      }
      break;
    case kinds::kMoving:
      units::endMoveStep(*this, skeletonZombie);
      break;
    case kinds::kDying:
      if (timeStatus > timeDead) {
        if (kinds::zombieHas(kindZombie, kinds::kMother)) {
          isBornChild = true;
          setZombieBegin(isBossChild ? kinds::kBossChildCode : kinds::kChildCode,
                         battle::screenPointOfCell(posMatrix), posMatrix);
        } else if (kinds::zombieHas(kindZombie, kinds::kThrower) && isBossChild) {
          isAttackHit = true;
          setZombieBegin(kinds::kLastBossCode,
                         skeletonZombie ? skeletonZombie->getPosition() : eng::Vec2{}, posMatrix);
        } else {
          varStatus = kinds::kGone;
        }
      }
      break;
    case kinds::kBurrowing:
      if (timeStatus > 0.4) {
        isAppear = true;
        timeStatus -= 0.4;
      }
      break;
    case kinds::kSurfacing:
      if (timeStatus > 0.4) {
        varStatus = kinds::kReady;
        timeStatus -= 0.4;
      }
      break;
    default:
      break;
  }
  // Nearly every unit at nearly every step shows no splash and ends no heal glow.
  if (spriteBlood || isRemoveHeal) updateEffects(dt);
}

void ObjectZombie::setDirector(eng::Vec2 cell, eng::Vec2 screen) {
  if (varBlood <= 0) return;
  units::beginMoveStep(*this, cell, units::depthOfZombie(cell.y));
  if (varAnimation != 0) playAnimation(0, true);
  units::startMove(skeletonZombie, move_, timeMove, screen);
}

void ObjectZombie::setZombieAttack() {
  if (varBlood < 1) return;
  const kinds::ZombieKind& kind = kinds::zombieKind(kindZombie);
  if (kind.has(kinds::kBomber)) {
    varBlood = 0;
  } else if (kind.hitsLater()) {
    doctorCall_.start(*this, kind.hitDelay);
  }
  ControlAudio::runSoundZombieAttach(kindZombie);
  varStatus = kinds::kAttacking;
  timeStatus = 0;
  if (varAnimation == 1) {
    if (kind.has(kinds::kThrower)) playAnimation(1, true);
  } else {
    playAnimation(1, !kind.has(kinds::kBomber));
  }
}

void ObjectZombie::setDoctorAttack() {
  if (varStatus == kinds::kAttacking) isAttackHit = true;
}

void ObjectZombie::setZombieAppear(eng::Vec2 cell, eng::Vec2 screen) {
  posMatrix = cell;
  varStatus = kinds::kSurfacing;
  timeStatus = 0;
  playAnimation(4, false);
  if (!skeletonZombie) return;
  units::stopMove(skeletonZombie);  // it rises where the scene says, not where it was going
  skeletonZombie->setPosition(screen);
}
