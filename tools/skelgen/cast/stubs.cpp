/*
 * Empty builders that satisfy the linker: calling one leaves the atlas exactly as it was.
 */
#include "cast/cast.h"
namespace skelgen {











void addStartBanners(AtlasDef&) {}
void addEndBanners(AtlasDef&) {}
void addHealAlly(AtlasDef&) {}
void addHealZombie(AtlasDef&) {}
void addUpgradeEffect(AtlasDef&) {}
void addCommander(AtlasDef&) {}
void addTutorialHand(AtlasDef&, const CastOptions&) {}
void addWorldMap(AtlasDef&) {}
}  // namespace skelgen
