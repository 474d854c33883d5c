/*
 * Calls the recording audio device as a game would and checks what it keeps: a log of calls with
 * their arguments, and a music state that follows play, pause, resume and stop. No sound file is
 * needed, since the paths are only recorded. The log is capped, so a long run drops older entries.
 */
#include "headless/recording_audio.h"

#include <gtest/gtest.h>

namespace {

using eng::headless::RecordingAudioDevice;

TEST(RecordingAudio, KeepsEveryCallInOrderWithFileNames) {
  RecordingAudioDevice audio;
  audio.preloadMusic("/assets/music/map.mp3");
  audio.playMusic("/assets/music/map.mp3", true);
  audio.preloadEffect("/assets/sounds/hit.mp3");
  // Effect ids count up from 0, and the preloads before this call use none of them.
  EXPECT_EQ(audio.playEffect("/assets/sounds/hit.mp3", false, 1.0f, -0.5f, 0.8f), 0);
  EXPECT_EQ(audio.playEffect("/assets/sounds/hit.mp3", true, 1.0f, 0.0f, 1.0f), 1);
  audio.stopAllEffects();
  audio.stopMusic(true);

  const auto& calls = audio.calls();
  ASSERT_EQ(calls.size(), 7u);
  const char* ops[] = {"preloadMusic", "playMusic",      "preloadEffect", "playEffect",
                       "playEffect",   "stopAllEffects", "stopMusic"};
  // Every call is logged, preloads and stops included, so the indexes used below follow this list.
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].op, ops[i]) << i;
  EXPECT_EQ(calls[1].name, "map.mp3");
  EXPECT_EQ(calls[1].path, "/assets/music/map.mp3");
  EXPECT_TRUE(calls[1].loop);
  EXPECT_FLOAT_EQ(calls[3].pan, -0.5f);
  EXPECT_FLOAT_EQ(calls[3].gain, 0.8f);
  EXPECT_FALSE(calls[3].loop);
  EXPECT_TRUE(calls[4].loop);
  EXPECT_TRUE(calls[6].release);
  // count matches the operation and the file name without its folder.
  EXPECT_EQ(audio.count("playEffect", "hit.mp3"), 2);
  EXPECT_EQ(audio.count("playEffect", "other.mp3"), 0);

  audio.clear();
  EXPECT_TRUE(audio.calls().empty());
}

TEST(RecordingAudio, MusicStateFollowsPlayPauseResumeStop) {
  RecordingAudioDevice audio;
  audio.pauseMusic();  // nothing playing: resuming must not start anything
  audio.resumeMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.playMusic("/m/battle.mp3", true);
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_EQ(audio.currentMusic(), "/m/battle.mp3");
  audio.pauseMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.resumeMusic();
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.pauseMusic();
  audio.playMusic("/m/map.mp3", true);  // a new track plays even after a pause
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.stopMusic(false);
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_EQ(audio.currentMusic(), "");
  // An empty path starts no effect and gives -1 instead of an id.
  EXPECT_EQ(audio.playEffect("", false, 1, 0, 1), -1);
}

TEST(RecordingAudio, ALongRunKeepsOnlyTheNewerCalls) {
  RecordingAudioDevice audio;
  // The <= makes kMaxCalls + 1 calls, one more than the log may hold.
  for (std::size_t i = 0; i <= RecordingAudioDevice::kMaxCalls; ++i) {
    audio.playEffect("/a/e" + std::to_string(i % 10) + ".mp3", false, 1, 0, 1);
  }
  EXPECT_LE(audio.calls().size(), RecordingAudioDevice::kMaxCalls);
  // The last i is kMaxCalls itself, so its last digit names the newest file; that entry must
  // survive the trimming.
  EXPECT_EQ(audio.calls().back().name,
            "e" + std::to_string(RecordingAudioDevice::kMaxCalls % 10) + ".mp3");
}

}  // namespace
