/// @file zombie_codes.h What one zombie of a kind code weighs when the waves are authored. The
/// codes themselves (which a script may name, the bosses, the flyers, the base kinds) are the
/// game's own table, shell/unit_kinds.h.
#pragma once

namespace levelgen {

/// Hit points the player has to chew through for one zombie of the code, counting what it
/// turns into (a mother's two children, the bomb thrower boss's heavy) and the burrower's real
/// life after its first hit. bornAsBoss is false for the later births of a boss record, which
/// are ordinary zombies of the base kind.
int effectiveHitPoints(int code, bool bornAsBoss);

/// Hit points of a whole record: the first zombie of a boss code is the boss.
long recordHitPoints(int code, int count);

}  // namespace levelgen
