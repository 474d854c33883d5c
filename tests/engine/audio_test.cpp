/*
 * Checks that the audio engine turns a sound name into a full path before it reaches the device,
 * and that a missing file reaches the device not at all. A recording device stands in for real
 * output, so the calls it received can be read back.
 */
#include "eng/audio.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "eng/files.h"
#include "eng/log.h"
#include "headless/recording_audio.h"
#include "support/temp_dir.h"

namespace {

TEST(AudioEngineTest, NamesResolveThroughTheSearchPathAndMissingFilesAreSkipped) {
  enginetest::TempDir dir;
  std::ofstream(dir.file("hit.mp3")) << "x";
  eng::FileUtils files;
  files.addSearchPath(dir.path().string());
  eng::headless::RecordingAudioDevice device;
  eng::AudioEngine audio(device, files);
  std::vector<std::string> logged;
  eng::setLogToStderr(false);
  eng::setLogSink([&](std::string_view tag, std::string_view) { logged.emplace_back(tag); });

  EXPECT_GE(audio.playEffect("hit.mp3"), 0);
  EXPECT_EQ(audio.playEffect("gone.mp3"), -1);
  EXPECT_EQ(audio.playEffect("gone.mp3"), -1);
  audio.playBackgroundMusic("gone.mp3", true);
  audio.preloadEffect("gone.mp3");

  // The sink writes to a local vector, so it must be removed before the test returns.
  eng::setLogSink(nullptr);
  eng::setLogToStderr(true);
  ASSERT_EQ(device.calls().size(), 1u);
  EXPECT_EQ(device.calls()[0].op, "playEffect");
  EXPECT_EQ(device.calls()[0].path, dir.file("hit.mp3"));
  EXPECT_EQ(logged, (std::vector<std::string>{"audio"}));  // once per missing name
}

}  // namespace
