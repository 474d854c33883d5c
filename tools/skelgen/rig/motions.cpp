/// @file motions.cpp Shared motions.
#include "rig/motions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skelgen {

namespace {
// Fills animation tracks for the bones of the two-legged rig. The walk samples sine curves that
// share one phase, so limbs, hip and head stay in step, and it ends where it began. The fall is a
// list of fixed keys scaled by its end time, followed by a fade. The Beats helpers return key
// lists that start and end at zero.
constexpr double kTau = 2 * std::numbers::pi;
}

void walkCycle(AnimBuilder& a, const Gait& g) {
  const double T = g.period;
  const int n = 8;
  auto phase = [T](double t) { return kTau * t / T; };
  a.sample("leg_f", Channel::Rotate, 0, T, n, [&](double t) {
    return std::pair{g.legSwing * std::sin(phase(t)), 0.0};
  });
  a.sample("leg_b", Channel::Rotate, 0, T, n, [&](double t) {
    // The opposite sign puts this leg half a stride behind the front one.
    return std::pair{-g.legSwing * g.drag * std::sin(phase(t)), 0.0};
  });
  a.sample("shin_f", Channel::Rotate, 0, T, n, [&](double t) {
    // The cosine is positive while the leg swings forward, so the knee bends only then and stays
    // straight while the leg goes back.
    return std::pair{-g.knee * std::max(0.0, std::cos(phase(t))), 0.0};
  });
  a.sample("shin_b", Channel::Rotate, 0, T, n, [&](double t) {
    return std::pair{-g.knee * g.drag * std::max(0.0, -std::cos(phase(t))), 0.0};
  });
  a.sample("hip", Channel::Translate, 0, T, n, [&](double t) {
    // Two bobs per stride: highest as the legs pass, lowest when they are spread widest.
    return std::pair{0.0, g.bob * std::cos(2 * phase(t))};
  });
  a.sample("torso", Channel::Rotate, 0, T, n, [&](double t) {
    return std::pair{g.torsoSway * std::sin(2 * phase(t)), 0.0};
  });
  a.sample("head", Channel::Rotate, 0, T, n, [&](double t) {
    return std::pair{g.headNod * std::sin(2 * phase(t) + 1.2), 0.0};
  });
  if (g.armsSwing) {
    a.sample("arm_f", Channel::Rotate, 0, T, n, [&](double t) {
      return std::pair{-g.armSwing * std::sin(phase(t)), 0.0};
    });
    a.sample("arm_b", Channel::Rotate, 0, T, n, [&](double t) {
      return std::pair{g.armSwing * std::sin(phase(t)), 0.0};
    });
    if (g.foreSwing) {
      a.sample("fore_f", Channel::Rotate, 0, T, n, [&](double t) {
        // Stays between 0 and 0.6 * armSwing, 10.8 degrees for a swing of 18, so the elbow never
        // bends backwards.
        return std::pair{g.armSwing * 0.6 * (0.5 - 0.5 * std::sin(phase(t))), 0.0};
      });
      a.sample("fore_b", Channel::Rotate, 0, T, n, [&](double t) {
        return std::pair{g.armSwing * 0.6 * (0.5 + 0.5 * std::sin(phase(t))), 0.0};
      });
    }
  }
}

void fallDown(AnimBuilder& a, const Fall& f) {
  const double e = f.fallEnd;
  // With the defaults the body leans to -4 at 0.14 s, reaches 86 at 0.55 s, rebounds to 81 and
  // settles at 0.71 s.
  a.rotate("body", {{0, 0},
                    {e * 0.25, -4},
                    {e * 0.65, f.angle * 0.55},
                    {e, f.angle},
                    {e + 0.08, f.angle - 5},
                    {e + 0.16, f.angle}});
  a.translate("body", {{0, 0, 0}, {e * 0.25, 0, -1}, {e, f.slide, f.lift}});
  a.translate("hip", {{0, 0, 0}, {e * 0.25, 0, -5}, {e, 0, -3}});
  a.rotate("leg_f", {{0, 0}, {e * 0.25, 25}, {e, 10}});
  a.rotate("shin_f", {{0, 0}, {e * 0.25, -45}, {e, -20}});
  a.rotate("leg_b", {{0, 0}, {e * 0.25, 15}, {e, -10}});
  a.rotate("shin_b", {{0, 0}, {e * 0.25, -35}, {e, -10}});
  a.rotate("torso", {{0, 0}, {e * 0.25, 12}, {e, -6}});
  a.rotate("head", {{0, 0}, {e * 0.4, -15}, {e, 12}, {e + 0.1, 4}});
  a.rotate("arm_f", {{0, 0}, {e * 0.5, 60}, {e, 110}, {e + 0.12, 95}});
  a.rotate("arm_b", {{0, 0}, {e * 0.5, 40}, {e, 80}});
  a.fadeAll(f.fadeStart, f.fadeEnd, 1, 0);
}

// Needs 0 < wind < blow < 1 for rising key times: d = 2, wind = 0.25 and blow = 0.5 give keys at
// 0, 0.5, 1 and 2 s.
std::vector<std::pair<double, double>> Beats::swing(double windAngle, double blowAngle) const {
  return {{0, 0}, {d * wind, windAngle}, {d * blow, blowAngle}, {d, 0}};
}

std::vector<std::pair<double, double>> Beats::atBlow(double angle) const {
  return {{0, 0}, {d * blow, angle}, {d, 0}};
}

std::vector<XY> Beats::shift(double windX, double windY, double blowX, double blowY) const {
  return {{0, 0, 0}, {d * wind, windX, windY}, {d * blow, blowX, blowY}, {d, 0, 0}};
}

std::vector<XY> Beats::shiftAtBlow(double x, double y) const {
  return {{0, 0, 0}, {d * blow, x, y}, {d, 0, 0}};
}

}  // namespace skelgen
