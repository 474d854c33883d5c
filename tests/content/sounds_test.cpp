// Every sound the game plays or pre-loads is in the asset folder, decodes as MP3 and is heard:
// effects are short and not silent, both music loops last at least 30 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "content/content_files.h"
#include "scenes/load/scene_load.h"
#ifdef TV_CONTENT_DECODERS
#include "tools/soundgen/mp3_decoder.h"
#endif

namespace content {
namespace {

const std::set<std::string> kMusic = {"raw/bgm_menu.mp3", "raw/bgm_gp.mp3"};

std::set<std::string> everySound() {
  std::set<std::string> all(kMusic);
  for (const char* n : SceneLoad::arrFileSound) all.insert(n);
  for (const std::string& n : sourceNamesEnding({".mp3"})) all.insert(n);
  return all;
}

// An MPEG audio frame header: 11 sync bits, then a version, layer and bit rate that exist.
bool startsWithMpegFrame(const std::vector<std::uint8_t>& b, std::size_t at) {
  if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return false;
  const int version = (b[at + 1] >> 3) & 3, layer = (b[at + 1] >> 1) & 3;
  const int bitrate = b[at + 2] >> 4, rate = (b[at + 2] >> 2) & 3;
  return version != 1 && layer != 0 && bitrate != 0 && bitrate != 15 && rate != 3;
}

// Skips a leading ID3v2 tag.
std::size_t audioStart(const std::vector<std::uint8_t>& b) {
  if (b.size() < 10 || b[0] != 'I' || b[1] != 'D' || b[2] != '3') return 0;
  return 10 + ((b[6] & 0x7Fu) << 21 | (b[7] & 0x7Fu) << 14 | (b[8] & 0x7Fu) << 7 | (b[9] & 0x7Fu));
}

std::string soundFault(const std::string& name) {
  const std::vector<std::uint8_t> bytes = readAsset(name);
  if (bytes.empty()) return "missing or empty";
  if (!startsWithMpegFrame(bytes, audioStart(bytes))) return "does not start with an MP3 frame";
#ifdef TV_CONTENT_DECODERS
  const soundgen::testing::Decoded d = soundgen::testing::decodeMp3(bytes);
  if (!d.ok || d.rate <= 0 || d.frames() == 0) return "does not decode";
  const double seconds = static_cast<double>(d.frames()) / static_cast<double>(d.rate);
  float peak = 0;
  for (float v : d.samples) peak = std::max(peak, std::fabs(v));
  if (peak < 0.05f) return "is all but silent";
  if (kMusic.count(name) != 0 && seconds < 30.0) return "music shorter than 30 s";
  if (kMusic.count(name) == 0 && seconds > 3.0) return "effect longer than 3 s";
#endif
  return {};
}

TEST(Sounds, EverySoundTheGameNamesExistsDecodesAndIsHeard) {
  const std::set<std::string> all = everySound();
  ASSERT_GE(all.size(), 26u) << "the scan of the game's sources found too few sounds";
  for (const std::string& name : all) {
    const std::string fault = soundFault(name);
    if (!fault.empty()) ADD_FAILURE() << name << ": " << fault;
  }
}

TEST(Font, TheGameFontIsATrueTypeFile) {
  const std::vector<std::uint8_t> b = readAsset("fonts/fonts_game.ttf");
  ASSERT_GE(b.size(), 1024u) << "fonts/fonts_game.ttf: missing or truncated";
  const bool trueType = b[0] == 0 && b[1] == 1 && b[2] == 0 && b[3] == 0;
  EXPECT_TRUE(trueType) << "fonts/fonts_game.ttf: not a TrueType font";
}

}  // namespace
}  // namespace content
