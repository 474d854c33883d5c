/// @file game_statics.h Puts every piece of shared game state back to its start-of-process
/// value, as if the program had just been started (tests run many games in one process).
#pragma once

void resetGameStatics();
