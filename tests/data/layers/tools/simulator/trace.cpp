// Broken: a tool includes a scene.
#include "scenes/map/scene_maps.h"
