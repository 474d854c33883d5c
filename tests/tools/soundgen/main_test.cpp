// Checks the files tv_soundgen wrote into the asset folder, decoded as a player decodes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "mp3_decoder.h"
#include "seam_check.h"
#include "soundgen/catalogue.h"
#include "soundgen/songs.h"

namespace soundgen {
namespace {

std::vector<std::uint8_t> readAsset(const std::string& name) {
  std::ifstream in(std::filesystem::path(TV_ASSET_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

float peakOf(const testing::Decoded& d) {
  float p = 0.0f;
  for (float v : d.samples) p = std::max(p, std::fabs(v));
  return p;
}

TEST(GeneratedSounds, EveryEffectFileDecodesToAnAudibleShortSound) {
  for (const SoundAsset& a : soundCatalogue()) {
    if (a.music) continue;
    SCOPED_TRACE(a.file);
    const auto bytes = readAsset(a.file);
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_TRUE(bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0) << "no MPEG frame sync";
    const testing::Decoded d = testing::decodeMp3(bytes);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.rate, kSampleRate);
    EXPECT_EQ(d.channels, 1);
    const double seconds = static_cast<double>(d.frames()) / kSampleRate;
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, kMaxEffectSeconds);
    EXPECT_GT(peakOf(d), 0.2f);
  }
}

struct Loop {
  const char* file;
  LoopTiming (*timing)();
};

TEST(GeneratedSounds, MusicLoopsDecodeToTheirExactLengthAndJoinSeamlessly) {
  for (const Loop& loop :
       {Loop{"raw/bgm_menu.mp3", menuTiming}, Loop{"raw/bgm_gp.mp3", battleTiming}}) {
    SCOPED_TRACE(loop.file);
    const testing::Decoded d = testing::decodeMp3(readAsset(loop.file));
    ASSERT_TRUE(d.ok);
    ASSERT_EQ(d.channels, 2);
    // Encoder delay and padding are trimmed by the decoder: not a sample more or less, or the
    // loop would stutter at every repeat.
    EXPECT_EQ(d.frames(), loop.timing().lengthSamples());
    for (int ch = 0; ch < 2; ++ch) {
      std::vector<float> x(d.frames());
      for (std::size_t i = 0; i < x.size(); ++i) x[i] = d.at(i, ch);
      const testing::Seam seam = testing::seamOf(x);
      EXPECT_LE(seam.jump, seam.typicalJump);
      EXPECT_LE(seam.bend, seam.typicalBend);
    }
  }
}

TEST(GeneratedSounds, GameFontIsInPlace) {
  const auto font = readAsset("fonts/fonts_game.ttf");
  ASSERT_GE(font.size(), 4u);
  // TrueType files start with the sfnt version 1.0.
  EXPECT_EQ(std::vector<std::uint8_t>(font.begin(), font.begin() + 4),
            (std::vector<std::uint8_t>{0, 1, 0, 0}));
}

}  // namespace
}  // namespace soundgen
