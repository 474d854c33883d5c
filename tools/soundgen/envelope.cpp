/// @file envelope.cpp
#include "envelope.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// 1 -> 0 over x in [0, 1] with a fast start and a soft landing.
double falling(double x) {
  // Without the clamp the square would rise again past the end: 1.5 would give 0.25 rather than 0.
  x = std::clamp(x, 0.0, 1.0);
  return (1.0 - x) * (1.0 - x);
}

double heldLevel(const Adsr& env, double t) {
  if (t < env.attack) return env.attack > 0.0 ? t / env.attack : 1.0;
  const double d = t - env.attack;
  if (d < env.decay) return env.sustain + (1.0 - env.sustain) * falling(d / env.decay);
  return env.sustain;
}

}  // namespace

float adsrAt(const Adsr& env, double t, double held) {
  if (t < 0.0) return 0.0f;
  if (t < held) return static_cast<float>(heldLevel(env, t));
  const double r = t - held;
  // A release of zero returns here, before the division below.
  if (r >= env.release) return 0.0f;
  // The release starts from the level reached at `held`, so a note let go mid-attack does not
  // jump. With a 0.005 s attack and a 0.002 s hold it falls from 0.4.
  return static_cast<float>(heldLevel(env, held) * falling(r / env.release));
}

float strikeAt(double t, double tau, double attack) {
  if (t < 0.0) return 0.0f;
  const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
  return static_cast<float>(rise * std::exp(-t / tau));
}

}  // namespace soundgen
