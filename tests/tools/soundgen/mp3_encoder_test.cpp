#include "soundgen/mp3_encoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mp3_decoder.h"

namespace soundgen {
namespace {

Samples sine(double hz, std::size_t n, float gain) {
  Samples s(n);
  for (std::size_t i = 0; i < n; ++i) {
    s[i] = gain * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kSampleRate));
  }
  return s;
}

TEST(Mp3Encoder, StartsWithAFrameAndCarriesNoTags) {
  const auto bytes = encodeMp3({sine(440, 20000, 0.5f), {}}, 96);
  ASSERT_GT(bytes.size(), 128u);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1] & 0xE0, 0xE0) << "MPEG frame sync";
  EXPECT_NE(std::string(bytes.begin(), bytes.begin() + 3), "ID3");
  EXPECT_NE(std::string(bytes.end() - 128, bytes.end() - 125), "TAG");
}

// A gapless decoder must give back exactly the samples that went in: no encoder delay at the
// start, no padding at the end. That is what keeps a music loop free of a gap at its seam.
TEST(Mp3Encoder, GaplessDecodeReturnsTheExactLength) {
  for (std::size_t n : {std::size_t{4410}, std::size_t{44100}, std::size_t{100003}}) {
    const Stereo in{sine(330, n, 0.5f), sine(495, n, 0.4f)};
    const testing::Decoded out = testing::decodeMp3(encodeMp3(in, 128));
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.channels, 2);
    EXPECT_EQ(out.frames(), n);
    // Aligned, not merely the right length: the decoded wave follows the input sample by sample.
    double err = 0.0;
    for (std::size_t i = 0; i < out.frames(); ++i) err += std::fabs(out.at(i, 0) - in.left[i]);
    EXPECT_LT(err / out.frames(), 0.02) << n;
  }
}

TEST(Mp3Encoder, SameInputSameBytes) {
  const Stereo in{sine(220, 30000, 0.6f), {}};
  EXPECT_EQ(encodeMp3(in, 96), encodeMp3(in, 96));
}

TEST(Mp3Encoder, RejectsChannelsOfDifferentLengths) {
  EXPECT_TRUE(encodeMp3({Samples(1000, 0.0f), Samples(999, 0.0f)}, 128).empty());
}

}  // namespace
}  // namespace soundgen
