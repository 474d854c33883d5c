/// @file mp3_encoder.h MP3 through LAME, reproducible to the byte: no ID3 tags, and an Info
/// frame that records the encoder delay and padding so decoders that honour it (mpg123, the
/// platform players) play exactly the samples given, which keeps music loops gapless.
#pragma once

#include <cstdint>
#include <vector>

#include "pcm.h"

namespace soundgen {

/// Constant bit rate; a mono Stereo (empty right channel) is encoded as mono. Empty on failure.
std::vector<std::uint8_t> encodeMp3(const Stereo& pcm, int kbps);

}  // namespace soundgen
