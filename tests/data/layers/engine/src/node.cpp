// Broken: the engine includes the game.
#include "shell/control_data.h"
