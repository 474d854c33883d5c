/// @file trace.h The step trace: one JSON object a line, written after every simulation step.
///   {"step":N,"varEnergy":E,"varMoneyGame":C,"castleRobot":HP,"castleZombie":HP,
///    "isWaveFirst":B,"indexWaveFirst":I,"indexWaveLoop":J,"varWaveSecond":S,
///    "kindBornZombie":K,"countBornZombie":M,
///    "units":[[SIDE,SLOT,KIND,STATUS,COL,ROW,HP],...]}
/// units lists every existing unit (varStatus other than 4), soldiers first, each side in slot
/// order: SIDE "R" (soldier, KIND 0..5) or "Z" (zombie, KIND its base kind 0..14), STATUS the
/// unit's varStatus, COL and ROW its cell (truncated), HP its hit points.
#pragma once

#include <cstdint>
#include <string>

#include "battle/battle_face.h"

namespace sim {

/// The line of one step, without the line end.
std::string traceLine(const battle::BattleSnapshot& battle, std::int64_t step);

}  // namespace sim
