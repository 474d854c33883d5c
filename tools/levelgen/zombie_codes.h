/// @file zombie_codes.h The kind codes a wave record may use and what each one brings onto
/// the field, as far as authoring the waves needs to know.
#pragma once

namespace levelgen {

constexpr int kEmptyCode = 50;      ///< a record that births nothing
constexpr int kBossChildCode = 21;  ///< born only from a dying boss mother, never from a script

/// 0..14 ordinary kinds, 20 and 22..34 bosses, 50 empty.
bool isScriptCode(int code);
bool isBossCode(int code);
/// Kinds 5 and 12 fly: only Gunners and the base's gun can hit them.
bool isFlyerCode(int code);

/// The base kind (0..14) a code is built on; -1 for the empty code and unknown codes.
int baseKindOf(int code);

/// Hit points the player has to chew through for one zombie of the code, counting what it
/// turns into (a mother's two children, the bomb thrower boss's heavy) and the burrower's real
/// life after its first hit. bornAsBoss is false for the later births of a boss record, which
/// are ordinary zombies of the base kind.
int effectiveHitPoints(int code, bool bornAsBoss);

/// Hit points of a whole record: the first zombie of a boss code is the boss.
long recordHitPoints(int code, int count);

}  // namespace levelgen
