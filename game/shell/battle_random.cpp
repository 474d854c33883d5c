/// @file battle_random.cpp The battle's one generator.
#include "shell/battle_random.h"

#include "eng/random.h"

namespace {

eng::Random& generator() {
  static eng::Random random;
  return random;
}

}  // namespace

void seedBattleRandom(std::uint32_t seed) {
  generator().seed(seed);
}

int battleRandom() {
  return generator().next();
}
