#include "harness/full_field.h"

#include <cstddef>

#include "battle/scene_play.h"
#include "battle/units/object_castle.h"
#include "battle/units/object_robot.h"
#include "battle/units/object_zombie.h"

namespace harness {
namespace {

constexpr int kHuge = 1'000'000'000;

// Kinds that stay on the field when hit: the bomber soldier and the suicide zombie die with
// their first blast, so the full field is made of the others.
constexpr int kSoldierKinds[] = {0, 1, 2, 4, 5};
constexpr int kZombieKinds[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14};
// The same without the bomb thrower (13), whose every hit builds its bomb from the skeleton
// files: the difference is what that costs.
constexpr int kZombieKindsNoBomb[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14};

}  // namespace

void holdCastles(ScenePlay& battle) {
  battle.castleRobot->varBlood = battle.castleRobot->varBloodMax = kHuge;
  battle.castleZombie->varBlood = battle.castleZombie->varBloodMax = kHuge;
}

void stopAutoPlay(ScenePlay& battle) {
  battle.isAutoPlay = false;
}

void fillField(ScenePlay& battle, bool withBombThrower) {
  for (std::size_t i = 0; i < ScenePlay::POOL; ++i) {
    ObjectRobot* robot = battle.arrRobot[i];
    if (!robot->isExits()) {
      const eng::Vec2 cell{float(7 + i / 6), float(i % 6)};
      robot->setRobotBegin(kSoldierKinds[i % 5], ScenePlay::screenPointOfCell(cell), cell);
      robot->varBlood = robot->varBloodMax = kHuge;
    }
    ObjectZombie* zombie = battle.arrZombie[i];
    if (!zombie->isExits()) {
      const eng::Vec2 cell{float(9 + i / 6), float(i % 6)};
      const int kind = withBombThrower ? kZombieKinds[i % 13] : kZombieKindsNoBomb[i % 12];
      zombie->setZombieBegin(kind, ScenePlay::screenPointOfCell(cell), cell);
      zombie->varBlood = zombie->varBloodMax = kHuge;
    }
  }
}

void poseBodies(ScenePlay& battle) {
  for (int frame = 0; frame < 2; ++frame) {
    for (std::size_t i = 0; i < ScenePlay::POOL; ++i) {
      for (eng::SkeletonAnimation* body :
           {battle.arrRobot[i]->skeletonRobot, battle.arrZombie[i]->skeletonZombie}) {
        if (!body) continue;
        body->update(0.025f);
        body->updatePose();
      }
    }
  }
}

}  // namespace harness
