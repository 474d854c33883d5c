/// @file zombie_codes.cpp What a wave script's kind code means: the ordinary kinds, the bosses
/// built on them, the boss-sized child, and the start of a boss (banner, speed, size, hit
/// points).
#include "audio/control_audio.h"
#include "battle/units/object_zombie.h"
#include "shell/control_data.h"
#include "shell/safe_math.h"

void ObjectZombie::startBoss(int code) {
  // The boss's own transformations (the child of a boss mother, the bomb thrower risen
  // again) come in silently.
  if (code != kinds::kBossChildCode && code != kinds::kLastBossCode) {
    ControlAudio::runSoundCallBoss();
    units::showBossBanner(nodeParent);
  }
  // The heavy bosses keep their own pace; the others walk three times slower and strike
  // three times faster than their base kind.
  if (!kinds::zombieHas(kindZombie, kinds::kBossBase)) {
    timeMove = 3 * timeMove;
    timeAttack = timeAttack / 3;
  }
  if (code != kinds::kOwnBodyCode && code != kinds::kRisingThrowerCode &&
      code != kinds::kLastBossCode) {
    if (skeletonZombie) skeletonZombie->setScale(2.0f);
    if (const int multiple = kinds::bossBloodMultiple(code)) {
      varBlood = varBloodMax = safe::satMul(varBlood, multiple);
      return;
    }
  }
  // The boss mother and the rising thrower have already raised their flag at the start.
  varBlood = varBloodMax = kinds::bossBloodOfCode(code);
}
