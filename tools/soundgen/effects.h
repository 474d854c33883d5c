/// @file effects.h Recipes of the sound effects. Each returns the raw mono mix; levelling and
/// trimming are applied by the catalogue so every effect ends up at the same loudness.
#pragma once

#include "pcm.h"

namespace soundgen {

// Menus and announcements (effects_ui.cpp).
Samples effectButton();
Samples effectUpgrade();
Samples effectCallSoldier();
Samples effectCallBoss();
Samples effectCommanderAppears();
Samples effectMissionComplete();
Samples effectMissionFailed();

// Soldiers' weapons and explosions (effects_weapons.cpp).
Samples effectGunshot();
Samples effectBlade();
Samples effectMaceThud();
Samples effectBomb();
Samples effectGeneralStrike();
Samples effectBigExplosion();

// Zombie attacks and boss deaths (effects_zombies.cpp).
Samples effectZombieGroan();
Samples effectBurrowerClaw();
Samples effectScreech();
Samples effectSpit();
Samples effectWail();
Samples effectWraith();
Samples effectThrowerGrunt();
Samples effectHammerRoar();
Samples effectZombieHit();
Samples effectThrowerDeath();
Samples effectHeavyDeath();

}  // namespace soundgen
