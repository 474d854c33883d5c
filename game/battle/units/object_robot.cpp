/// @file object_robot.cpp A soldier's start in a pool slot, its own timer, the orders the scene
/// gives it, and how it takes hits and healing.
#include "battle/units/object_robot.h"

#include <algorithm>

#include "audio/control_audio.h"
#include "battle/units/unit_steps.h"
#include "eng/actions.h"
#include "shell/control_data.h"
#include "shell/safe_math.h"
#include "shell/skeleton_cache.h"

namespace {

// Turns a kind into a row for the ControlData tables, which hold one row per soldier kind.
constexpr std::size_t at(int kind) {
  return units::tableRow(kind, ControlData::NUM_ROBOT);
}

}  // namespace

ObjectRobot* ObjectRobot::create(eng::Node* parent) {
  return units::createInLayer<ObjectRobot>(parent);
}

ObjectRobot::~ObjectRobot() {
  // The layer owns the body, splash and glow, so they would outlive the soldier unless taken out
  // here. The holders are weak, so nodes the layer has already destroyed are skipped.
  holdSkeleton_.remove();
  holdBlood_.remove();
  holdHeal_.remove();
}

void ObjectRobot::setRobotBegin(int kind, eng::Vec2 screen, eng::Vec2 cell) {
  if (kind < 0 || kind >= ControlData::NUM_ROBOT) return;  // no such soldier: the slot stays
  posMatrix = cell;
  kindRobot = kind;
  varStatus = kinds::kReady;
  isAttackHit = false;
  isReorder = false;
  isOnMatrix = true;
  timeStatus = 0;
  timeAttack = ControlData::arrRobotTimeAttack[at(kind)];
  timeMove = ControlData::arrRobotTimeMove[at(kind)];
  varBlood = varBloodMax = ControlData::arrRobotBlood[at(kind)];

  // Must match the animation the new body is created with, since setDirector and the attack orders
  // compare against it to decide whether to switch.
  varAnimation = 0;
  auto body = SkeletonCache::createRobot(kind, 0, true);
  body->setPosition(screen);
  // Row 3 gives (9 - 3) * 2 = 12, so lower rows of the table are drawn in front of higher ones.
  // Attaching also removes the slot's previous body.
  varZOrder = units::depthOfRobot(cell.y);
  skeletonRobot = holdSkeleton_.attach(nodeParent, std::move(body), varZOrder);
}

void ObjectRobot::playAnimation(int index, bool loop) {
  varAnimation = index;
  if (!skeletonRobot) return;
  // Four animations per kind lie side by side: kind 2, attack (1) is entry 2 * 4 + 1 = 9.
  skeletonRobot->setAnimation(
      0, ControlData::arrRobotAnimation[at(kindRobot) * 4 + static_cast<std::size_t>(index)], loop);
}

void ObjectRobot::updateSchedule(float dt) {
  timeStatus += dt;
  switch (varStatus) {
    case kinds::kAttacking:
      if (timeStatus > timeAttack) {
        // Keeps the excess rather than zeroing: with an attack time of 0.5 and a timer at 0.52,
        // 0.02 carries over. For the bomber this also makes the 3 s of dying count from the blast.
        timeStatus -= timeAttack;
        if (kinds::soldierHas(kindRobot, kinds::kBlast)) {
          // The bomber's blast is its end.
          isOnMatrix = false;
          varStatus = kinds::kDying;
          isAttackHit = true;
        } else {
          // The healer's pulse lands on its own timed action.
          if (!kinds::soldierKind(kindRobot).hitsLater()) isAttackHit = true;
          varStatus = kinds::kReady;
        }
      }
      break;
    case kinds::kMoving:
      units::endMoveStep(*this, skeletonRobot);
      break;
    case kinds::kDying:
      if (timeStatus > 3.0) {
        varStatus = kinds::kGone;
        timeStatus -= 3.0;
      }
      break;
    default:
      break;
  }
  // Nearly every unit at nearly every step shows no splash and ends no heal glow.
  if (spriteBlood || isRemoveHeal) updateEffects(dt);
}

void ObjectRobot::setDirector(eng::Vec2 cell, eng::Vec2 screen) {
  units::beginMoveStep(*this, cell, units::depthOfRobot(cell.y));
  // A soldier already walking keeps its loop, so the steps don't jerk back to the first frame at
  // every cell.
  if (varAnimation != 0) playAnimation(0, true);
  units::startMove(skeletonRobot, move_, timeMove, screen);
}

void ObjectRobot::setRobotAttack() {
  ControlAudio::runSoundSoldier(kindRobot);
  varStatus = kinds::kAttacking;
  timeStatus = 0;
  const kinds::SoldierKind& kind = kinds::soldierKind(kindRobot);
  // For these kinds updateSchedule raises no hit; it comes from setDoctorAttack after hitDelay.
  if (kind.hitsLater()) doctorCall_.start(*this, kind.hitDelay);
  if (varAnimation != 1) playAnimation(1, !kind.has(kinds::kBlast));
}

void ObjectRobot::setRobotAttackAir() {
  varStatus = kinds::kAttacking;
  timeStatus = 0;
  if (varAnimation != 3) playAnimation(3, true);
}

void ObjectRobot::setDoctorAttack() {
  // A delayed hit that arrives after the attack has ended, or after the soldier has begun dying,
  // is dropped.
  if (varStatus == kinds::kAttacking) isAttackHit = true;
}

void ObjectRobot::subDamage(int amount) {
  if (varBlood <= 0) return;
  if (amount < 0) {
    if (varBlood < varBloodMax) {
      // A negative amount heals, because subtracting it adds: 50 points and -20 give 70. At full
      // points nothing changes and no glow appears.
      varBlood = safe::satSub(varBlood, amount);
      setAnimationAddBlood();
    }
    return;
  }
  if (kinds::soldierHas(kindRobot, kinds::kBlast)) {
    // Any hit sets the bomber off; it blasts when its attack time is over.
    varBlood = 0;
    // With the points already at 0, the check at the top turns away later hits, so they can't
    // restart the timer.
    setRobotAttack();
    return;
  }
  varBlood = safe::satSub(varBlood, amount);
  if (varBlood > 0) {
    setBloodZombie();
    return;
  }
  units::beginDying(*this);
  playAnimation(2, false);
}

eng::Vec2 ObjectRobot::bodyPosition() const {
  // The body is a separate node in the layer and is what startMove moves; the soldier's own
  // position does not follow it.
  return skeletonRobot ? skeletonRobot->getPosition() : getPosition();
}

void ObjectRobot::setBloodZombie() {
  // One splash at a time: a second hit while it shows neither restarts nor prolongs it.
  if (spriteBlood) return;
  timeBloodEffect = 0;
  eng::Sprite* splash = holdBlood_.revive(nodeParent, varZOrder);
  if (!splash) splash = holdBlood_.attach(nodeParent, eng::Sprite::create("br.png"), varZOrder);
  if (!splash) return;
  splash->setPosition(bodyPosition() + eng::Vec2{0, 40});
  // The last pop left the reused sprite at 0.01, so the starting size is set again.
  splash->setScale(0.1f);
  // The same pop every time: made once, started again from its beginning.
  if (!splashPop_) {
    splashPop_ = eng::Sequence::create(
        {eng::ScaleTo::create(0.1f, 1.5f), eng::ScaleTo::create(0.1f, 0.01f)});
  }
  splash->runAction(splashPop_);
  spriteBlood = splash;
}

void ObjectRobot::setAnimationAddBlood() {
  if (skeletonHeal) return;
  eng::SkeletonAnimation* heal = holdHeal_.revive(nodeParent, varZOrder);
  if (heal) {
    // A revived glow was paused partway through its loop, so it is started from the beginning.
    units::replay(*heal, "heal_ally", true);
  } else {
    heal = holdHeal_.attach(
        nodeParent, SkeletonCache::createEffect(SkeletonCache::RECORD_HEAL_ALLY, "heal_ally", true),
        varZOrder);
  }
  if (!heal) return;
  heal->setPosition(bodyPosition());
  skeletonHeal = heal;
  // The timer runs on the soldier, not on the glow, and only raises isRemoveHeal; the next
  // updateSchedule does the removal.
  healEnd_.start(*this, 1.0f);
}

void ObjectRobot::updateEffects(float dt) {
  if (spriteBlood) {
    timeBloodEffect += dt;
    // The pop takes 0.1 + 0.1 = 0.2 s, so it is over before the sprite is hidden. Clearing
    // spriteBlood lets the next hit show a splash.
    if (timeBloodEffect > 0.35) {
      holdBlood_.hide();
      spriteBlood = nullptr;
      timeBloodEffect = 0;
    }
  }
  units::dropFinishedHeal(*this, holdHeal_);
}
