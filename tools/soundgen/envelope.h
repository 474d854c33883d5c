/// @file envelope.h Amplitude envelopes.
#pragma once

namespace soundgen {

/// Attack, decay and release in seconds; sustain is a level 0..1.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;
};

/// Gain at t seconds after the note starts, for a note held `held` seconds. Linear attack,
/// exponential-looking decay and release (quadratic curves, cheap and smooth).
float adsrAt(const Adsr& env, double t, double held);

/// Full length of a note held `held` seconds, release included.
inline double adsrLength(const Adsr& env, double held) {
  return held + env.release;
}

/// exp(-t / tau) with a short linear attack so a percussive sound never starts with a click.
float strikeAt(double t, double tau, double attack = 0.002);

}  // namespace soundgen
