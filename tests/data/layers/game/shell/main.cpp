// The entry point may put the game on a back end.
#include "headless/headless_main.h"
