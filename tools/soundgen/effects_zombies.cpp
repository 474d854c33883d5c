/// @file effects_zombies.cpp The zombies' voices: groans, growls, screeches and roars shaped by
/// formants, with hits, spits and slams for the kinds that throw or smash.
#include "effects.h"
#include "mixing.h"
#include "reverb.h"
#include "sound_parts.h"
#include "voice.h"

namespace soundgen {
namespace {

ReverbParams hollow() {
  return {0.75f, 0.5f, 0.8f};
}

VoiceSpec throat(double held, double pitchStart, double pitchEnd, Vowel from, Vowel to,
                 std::uint32_t seed) {
  VoiceSpec v;
  v.held = held;
  v.pitchStart = pitchStart;
  v.pitchEnd = pitchEnd;
  v.vowelStart = from;
  v.vowelEnd = to;
  v.seed = seed;
  return v;
}

// A deep boss roar: slow growl, heavy rattle, long release.
Samples roar(double held, double pitchStart, double pitchEnd, std::uint32_t seed) {
  VoiceSpec v = throat(held, pitchStart, pitchEnd, vowels::kAh, vowels::kOo, seed);
  v.env = {0.06, 0.2, 0.85, 0.35};
  v.roughness = 0.8;
  v.growlHz = 22.0;
  v.breath = 0.35;
  return voice(v);
}

// A roar that ends in a heavy body hitting the ground `at` seconds in (`weight` scales the
// impact); the hammer heavy's strike and its fall share it.
Samples roarAndSlam(double held, double pitchStart, double pitchEnd, double at, float weight,
                    std::uint32_t seed) {
  Samples out = roar(held, pitchStart, pitchEnd, seed);
  const std::size_t slam = toSamples(at);
  mixInto(out, thump({0.45, 95.0, 29.0, 0.045, 0.17}), slam, 1.6f * weight);
  mixInto(out, noiseBurst({0.35, 0.002, 0.09, 2200.0, 180.0, 0.8, Band::Low, seed + 1}), slam,
          1.1f * weight);
  return out;
}

}  // namespace

Samples effectZombieGroan() {
  VoiceSpec v = throat(0.45, 98.0, 74.0, vowels::kUh, vowels::kOo, 101);
  return withReverb(voice(v), hollow(), 0.15f, 0.15);
}

Samples effectBurrowerClaw() {
  VoiceSpec v = throat(0.25, 135.0, 105.0, vowels::kAh, vowels::kUh, 111);
  v.roughness = 0.85;
  Samples out = voice(v);
  std::uint32_t seed = 112;
  for (double at : {0.05, 0.17, 0.29}) {
    mixInto(out, noiseBurst({0.07, 0.004, 0.02, 3000.0, 6500.0, 3.0, Band::Mid, seed++}),
            toSamples(at), 0.9f);
  }
  return withReverb(out, hollow(), 0.12f, 0.12);
}

Samples effectScreech() {
  VoiceSpec v = throat(0.25, 320.0, 430.0, vowels::kEe, vowels::kAe, 121);
  v.breath = 0.55;
  v.roughness = 0.35;
  v.growlHz = 45.0;
  v.env = {0.02, 0.08, 0.8, 0.15};
  Samples out = voice(v);
  mixInto(out, noiseBurst({0.3, 0.03, 0.1, 6000.0, 3500.0, 1.5, Band::High, 122}), 0, 0.25f);
  return withReverb(out, hollow(), 0.12f, 0.12);
}

Samples effectSpit() {
  VoiceSpec v = throat(0.16, 160.0, 130.0, vowels::kOh, vowels::kUh, 131);
  v.roughness = 0.95;
  v.growlHz = 38.0;
  v.env = {0.02, 0.05, 0.8, 0.06};
  Samples out = voice(v);
  mixInto(out, noiseBurst({0.16, 0.002, 0.05, 2200.0, 500.0, 2.5, Band::Mid, 132}), toSamples(0.24),
          1.4f);
  mixInto(out, thump({0.12, 220.0, 90.0, 0.02, 0.03}), toSamples(0.24), 0.5f);
  return withReverb(out, hollow(), 0.12f, 0.12);
}

Samples effectWail() {
  VoiceSpec v = throat(0.42, 210.0, 320.0, vowels::kAh, vowels::kEe, 141);
  v.roughness = 0.3;
  v.jitter = 1.2;
  v.env = {0.05, 0.1, 0.85, 0.2};
  return withReverb(voice(v), hollow(), 0.2f, 0.15);
}

Samples effectWraith() {
  // Two breathy voices drifting against each other inside a whoosh, in a big cold room.
  Samples out;
  std::uint32_t seed = 151;
  for (double pitch : {180.0, 268.0}) {
    VoiceSpec v = throat(0.45, pitch, pitch * 0.85, vowels::kOo, vowels::kOh, seed++);
    v.breath = 0.6;
    v.roughness = 0.1;
    v.jitter = 1.5;
    v.env = {0.15, 0.2, 0.8, 0.2};
    mixInto(out, voice(v), 0, 0.7f);
  }
  mixInto(out, noiseBurst({0.6, 0.2, 0.2, 500.0, 2500.0, 1.2, Band::Mid, 153}), 0, 0.5f);
  return withReverb(out, {0.88f, 0.3f, 1.1f}, 0.35f, 0.2);
}

Samples effectThrowerGrunt() {
  VoiceSpec v = throat(0.22, 72.0, 56.0, vowels::kUh, vowels::kAh, 161);
  v.roughness = 0.75;
  v.env = {0.02, 0.1, 0.8, 0.1};
  Samples out = voice(v);
  mixInto(out, noiseBurst({0.45, 0.2, 0.12, 300.0, 2200.0, 1.5, Band::Mid, 162}), toSamples(0.2),
          0.8f);
  return withReverb(out, hollow(), 0.15f, 0.15);
}

Samples effectHammerRoar() {
  return withReverb(roarAndSlam(0.4, 66.0, 50.0, 0.52, 1.0f, 171), hollow(), 0.2f, 0.15);
}

Samples effectZombieHit() {
  Samples out = noiseBurst({0.08, 0.0008, 0.02, 2500.0, 700.0, 1.2, Band::Mid, 181});
  mixInto(out, thump({0.16, 190.0, 70.0, 0.015, 0.05}), 0, 1.0f);
  VoiceSpec v = throat(0.1, 115.0, 95.0, vowels::kUh, vowels::kUh, 182);
  v.env = {0.01, 0.05, 0.7, 0.1};
  mixInto(out, voice(v), toSamples(0.03), 0.8f);
  return withReverb(out, hollow(), 0.12f, 0.12);
}

Samples effectThrowerDeath() {
  Samples out = roar(0.95, 92.0, 40.0, 191);
  mixInto(out, noiseBurst({0.6, 0.2, 0.3, 300.0, 120.0, 0.8, Band::Low, 192}), toSamples(0.6),
          1.2f);
  return withReverb(out, hollow(), 0.25f, 0.15);
}

Samples effectHeavyDeath() {
  // The roar falls away, then the body hits the ground.
  return withReverb(roarAndSlam(0.7, 72.0, 36.0, 0.95, 1.15f, 201), hollow(), 0.2f, 0.1);
}

}  // namespace soundgen
