/// @file zombie_codes.cpp
#include "zombie_codes.h"

namespace levelgen {
namespace {

// Base kinds 0..14. The burrower's 10000 only shields it until its first hit drops it to 200;
// a mother leaves two children of 1500.
constexpr int kBaseHitPoints[15] = {150,  250, 30,   450,  900,  100,  600, 900,
                                    1500, 900, 5000, 1500, 3000, 8000, 8000};

int bossHitPoints(int code) {
  switch (code) {
    case 22:
      return 30;  // a bomber: any hit sets off its blast
    case 23:
      return 450 * 11;
    case 26:
      return 600 * 12;
    case 27:
    case 28:
      return 14000;
    case 29:
      return 25000;
    case 30:
      return 26000 + 2 * 15000;  // leaves two boss-sized children
    case 32:
      return 40000;
    case 33:
      return 200000 + 200000;  // rises again as the heavy boss
    case 34:
      return 200000;
    default:
      return 50000;
  }
}

}  // namespace

bool isScriptCode(int code) {
  return (code >= 0 && code <= 14) || code == 20 || (code >= 22 && code <= 34) ||
         code == kEmptyCode;
}

bool isBossCode(int code) {
  return code == 20 || (code >= 22 && code <= 34);
}

bool isFlyerCode(int code) {
  const int base = baseKindOf(code);
  return base == 5 || base == 12;
}

int baseKindOf(int code) {
  if (code >= 0 && code <= 14) return code;
  if (code == kBossChildCode) return 11;
  if (code >= 20 && code <= 34) return code - 20;
  return -1;
}

int effectiveHitPoints(int code, bool bornAsBoss) {
  if (bornAsBoss && isBossCode(code)) return bossHitPoints(code);
  const int base = baseKindOf(code);
  return base < 0 ? 0 : kBaseHitPoints[base];
}

long recordHitPoints(int code, int count) {
  if (count <= 0) return 0;
  // After its boss a code-33 record births nothing: the game turns the code into the empty one.
  const long rest = code == 33 ? 0 : effectiveHitPoints(code, false);
  return effectiveHitPoints(code, true) + rest * (count - 1);
}

}  // namespace levelgen
