// Broken: a scene includes a back end.
#include "headless/headless_main.h"
