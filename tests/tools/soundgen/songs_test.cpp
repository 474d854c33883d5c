#include "soundgen/songs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "seam_check.h"
#include "soundgen/mixing.h"

namespace soundgen {
namespace {

struct Song {
  const char* name;
  LoopTiming (*timing)();
  Stereo (*render)();
};

class SongsTest : public ::testing::TestWithParam<Song> {
 protected:
  // Rendering a song takes about a second; each is rendered once for all its tests.
  static const Stereo& rendered(const Song& song) {
    static Stereo menu = renderMenuTheme();
    static Stereo battle = renderBattleTheme();
    return song.render == renderMenuTheme ? menu : battle;
  }
};

TEST_P(SongsTest, IsAWholeNumberOfBarsAndAtLeastThirtySeconds) {
  const LoopTiming t = GetParam().timing();
  const Stereo& s = rendered(GetParam());
  EXPECT_EQ(s.left.size(), t.lengthSamples());
  EXPECT_EQ(s.right.size(), s.left.size());
  // A bar that is not a whole number of samples would let the beat drift on every repeat.
  EXPECT_NEAR(t.barSamples(), t.beatsPerBar * t.beatSeconds() * kSampleRate, 1e-6);
  EXPECT_GE(toSeconds(s.left.size()), 30.0);
}

TEST_P(SongsTest, EndJoinsTheStartWithoutAJump) {
  const Stereo& s = rendered(GetParam());
  for (const Samples* ch : {&s.left, &s.right}) {
    const testing::Seam seam = testing::seamOf(*ch);
    EXPECT_LE(seam.jump, seam.typicalJump);
    EXPECT_LE(seam.bend, seam.typicalBend);
  }
}

TEST_P(SongsTest, IsLevelledAndNeverClips) {
  const Stereo& s = rendered(GetParam());
  for (const Samples* ch : {&s.left, &s.right}) {
    EXPECT_LE(peakOf(*ch), kMusicPeak + 1e-6f);
    EXPECT_NEAR(loudestRms(*ch, ch->size()), kMusicRms, kMusicRms * 0.25f);
  }
  // Truly stereo: the panned parts make the channels differ.
  EXPECT_NE(s.left, s.right);
}

TEST_P(SongsTest, EverySecondHasSound) {
  // A dropped part or a broken wrap shows up as a silent stretch.
  const Stereo& s = rendered(GetParam());
  for (std::size_t at = 0; at + kSampleRate <= s.left.size(); at += kSampleRate) {
    const Samples second(s.left.begin() + at, s.left.begin() + at + kSampleRate);
    EXPECT_GT(loudestRms(second, second.size()), kMusicRms * 0.3f) << "second " << at / kSampleRate;
  }
}

INSTANTIATE_TEST_SUITE_P(Loops, SongsTest,
                         ::testing::Values(Song{"menu", menuTiming, renderMenuTheme},
                                           Song{"battle", battleTiming, renderBattleTheme}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace soundgen
