/// @file catalogue.h Every sound file the game plays, with the recipe that makes it.
#pragma once

#include <string>
#include <vector>

#include "pcm.h"

namespace soundgen {

struct SoundAsset {
  std::string file;  ///< path below the asset folder, e.g. "raw/s0.mp3"
  bool music;        ///< a seamless stereo loop rather than a one-shot mono effect
  Stereo (*render)();
  int kbps;
};

const std::vector<SoundAsset>& soundCatalogue();

/// Longest one-shot effect, seconds: anything longer is cut with a fade.
constexpr double kMaxEffectSeconds = 1.5;

/// The levelled, trimmed form of a raw effect mix (see mixing.h for the level).
Samples finishEffect(Samples raw);

}  // namespace soundgen
