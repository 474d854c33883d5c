/// @file zombie_codes.cpp What a wave script's kind code means: the ordinary kinds, the bosses
/// built on them, the boss-sized child, and the start of a boss (banner, speed, size, hit
/// points).
#include "audio/control_audio.h"
#include "battle/units/object_zombie.h"
#include "shell/control_data.h"
#include "shell/safe_math.h"

bool ObjectZombie::isKnownCode(int code) {
  return (code >= 0 && code < ControlData::NUM_ZOMBIE) || (code >= 20 && code <= 34);
}

int ObjectZombie::baseKindOfCode(int code) {
  if (!isKnownCode(code)) return -1;
  if (code < 16) return code;
  if (code == 21) return 11;
  return code - 20;
}

int ObjectZombie::bossBloodOfCode(int code) {
  switch (code) {
    case 27:
    case 28:
      return 14000;
    case 29:
      return 25000;
    case 30:
      return 26000;
    case 21:
      return 15000;
    case 32:
      return 40000;
    case 33:
    case 34:
      return 200000;
    default:
      return 50000;
  }
}

void ObjectZombie::startBoss(int code) {
  // The boss's own transformations (the child of a boss mother, the bomb thrower risen
  // again) come in silently.
  if (code != 21 && code != 34) {
    ControlAudio::runSoundCallBoss();
    units::showBossBanner(nodeParent);
  }
  // The heavy bosses keep their own pace; the others walk three times slower and strike
  // three times faster than their base kind.
  if (kindZombie != 13 && kindZombie != 14) {
    timeMove = 3 * timeMove;
    timeAttack = timeAttack / 3;
  }
  if (code != 32 && code != 33 && code != 34) {
    if (skeletonZombie) skeletonZombie->setScale(2.0f);
    if (code == 23 || code == 26) {
      varBlood = varBloodMax = safe::satMul(varBlood, code == 23 ? 11 : 12);
      return;
    }
  }
  // Codes 30 and 33 have already raised their special flag at the start.
  varBlood = varBloodMax = bossBloodOfCode(code);
}
