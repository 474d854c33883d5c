#include "cast/cast.h"
namespace skelgen {

void addGeneral(AtlasDef&) {}





void addBuildings(AtlasDef&) {}
void addTurret(AtlasDef&) {}
void addGate(AtlasDef&) {}
void addSkull(AtlasDef&) {}
void addStartBanners(AtlasDef&) {}
void addEndBanners(AtlasDef&) {}
void addHealAlly(AtlasDef&) {}
void addHealZombie(AtlasDef&) {}
void addUpgradeEffect(AtlasDef&) {}
void addCommander(AtlasDef&) {}
void addTutorialHand(AtlasDef&, const CastOptions&) {}
void addWorldMap(AtlasDef&) {}
}  // namespace skelgen
