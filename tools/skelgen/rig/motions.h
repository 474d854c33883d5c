/// @file motions.h Motions shared by the two-legged cast: the walk cycle (a stride per move
/// period, so feet roughly keep pace with the ground), and the fall-and-fade death.
#pragma once

#include <utility>
#include <vector>

#include "core/anim.h"
#include "rig/humanoid.h"

namespace skelgen {

struct Gait {
  double period = 1.0;  // seconds per stride (both feet)
  double legSwing = 24, knee = 30, armSwing = 18, bob = 1.6;
  double torsoSway = 2, headNod = 3;
  double drag = 1.0;  // below 1 the back leg swings less: a limp
  bool armsSwing = true;
  bool foreSwing = true;  // forearms follow the swing a little
};

void walkCycle(AnimBuilder& a, const Gait& g);

struct Fall {
  double fallEnd = 0.55;  // body on the ground
  double fadeStart = 0.9, fadeEnd = 1.4;
  double angle = 86;  // root turn; positive falls backwards for a right-facer
  double lift = 5;    // root raise so the lying body rests on the ground
  double slide = 0;   // root x shift over the fall
};

/// Knees buckle, the body tips over with a small bounce, arms fling, then everything fades.
void fallDown(AnimBuilder& a, const Fall& f);

/// The beats of one attack of d seconds: the wind-up at d * wind, the blow at d * blow. Every
/// track starts and ends at rest, so the attack loops back into the stand.
struct Beats {
  double d, wind, blow;

  /// A bone that winds up to one angle and strikes through to another.
  std::vector<std::pair<double, double>> swing(double windAngle, double blowAngle) const;
  /// A bone that only moves with the blow.
  std::vector<std::pair<double, double>> atBlow(double angle) const;
  /// The same two for a shift.
  std::vector<XY> shift(double windX, double windY, double blowX, double blowY) const;
  std::vector<XY> shiftAtBlow(double x, double y) const;
};

}  // namespace skelgen
