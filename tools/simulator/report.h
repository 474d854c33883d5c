/// @file report.h A battle's result as text for people and as JSON for scripts.
#pragma once

#include <string>

#include "simulator/battle_result.h"
#include "simulator/battle_session.h"

namespace sim {

std::string textReport(const BattleSetup& setup, const BattleResult& result);
/// One JSON object (no line end).
std::string jsonReport(const BattleSetup& setup, const BattleResult& result);

}  // namespace sim
