/// @file effects_weapons.cpp Shots, blades, blunt hits and explosions: noise for the crack and
/// the debris, falling sines for the body, metal rings for steel.
#include "effects.h"
#include "mixing.h"
#include "reverb.h"
#include "sound_parts.h"

namespace soundgen {
namespace {

ReverbParams smallRoom() {
  return {0.7f, 0.45f, 0.7f};
}
ReverbParams openField() {
  return {0.85f, 0.55f, 1.2f};
}

// Explosion core shared by the bomb and the castle blast; `size` 1 is the bomb.
Samples blast(double size, std::uint32_t seed) {
  Samples out = noiseBurst({0.5 * size, 0.003, 0.12 * size, 5000.0, 180.0, 0.7, Band::Low, seed});
  mixInto(out, thump({0.6 * size, 110.0, 32.0, 0.05 * size, 0.18 * size}), 0, 1.4f);
  // Rumble: dark noise that swells a little after the crack.
  mixInto(out, noiseBurst({0.7 * size, 0.05, 0.25 * size, 400.0, 120.0, 0.9, Band::Low, seed + 1}),
          toSamples(0.02), 1.6f);
  return out;
}

}  // namespace

Samples effectGunshot() {
  Samples out = noiseBurst({0.12, 0.0008, 0.025, 7000.0, 1800.0, 0.8, Band::Low, 21});
  mixInto(out, thump({0.15, 260.0, 70.0, 0.01, 0.035}), 0, 0.9f);
  mixInto(out, noiseBurst({0.05, 0.0003, 0.006, 9000.0, 9000.0, 0.7, Band::High, 22}), 0, 0.6f);
  return withReverb(out, smallRoom(), 0.25f, 0.2);
}

Samples effectBlade() {
  // The swish sweeps up and comes back down, then the edge rings briefly.
  Samples out = noiseBurst({0.22, 0.07, 0.05, 900.0, 5000.0, 2.0, Band::Mid, 31});
  mixInto(out, ring(2300.0, {1.0, 1.48, 2.13, 2.71}, 0.12, 0.3), toSamples(0.08), 0.35f);
  return withReverb(out, smallRoom(), 0.15f, 0.15);
}

Samples effectMaceThud() {
  Samples out = thump({0.3, 140.0, 48.0, 0.03, 0.08});
  mixInto(out, noiseBurst({0.12, 0.001, 0.03, 1200.0, 300.0, 0.8, Band::Low, 41}), 0, 0.8f);
  mixInto(out, ring(420.0, {1.0, 1.6, 2.4}, 0.06, 0.15), 0, 0.2f);
  return withReverb(out, smallRoom(), 0.15f, 0.15);
}

Samples effectBomb() {
  return withReverb(blast(1.0, 51), openField(), 0.3f, 0.3);
}

Samples effectGeneralStrike() {
  Samples out = ring(520.0, {1.0, 1.37, 2.05, 2.76, 3.41}, 0.25, 0.55);
  mixInto(out, thump({0.4, 120.0, 40.0, 0.04, 0.12}), 0, 1.2f);
  mixInto(out, noiseBurst({0.1, 0.0008, 0.02, 6000.0, 2000.0, 0.8, Band::Low, 61}), 0, 0.7f);
  return withReverb(out, smallRoom(), 0.25f, 0.25);
}

Samples effectBigExplosion() {
  Samples out = blast(2.0, 71);
  // Debris: a few late crackles scattered over the tail.
  const double crackles[] = {0.18, 0.31, 0.47, 0.6};
  std::uint32_t seed = 72;
  for (double at : crackles) {
    mixInto(out, noiseBurst({0.06, 0.001, 0.012, 4000.0, 1500.0, 0.8, Band::Mid, seed++}),
            toSamples(at), 0.5f);
  }
  return withReverb(out, openField(), 0.35f, 0.2);
}

}  // namespace soundgen
