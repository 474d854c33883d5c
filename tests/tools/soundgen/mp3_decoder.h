/// @file mp3_decoder.h Test helper: decodes MP3 bytes with mpg123 (gapless, as the desktop
/// player does), so tests can check what a player will actually hear.
#pragma once

#include <mpg123.h>

#include <cstdint>
#include <vector>

namespace soundgen::testing {

struct Decoded {
  long rate = 0;
  int channels = 0;
  std::vector<float> samples;  ///< interleaved
  bool ok = false;

  // A frame is one sample per channel, so stereo data of 2000 floats has 1000 frames. Gives 0
  // until a format is known.
  std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  float at(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }
};

inline Decoded decodeMp3(const std::vector<std::uint8_t>& bytes) {
  Decoded out;
  int err = MPG123_OK;
  mpg123_handle* mh = mpg123_new(nullptr, &err);
  if (mh == nullptr) return out;
  // Flags are added to the defaults; gapless is what trims encoder delay and padding.
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
  // Clears the accepted formats first, so that the next call leaves 44100 Hz float as the only
  // output, which the float cast below relies on.
  mpg123_format_none(mh);
  mpg123_format(mh, 44100, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
  if (mpg123_open_feed(mh) != MPG123_OK) {
    mpg123_delete(mh);
    return out;
  }
  mpg123_feed(mh, bytes.data(), bytes.size());
  std::vector<unsigned char> buf(1 << 16);
  for (;;) {
    std::size_t done = 0;
    const int rc = mpg123_read(mh, buf.data(), buf.size(), &done);
    const float* f = reinterpret_cast<const float*>(buf.data());
    out.samples.insert(out.samples.end(), f, f + done / sizeof(float));
    // Reports the stream's rate and channel count; decoding then carries on.
    if (rc == MPG123_NEW_FORMAT) {
      int enc = 0;
      mpg123_getformat(mh, &out.rate, &out.channels, &enc);
      continue;
    }
    if (rc == MPG123_OK) continue;
    // In feed mode, running out of input is the normal end, so it counts as success.
    out.ok = rc == MPG123_NEED_MORE || rc == MPG123_DONE;
    break;
  }
  mpg123_delete(mh);
  return out;
}

}  // namespace soundgen::testing
