/// @file castle_gun.cpp The base's automatic gun: ready, then either half a second of aiming
/// ending in one shot, or half a second idle, then ready again; wrecked when the base falls.
/// The scene chooses the turn and applies the shot.
#include "battle/units/object_castle.h"

void ObjectCastle::updateSchedule(float dt) {
  if (varModeGames == 1) return;  // the gun never acts in a defence stage
  timeGun += dt;
  switch (varStatusGun) {
    case 0:
      if (timeGun > timeGunAttack) {
        isFire = true;
        varStatusGun = 4;
        timeGun -= timeGunAttack;
      }
      break;
    case 2:
      if (timeGun > timeGunDead) {
        varStatusGun = 5;
        timeGun -= timeGunDead;
      }
      break;
    case 3:
      if (timeGun > timeGunIdle) {
        varStatusGun = 4;
        timeGun -= timeGunIdle;
      }
      break;
    default:
      break;
  }
}

void ObjectCastle::setGunIdle() {
  varStatusGun = 3;
  timeGun = 0;
  playLoop(skeletonGun, "idle");
}

void ObjectCastle::setGunAttackAir() {
  if (varStatusGun != 4) return;
  varStatusGun = 0;
  timeGun = 0;
  playLoop(skeletonGun, "attack_air");
}

void ObjectCastle::setGunAttackGround() {
  if (varStatusGun != 4) return;
  varStatusGun = 0;
  timeGun = 0;
  playLoop(skeletonGun, "attack_land");
}
