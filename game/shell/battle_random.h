/// @file battle_random.h The battle's random numbers: one process-wide generator, seeded once
/// before a battle scene is created (by the simulator, the recorder or a replay) and drawn by the
/// battle's random choices. Its sequence is the same on every back end and C library, so a seed
/// gives the same battle everywhere.
#pragma once

#include <cstdint>

/// Starts the battle's sequence of this seed (the battle's srand).
void seedBattleRandom(std::uint32_t seed);
/// The next number of the battle's sequence, 0 to 2147483647 (the battle's rand()).
int battleRandom();
