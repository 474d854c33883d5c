/*
 * Checks the sound catalogue in three ways: the list of files, each effect by itself, and the
 * effects against one another. The list must match kGameFiles exactly, and the name prefix must
 * agree with the music flag. effects() filters out the music and supplies both the parameterised
 * EffectTest cases and the pairwise comparison. That comparison renders each effect once, reduces
 * it to a Portrait and fails for a pair that agrees on length, brightness and contour together.
 */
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
    // The final set comparison would hide a repeated entry, so a failed insert reports it here.
    EXPECT_TRUE(names.insert(a.file).second) << "twice: " << a.file;
    // Searching back from position 0 can match only at index 0, so this is a starts-with test:
    // raw/bgm_gp.mp3 must be flagged as music, raw/button.mp3 must not.
    EXPECT_EQ(a.music, a.file.rfind("raw/bgm_", 0) == 0) << a.file;
  }
  EXPECT_EQ(names, kGameFiles);
}

class EffectTest : public ::testing::TestWithParam<SoundAsset> {};

TEST_P(EffectTest, IsShortMonoAndLevelled) {
  const Stereo s = GetParam().render();
  // Fatal, because the checks below measure the left channel only.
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
  // Each side renders and encodes afresh, so state carried from one run to the next, in either
  // step, would show up as differing bytes.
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
                           // Test names may hold only letters, digits and underscores, so the
                           // folder and extension are cut off: raw/z10_11.mp3 becomes z10_11.
                           std::string n = param.param.file.substr(4);
                           n = n.substr(0, n.size() - 4);
                           return n;
                         });

// A coarse portrait of an effect: its length, its brightness (zero crossings a second) and its
// loudness contour in 20 ms steps.
struct Portrait {
  double seconds = 0;
  double crossings = 0;
  std::vector<double> contour;
};

Portrait portraitOf(const Samples& x) {
  Portrait p;
  p.seconds = toSeconds(x.size());
  std::size_t flips = 0;
  // Zero counts as positive here, so a run of silence adds no flips, while -0.1 followed by 0 adds
  // one.
  for (std::size_t i = 1; i < x.size(); ++i) flips += (x[i - 1] < 0) != (x[i] < 0) ? 1 : 0;
  // The floor of 1 ms keeps an empty or tiny sound from dividing by zero.
  p.crossings = static_cast<double>(flips) / std::max(p.seconds, 1e-3);
  const std::size_t step = toSamples(0.02);
  // Only full windows are measured; a remainder shorter than 20 ms at the end is dropped.
  for (std::size_t at = 0; at + step <= x.size(); at += step) {
    double sum = 0;
    for (std::size_t i = at; i < at + step; ++i) sum += static_cast<double>(x[i]) * x[i];
    p.contour.push_back(std::sqrt(sum / static_cast<double>(step)));
  }
  return p;
}

// Pearson correlation of the two contours over the shorter one's length.
double contourLikeness(const std::vector<double>& a, const std::vector<double>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  // A single point has no shape to compare, so it counts as unlike.
  if (n < 2) return 0;
  double ma = 0, mb = 0;
  for (std::size_t i = 0; i < n; ++i)
    ma += a[i] / static_cast<double>(n), mb += b[i] / static_cast<double>(n);
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < n; ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  // A contour that never varies has zero variance, which would divide by zero; it also counts as
  // unlike. Overall volume cancels out, so a quieter copy of a sound still scores 1.
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// The gap is measured against the larger value and must exceed a tenth of it: 0.50 and 0.56 differ
// (0.06 > 0.056), 0.50 and 0.55 do not (0.05 < 0.055). Expects non-negative inputs; two zeros do
// not differ.
bool differ(double a, double b) {
  return std::fabs(a - b) > 0.1 * std::max(a, b);
}

// Each moment of the game has a sound of its own: no effect is a near copy of another (same
// length, same brightness, same loudness contour).
TEST(SoundCatalogue, EveryEffectSoundsDifferentFromEveryOther) {
  const std::vector<SoundAsset> all = effects();
  std::vector<Portrait> portraits;
  // Rendered up front so that each effect is rendered once rather than once per pair; portraits[i]
  // belongs to all[i].
  for (const SoundAsset& a : all) portraits.push_back(portraitOf(a.render().left));
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      const Portrait& a = portraits[i];
      const Portrait& b = portraits[j];
      // One clear difference is enough, so a pair fails only when all three measures agree.
      const bool distinct = differ(a.seconds, b.seconds) || differ(a.crossings, b.crossings) ||
                            contourLikeness(a.contour, b.contour) < 0.9;
      EXPECT_TRUE(distinct) << all[i].file << " and " << all[j].file << " sound alike";
    }
  }
}

}  // namespace
}  // namespace soundgen
