#include "soundgen/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "soundgen/mixing.h"
#include "soundgen/mp3_encoder.h"

namespace soundgen {
namespace {

// Every sound the game asks for by name.
const std::set<std::string> kGameFiles = {"raw/bgm_menu.mp3",
                                          "raw/bgm_gp.mp3",
                                          "raw/button.mp3",
                                          "raw/call_boss.mp3",
                                          "raw/call_soldier.mp3",
                                          "raw/explo_big.mp3",
                                          "raw/mission_complete.mp3",
                                          "raw/mission_failed.mp3",
                                          "raw/s0.mp3",
                                          "raw/s1.mp3",
                                          "raw/s2.mp3",
                                          "raw/s3.mp3",
                                          "raw/s5.mp3",
                                          "raw/s_cm_ap.mp3",
                                          "raw/upgrade.mp3",
                                          "raw/z0.mp3",
                                          "raw/z1.mp3",
                                          "raw/z6.mp3",
                                          "raw/z10_11.mp3",
                                          "raw/z13.mp3",
                                          "raw/z15.mp3",
                                          "raw/z16.mp3",
                                          "raw/z25.mp3",
                                          "raw/z34.mp3",
                                          "raw/z_die_15.mp3",
                                          "raw/z_die_16.mp3"};

TEST(SoundCatalogue, ProvidesExactlyTheGamesFiles) {
  std::set<std::string> names;
  for (const SoundAsset& a : soundCatalogue()) {
    EXPECT_TRUE(names.insert(a.file).second) << "twice: " << a.file;
    EXPECT_EQ(a.music, a.file.rfind("raw/bgm_", 0) == 0) << a.file;
  }
  EXPECT_EQ(names, kGameFiles);
}

class EffectTest : public ::testing::TestWithParam<SoundAsset> {};

TEST_P(EffectTest, IsShortMonoAndLevelled) {
  const Stereo s = GetParam().render();
  ASSERT_TRUE(s.isMono());
  const Samples& x = s.left;
  EXPECT_GE(toSeconds(x.size()), 0.1);
  EXPECT_LE(toSeconds(x.size()), kMaxEffectSeconds);
  EXPECT_TRUE(std::all_of(x.begin(), x.end(), [](float v) { return std::isfinite(v); }));
  // Either the loudest 50 ms sits at the common level, or a sharp peak holds it below.
  const float rms = loudestRms(x, toSamples(kLoudnessWindowSeconds));
  const float peak = peakOf(x);
  EXPECT_LE(peak, kPeakCeiling + 1e-5f);
  EXPECT_TRUE(std::fabs(rms - kEffectRms) < 1e-3f || std::fabs(peak - kPeakCeiling) < 1e-3f)
      << "rms " << rms << " peak " << peak;
  // Loud enough to hear even when its peak limits it.
  EXPECT_GT(rms, kEffectRms * 0.5f);
  // Starts and ends at rest, so playing it never clicks.
  EXPECT_LT(std::fabs(x.front()), 0.01f);
  EXPECT_LT(std::fabs(x.back()), 0.01f);
}

TEST_P(EffectTest, RendersTheSameBytesEveryTime) {
  const SoundAsset& a = GetParam();
  EXPECT_EQ(encodeMp3(a.render(), a.kbps), encodeMp3(a.render(), a.kbps));
}

std::vector<SoundAsset> effects() {
  std::vector<SoundAsset> out;
  for (const SoundAsset& a : soundCatalogue()) {
    if (!a.music) out.push_back(a);
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectTest, ::testing::ValuesIn(effects()),
                         [](const auto& param) {
                           std::string n = param.param.file.substr(4);
                           n = n.substr(0, n.size() - 4);
                           return n;
                         });

}  // namespace
}  // namespace soundgen
