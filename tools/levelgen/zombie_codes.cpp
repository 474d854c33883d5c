/// @file zombie_codes.cpp
#include "zombie_codes.h"

#include <cstddef>

#include "shell/control_data.h"
#include "shell/unit_kinds.h"

namespace levelgen {
namespace {

/// The burrower's first hit, which sends it under ground, is counted on top of the life it has
/// left (an ordinary soldier's hit).
constexpr int kBurrowerFirstHit = 50;

int blood(int kind) {
  return ControlData::arrZombieBlood[static_cast<std::size_t>(kind)];
}

int baseHitPoints(int kind) {
  if (kinds::zombieHas(kind, kinds::kBurrower)) return kinds::kBurrowerLife + kBurrowerFirstHit;
  if (kinds::zombieHas(kind, kinds::kMother)) return blood(kind) + 2 * blood(kinds::kChildCode);
  return blood(kind);
}

int bossHitPoints(int code) {
  const int base = kinds::baseKindOfCode(code);
  // Any hit sets a bomber off, boss or not.
  if (kinds::zombieHas(base, kinds::kBomber)) return blood(base);
  if (const int multiple = kinds::bossBloodMultiple(code)) return blood(base) * multiple;
  int hp = kinds::bossBloodOfCode(code);
  // The boss mother leaves two boss-sized children; the rising thrower rises as the heavy boss.
  if (code == kinds::kBossMotherCode) hp += 2 * kinds::bossBloodOfCode(kinds::kBossChildCode);
  if (code == kinds::kRisingThrowerCode) hp += kinds::bossBloodOfCode(kinds::kLastBossCode);
  return hp;
}

}  // namespace

int effectiveHitPoints(int code, bool bornAsBoss) {
  if (bornAsBoss && kinds::isScriptBossCode(code)) return bossHitPoints(code);
  const int base = kinds::baseKindOfCode(code);
  return base < 0 ? 0 : baseHitPoints(base);
}

long recordHitPoints(int code, int count) {
  if (count <= 0) return 0;
  // After its boss a rising-thrower record births nothing: the game turns the code into the
  // empty one.
  const long rest = code == kinds::kRisingThrowerCode ? 0 : effectiveHitPoints(code, false);
  return effectiveHitPoints(code, true) + rest * (count - 1);
}

}  // namespace levelgen
