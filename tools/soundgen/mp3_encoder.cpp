/// @file mp3_encoder.cpp
#include "mp3_encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace soundgen {
namespace {

struct LameCloser {
  void operator()(lame_global_flags* gfp) const { lame_close(gfp); }
};
using Lame = std::unique_ptr<lame_global_flags, LameCloser>;

Lame configured(bool mono, int kbps) {
  Lame gfp(lame_init());
  if (!gfp) return nullptr;
  lame_set_num_channels(gfp.get(), mono ? 1 : 2);
  lame_set_in_samplerate(gfp.get(), kSampleRate);
  lame_set_out_samplerate(gfp.get(), kSampleRate);
  lame_set_mode(gfp.get(), mono ? MONO : JOINT_STEREO);
  lame_set_VBR(gfp.get(), vbr_off);
  lame_set_brate(gfp.get(), kbps);
  lame_set_quality(gfp.get(), 2);
  // A tag would carry nothing useful here and an automatic one may differ between LAME builds.
  lame_set_write_id3tag_automatic(gfp.get(), 0);
  lame_set_bWriteVbrTag(gfp.get(), 1);
  if (lame_init_params(gfp.get()) < 0) return nullptr;
  return gfp;
}

}  // namespace

std::vector<std::uint8_t> encodeMp3(const Stereo& pcm, int kbps) {
  const bool mono = pcm.isMono();
  if (!mono && pcm.right.size() != pcm.left.size()) return {};
  Lame gfp = configured(mono, kbps);
  if (!gfp) return {};
  std::vector<std::uint8_t> out;
  constexpr std::size_t kChunk = 8192;
  // LAME's documented worst case for one call: 1.25 * samples + 7200 bytes.
  std::vector<unsigned char> buf(kChunk * 5 / 4 + 7200);
  for (std::size_t at = 0; at < pcm.left.size(); at += kChunk) {
    const int n = static_cast<int>(std::min(kChunk, pcm.left.size() - at));
    const float* right = mono ? pcm.left.data() + at : pcm.right.data() + at;
    const int got = lame_encode_buffer_ieee_float(gfp.get(), pcm.left.data() + at, right, n,
                                                  buf.data(), static_cast<int>(buf.size()));
    if (got < 0) return {};
    out.insert(out.end(), buf.begin(), buf.begin() + got);
  }
  const int tail = lame_encode_flush(gfp.get(), buf.data(), static_cast<int>(buf.size()));
  if (tail < 0) return {};
  out.insert(out.end(), buf.begin(), buf.begin() + tail);
  // LAME left an empty first frame; the Info frame with the final counts replaces it.
  const std::size_t tagSize = lame_get_lametag_frame(gfp.get(), buf.data(), buf.size());
  if (tagSize == 0 || tagSize > buf.size() || tagSize > out.size()) return {};
  std::memcpy(out.data(), buf.data(), tagSize);
  return out;
}

}  // namespace soundgen
