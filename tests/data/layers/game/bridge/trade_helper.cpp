// Broken: the bridge includes the battle.
#include "battle/scene_play.h"
