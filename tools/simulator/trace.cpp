/// @file trace.cpp Writing the step trace.
#include "simulator/trace.h"

#include "battle/scene_play.h"
#include "battle/units/object_castle.h"
#include "battle/units/object_robot.h"
#include "battle/units/object_zombie.h"
#include "shell/control_data.h"

namespace sim {
namespace {

void field(std::string& out, const char* name, long long value) {
  out += ",\"";
  out += name;
  out += "\":";
  out += std::to_string(value);
}

template <class Unit>
void unit(std::string& out, char side, std::size_t slot, const Unit& u, int kind) {
  if (out.back() != '[') out += ',';
  out += "[\"";
  out += side;
  out += "\",";
  out += std::to_string(slot) + ',' + std::to_string(kind) + ',' + std::to_string(u.varStatus) +
         ',' + std::to_string(static_cast<int>(u.posMatrix.x)) + ',' +
         std::to_string(static_cast<int>(u.posMatrix.y)) + ',' + std::to_string(u.varBlood) + ']';
}

int blood(const ObjectCastle* castle) {
  return castle ? castle->varBlood : 0;
}

}  // namespace

std::string traceLine(const ScenePlay& play, std::int64_t step) {
  std::string out = "{\"step\":" + std::to_string(step);
  field(out, "varEnergy", play.varEnergy);
  field(out, "varMoneyGame", ControlData::varMoneyGame);
  field(out, "castleRobot", blood(play.castleRobot));
  field(out, "castleZombie", blood(play.castleZombie));
  out += ",\"isWaveFirst\":";
  out += play.isWaveFirst ? "true" : "false";
  field(out, "indexWaveFirst", play.indexWaveFirst);
  field(out, "indexWaveLoop", play.indexWaveLoop);
  field(out, "varWaveSecond", play.varWaveSecond);
  field(out, "kindBornZombie", play.kindBornZombie);
  field(out, "countBornZombie", play.countBornZombie);
  out += ",\"units\":[";
  for (std::size_t i = 0; i < play.arrRobot.size(); ++i) {
    const ObjectRobot* r = play.arrRobot[i];
    if (r && r->isExits()) unit(out, 'R', i, *r, r->kindRobot);
  }
  for (std::size_t i = 0; i < play.arrZombie.size(); ++i) {
    const ObjectZombie* z = play.arrZombie[i];
    if (z && z->isExits()) unit(out, 'Z', i, *z, z->kindZombie);
  }
  out += "]}";
  return out;
}

}  // namespace sim
