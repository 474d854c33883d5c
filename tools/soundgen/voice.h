/// @file voice.h A throat: a buzzing source with breath noise through three vowel formants.
/// Every zombie groan, growl and roar is one or more of these.
#pragma once

#include <cstdint>

#include "envelope.h"
#include "pcm.h"

namespace soundgen {

/// Formant centre frequencies of a vowel, Hz.
struct Vowel {
  double f1;
  double f2;
  double f3;
};

namespace vowels {
constexpr Vowel kOo{300, 870, 2240};
constexpr Vowel kOh{570, 840, 2410};
constexpr Vowel kAh{730, 1090, 2440};
constexpr Vowel kUh{520, 1190, 2390};
constexpr Vowel kEe{270, 2290, 3010};
constexpr Vowel kAe{660, 1720, 2410};
}  // namespace vowels

struct VoiceSpec {
  double held = 0.5;
  Adsr env{0.04, 0.1, 0.8, 0.2};
  double pitchStart = 110.0;
  double pitchEnd = 80.0;
  Vowel vowelStart = vowels::kUh;
  Vowel vowelEnd = vowels::kOo;
  double growlHz = 30.0;   ///< rate of the rattling amplitude modulation
  double roughness = 0.5;  ///< 0 smooth .. 1 fully rattling
  double breath = 0.3;     ///< share of noise in the source
  double jitter = 0.6;     ///< random pitch wobble, semitones
  double formantQ = 6.0;
  std::uint32_t seed = 1;
};

Samples voice(const VoiceSpec& spec);

}  // namespace soundgen
