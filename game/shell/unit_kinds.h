/// @file unit_kinds.h What each unit kind is: one row per zombie kind and per soldier kind with
/// its name and the behaviours it has of its own, what a wave script's kind code stands for,
/// and the names of the units' states. The kinds' numbers (reach, timings, damage, hit points)
/// are the ControlData arrays beside this table. Header-only and free of the engine, so the
/// generators read the same table as the battle.
#pragma once

#include <array>

namespace kinds {

/// The behaviours a zombie kind may have beyond walking up and hitting one target.
enum ZombieTrait : unsigned {
  kFlyer = 1u << 0,       // in the air: only Gunners and the base's gun reach it
  kHovering = 1u << 1,    // never changes row, takes no bombs or healing, cannot be healed
  kFliesOn = 1u << 2,     // cannot be hit while its animation is "move"
  kBurrower = 1u << 3,    // its first hit sends it under ground; it surfaces before a soldier
  kBomber = 1u << 4,      // any hit sets it off; its attack is a blast that ends it
  kAreaAttack = 1u << 5,  // its hit falls on an area of soldiers
  kShakes = 1u << 6,      // its hit shakes the screen
  kHealer = 1u << 7,      // its attack heals the zombies around it
  kMother = 1u << 8,      // dies into two children
  kSurfacer = 1u << 9,    // born rising out of the ground
  kThrower = 1u << 10,    // throws a bomb onto the soldier it has found
  kHeavy = 1u << 11,      // its blow lands two cells behind it
  kBossBase = 1u << 12,   // a boss in its own right: as a boss it keeps its own pace; its death
                          // bounces the battle
};

struct ZombieKind {
  const char* name;
  unsigned traits;
  /// Seconds from the start of an attack to its hit when the hit lands on a timed action
  /// rather than at the end of the attack; 0: at the end.
  float hitDelay;
  constexpr bool has(ZombieTrait t) const { return (traits & t) != 0; }
  constexpr bool hitsLater() const { return hitDelay > 0; }
};

inline constexpr int kZombieKinds = 15;

// clang-format off
inline constexpr std::array<ZombieKind, kZombieKinds> kZombie{{
    {"shambler",   0,                                        0},
    {"digger",     kBurrower,                                0},
    {"powder runner", kBomber | kAreaAttack | kShakes,       0},
    {"gravedigger", kAreaAttack,                             0},
    {"reacher",    0,                                        0},
    {"bat",        kFlyer | kHovering | kAreaAttack,         0},
    {"spitter",    0,                                        0},
    {"brute",      kAreaAttack,                              0},
    {"shield",     0,                                        0},
    {"doctor",     kHealer,                                  2.7f},
    {"mother",     kMother,                                  0},
    {"child",      kSurfacer,                                0},
    {"wraith",     kFlyer | kFliesOn,                        0},
    {"bomb giant", kThrower | kAreaAttack | kShakes | kBossBase, 0.6f},
    {"juggernaut", kHeavy | kAreaAttack | kShakes | kBossBase,   0.6f},
}};
// clang-format on

/// The row of a zombie base kind; a kind outside 0..14 has no behaviour of its own.
inline constexpr ZombieKind kPlainZombie{"", 0, 0};
constexpr const ZombieKind& zombieKind(int kind) {
  return kind >= 0 && kind < kZombieKinds ? kZombie[static_cast<std::size_t>(kind)] : kPlainZombie;
}
constexpr bool zombieHas(int kind, ZombieTrait t) {
  return zombieKind(kind).has(t);
}

/// The behaviours a soldier kind may have beyond walking up and hitting one ground target.
enum SoldierTrait : unsigned {
  kHitsAir = 1u << 0,   // looks for a flyer first, over every row offset of its reach
  kAllRows = 1u << 1,   // decides to attack over every row offset, hits within its width
  kSteers = 1u << 2,    // steers towards the foremost zombie's row
  kBlast = 1u << 3,     // its hit falls on an area of zombies and shakes the screen; it is
                        // the soldier's end, and any hit sets it off
  kHeals = 1u << 4,     // its attack heals the soldiers around it
  kForCoins = 1u << 5,  // bought with coins once charged, enters in row 3
};

struct SoldierKind {
  const char* name;
  unsigned traits;
  /// Seconds from the start of an attack to its hit when the hit lands on a timed action
  /// rather than at the end of the attack; 0: at the end.
  float hitDelay;
  constexpr bool has(SoldierTrait t) const { return (traits & t) != 0; }
  constexpr bool hitsLater() const { return hitDelay > 0; }
};

inline constexpr int kSoldierKinds = 6;
/// The soldier kinds of the five purchase buttons (the General is bought apart).
inline constexpr int kButtonKinds = 5;
inline constexpr int kGeneral = 5;

inline constexpr std::array<SoldierKind, kSoldierKinds> kSoldier{{
    {"Gunner", kHitsAir, 0},
    {"Blader", kSteers, 0},
    {"Tanker", kAllRows, 0},
    {"Bomber", kSteers | kBlast, 0},
    {"Healer", kHeals, 3.03f},
    {"General", kForCoins, 0},
}};

inline constexpr SoldierKind kPlainSoldier{"", 0, 0};
constexpr const SoldierKind& soldierKind(int kind) {
  return kind >= 0 && kind < kSoldierKinds ? kSoldier[static_cast<std::size_t>(kind)]
                                           : kPlainSoldier;
}
constexpr bool soldierHas(int kind, SoldierTrait t) {
  return soldierKind(kind).has(t);
}

// --- kind codes of the wave scripts -------------------------------------------------------
// 0..14 the ordinary kinds; 20 and 22..34 bosses built on base kind code - 20; 21 the
// boss-sized child (base kind 11) a boss mother dies into; 50 a record that births nothing.

inline constexpr int kFirstBossCode = 20;
inline constexpr int kLastBossCode = 34;
inline constexpr int kBossChildCode = 21;
/// The child an ordinary mother dies into (and the base kind of the boss-sized one).
inline constexpr int kChildCode = 11;
inline constexpr int kEmptyCode = 50;
/// The boss mother (its children are boss-sized) and the bomb thrower boss that rises again as
/// the heavy boss kLastBossCode: the two codes that raise a zombie's boss flag.
inline constexpr int kBossMotherCode = 30;
inline constexpr int kRisingThrowerCode = 33;
/// The boss with a body of its own ("zombie_14").
inline constexpr int kOwnBodyCode = 32;

/// Codes that start a zombie (kEmptyCode and unknown codes start nothing).
constexpr bool isKnownCode(int code) {
  return (code >= 0 && code < kZombieKinds) || (code >= kFirstBossCode && code <= kLastBossCode);
}

/// Codes started as a boss: standing in row 3, at boss size and hit points. The boss-sized
/// child is one, though no script names it (see isScriptBossCode).
constexpr bool isBossCode(int code) {
  return code >= kFirstBossCode && code <= kLastBossCode;
}

/// Codes a wave script may name: the ordinary kinds, the bosses but the boss-sized child, and
/// the empty code.
constexpr bool isScriptCode(int code) {
  return (isKnownCode(code) && code != kBossChildCode) || code == kEmptyCode;
}
/// The bosses a script may name.
constexpr bool isScriptBossCode(int code) {
  return isBossCode(code) && code != kBossChildCode;
}

/// Base kind (0..14) of a known code, or -1.
constexpr int baseKindOfCode(int code) {
  if (!isKnownCode(code)) return -1;
  if (code < kZombieKinds) return code;
  if (code == kBossChildCode) return kChildCode;
  return code - kFirstBossCode;
}

/// Codes of a flying base kind.
constexpr bool isFlyerCode(int code) {
  return zombieHas(baseKindOfCode(code), kFlyer);
}

/// A boss whose hit points are a multiple of its base kind's, or 0.
constexpr int bossBloodMultiple(int code) {
  return code == 23 ? 11 : code == 26 ? 12 : 0;
}

/// Hit points a boss code starts with when bossBloodMultiple is 0.
constexpr int bossBloodOfCode(int code) {
  switch (code) {
    case 27:
    case 28:
      return 14000;
    case 29:
      return 25000;
    case 30:
      return 26000;
    case 21:
      return 15000;
    case 32:
      return 40000;
    case 33:
    case 34:
      return 200000;
    default:
      return 50000;
  }
}

/// The burrower's start: hit points that only shield it until its first hit, which leaves
/// kBurrowerLife.
inline constexpr int kBurrowerShield = 10000;
inline constexpr int kBurrowerLife = 200;

// --- unit states ----------------------------------------------------------------------------
/// A soldier's or a zombie's varStatus. Soldiers use the first five.
enum UnitState : int {
  kAttacking = 0,
  kMoving = 1,
  kDying = 2,
  kReady = 3,
  kGone = 4,
  kSurfacing = 6,  // zombies: rising out of the ground
  kBurrowing = 7,  // zombies: sinking into it
};

}  // namespace kinds
