/// @file cast.h Every family of skeletons, each adding its skeletons and their pictures to the
/// atlas they share.
#pragma once

#include "core/model.h"

namespace skelgen {

/// Screen facts the tutorial hand needs that come from data rather than fixed layout.
struct CastOptions {
  double level1X = 180, level1Y = 300;  // centre of the first level icon on the world map
};

void addSoldiers(AtlasDef& atlas);      // soldier_01 .. soldier_05
void addGeneral(AtlasDef& atlas);       // general
void addWalkers(AtlasDef& atlas);       // zombie, zombie_02 .. zombie_05 (kinds 0 - 4)
void addOddities(AtlasDef& atlas);      // zombie_06 .. zombie_10 (kinds 5 - 9)
void addBrood(AtlasDef& atlas);         // zombie_11, zombie_12 (mother and child)
void addWraith(AtlasDef& atlas);        // zombie_13
void addWraithLord(AtlasDef& atlas);    // zombie_14, the boss variant
void addGiants(AtlasDef& atlas);        // zombie_15, zombie_16, zombie_15_bomb
void addBuildings(AtlasDef& atlas);     // main_building, enegy_building, command_building
void addTurret(AtlasDef& atlas);        // turret
void addGate(AtlasDef& atlas);          // gate
void addSkull(AtlasDef& atlas);         // skull
void addStartBanners(AtlasDef& atlas);  // ui_start_game
void addEndBanners(AtlasDef& atlas);    // ui_end_game
void addHealAlly(AtlasDef& atlas);      // effect_heal_ally
void addHealZombie(AtlasDef& atlas);    // effect_heal_zombie
void addUpgradeEffect(AtlasDef& atlas);
void addCommander(AtlasDef& atlas);
void addTutorialHand(AtlasDef& atlas, const CastOptions& opt);
void addWorldMap(AtlasDef& atlas);

}  // namespace skelgen
