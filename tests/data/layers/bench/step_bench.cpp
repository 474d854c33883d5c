// Broken: a benchmark includes the battle scene.
#include "battle/scene_play.h"
