/// @file trace.cpp Writing the step trace.
#include "simulator/trace.h"

namespace sim {
namespace {

// Builds one JSON object for a single battle snapshot, without a line end, which the callers add.
// traceLine() writes the step first, because field() starts with a comma and needs a member before
// it, then the counters and finally an array of units. Names are inserted unescaped and must be
// plain.
void field(std::string& out, const char* name, long long value) {
  out += ",\"";
  out += name;
  out += "\":";
  out += std::to_string(value);
}

void unit(std::string& out, const battle::UnitView& u) {
  // A '[' at the end means the list was just opened. Each unit ends in ']', so the next one gets
  // its comma: [["a",1],["b",2]].
  if (out.back() != '[') out += ',';
  out += "[\"";
  out += u.side;
  out += "\",";
  out += std::to_string(u.slot) + ',' + std::to_string(u.kind) + ',' + std::to_string(u.state) +
         ',' + std::to_string(u.column) + ',' + std::to_string(u.row) + ',' +
         std::to_string(u.hitPoints) + ']';
}

}  // namespace

std::string traceLine(const battle::BattleSnapshot& battle, std::int64_t step) {
  std::string out = "{\"step\":" + std::to_string(step);
  field(out, "varEnergy", battle.energy);
  field(out, "varMoneyGame", battle.coins);
  field(out, "castleRobot", battle.castleBase);
  field(out, "castleZombie", battle.castleGate);
  out += ",\"isWaveFirst\":";
  out += battle.isWaveFirst ? "true" : "false";
  field(out, "indexWaveFirst", battle.indexWaveFirst);
  field(out, "indexWaveLoop", battle.indexWaveLoop);
  field(out, "varWaveSecond", battle.waveSecond);
  field(out, "kindBornZombie", battle.kindBornZombie);
  field(out, "countBornZombie", battle.countBornZombie);
  out += ",\"units\":[";
  for (const battle::UnitView& u : battle.units) unit(out, u);
  out += "]}";
  return out;
}

}  // namespace sim
