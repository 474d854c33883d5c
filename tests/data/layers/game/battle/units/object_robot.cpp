// Broken: a unit includes the battle scene.
#include "battle/scene_play.h"
