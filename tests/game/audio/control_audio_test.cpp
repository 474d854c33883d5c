// The sound switch and the rate-limited attack sounds.
#include "audio/control_audio.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {

// Calls the static sound functions directly and counts the calls that reach the runner's audio.
// Sounds are limited by windows: playing an attack sound arms a shared flag, further calls stay
// silent while it is set, and updateScheduleAudio adds the step time until the window closes. No
// battle runs here, so time passes only where a test calls updateScheduleAudio itself. The flags
// and sums are static members of ControlAudio, which lets the tests read them without an object.
class ControlAudioTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    pretendEveryFileExists();
  }
  int effects(const std::string& name = "") { return runner().audio().count("playEffect", name); }
};

// The two loops split the window at 2.0 s: 40 steps of 0.05 s leave 0.5 s, so closing takes at
// least 10 more steps. The cap of 100 ends the loop if the window never closes.
TEST_F(ControlAudioTest, ZombieWindowPlaysOncePerTwoAndAHalfSeconds) {
  ControlAudio::runSoundZombieAttach(0);
  ControlAudio::runSoundZombieAttach(3);  // same battle step
  EXPECT_EQ(effects(), 1);
  EXPECT_EQ(effects("z0.mp3"), 1);
  // 0.05 s battle steps: 2.0 s later still quiet.
  for (int i = 0; i < 40; ++i) ControlAudio::updateScheduleAudio(0.05f);
  ControlAudio::runSoundZombieAttach(0);
  EXPECT_EQ(effects(), 1);
  // Still armed until a step takes the sum past 2.5 s.
  int steps = 0;
  while (ControlAudio::isAudioZombieAttack && steps < 100) {
    ControlAudio::updateScheduleAudio(0.05f);
    ++steps;
  }
  // The step that closes the window leaves the sum as it is, so it can still be read here above
  // 2.5.
  EXPECT_GT(ControlAudio::timeZombieAttack, 2.5f);
  EXPECT_GE(steps, 10);
  ControlAudio::runSoundZombieAttach(0);
  EXPECT_EQ(effects(), 2);
}

TEST_F(ControlAudioTest, ZombieAndSoldierWindowsAreIndependent) {
  ControlAudio::runSoundZombieAttach(1);
  ControlAudio::runSoundSoldier(0);
  EXPECT_EQ(effects("z1.mp3"), 1);
  EXPECT_EQ(effects("s0.mp3"), 1);
}

// Kind 4 has no attack file, yet it takes the window, so the kind 0 call right after it is
// silenced too.
TEST_F(ControlAudioTest, HealerArmsTheSoldierWindowSilently) {
  ControlAudio::runSoundSoldier(4);
  ControlAudio::runSoundSoldier(0);
  EXPECT_EQ(effects(), 0);
  EXPECT_TRUE(ControlAudio::isAudioSoldierAttack);
}

TEST_F(ControlAudioTest, AttackSoundFileByKind) {
  struct Case {
    int kind;
    const char* zombie;
    const char* soldier;
  };
  const Case cases[] = {
      {0, "raw/z0.mp3", "raw/s0.mp3"},  {1, "raw/z1.mp3", "raw/s1.mp3"},
      {2, "raw/z25.mp3", "raw/s2.mp3"}, {3, "raw/z34.mp3", "raw/s3.mp3"},
      {4, "raw/z34.mp3", nullptr},      {5, "raw/z25.mp3", "raw/s5.mp3"},
      {6, "raw/z6.mp3", nullptr},       {9, "raw/z34.mp3", nullptr},
      {10, "raw/z10_11.mp3", nullptr},  {11, "raw/z10_11.mp3", nullptr},
      {12, "raw/z13.mp3", nullptr},     {13, "raw/z15.mp3", nullptr},
      {14, "raw/z16.mp3", nullptr},     {-1, "raw/z34.mp3", nullptr},
  };
  // The number in a file name is not the kind: 12 maps to z13.mp3. Kind -1 shows that an unlisted
  // number falls back to z34.mp3.
  for (const Case& c : cases) {
    EXPECT_STREQ(ControlAudio::fileZombieAttack(c.kind), c.zombie) << c.kind;
    const char* s = ControlAudio::fileSoldierAttack(c.kind);
    if (c.soldier) {
      EXPECT_STREQ(s, c.soldier) << c.kind;
    } else {
      EXPECT_EQ(s, nullptr) << c.kind;
    }
  }
  ControlAudio::runSoundZombieAttach(12);
  EXPECT_EQ(effects("z13.mp3"), 1);
}

TEST_F(ControlAudioTest, SwitchOffPlaysNothingButStopStillStops) {
  // Started while the switch is on, so that there is music for stopBackGround to end later.
  ControlAudio::runMusicMenu();
  EXPECT_EQ(runner().audio().count("playMusic", "bgm_menu.mp3"), 1);
  ControlAudio::isMusic = false;
  ControlAudio::runMusicPlay();
  ControlAudio::runSoundButton();
  ControlAudio::runSoundZombieAttach(0);
  ControlAudio::runSoundCallSoldier();
  EXPECT_EQ(effects(), 0);
  EXPECT_EQ(runner().audio().count("playMusic"), 1);
  // The windows run the same way with the switch off.
  EXPECT_TRUE(ControlAudio::isAudioZombieAttack);
  EXPECT_TRUE(ControlAudio::isRunSoundCallSoldier);
  ControlAudio::stopBackGround();
  EXPECT_EQ(runner().audio().count("stopMusic"), 1);
  EXPECT_EQ(runner().audio().count("stopAllEffects"), 1);
  EXPECT_FALSE(runner().audio().isMusicPlaying());
}

// The limit is a strict comparison: a sum of exactly 1.0 keeps the window closed to new sounds,
// and 1.05 opens it.
TEST_F(ControlAudioTest, CallSoldierPlaysAtMostOnceASecond) {
  ControlAudio::runSoundCallSoldier();
  ControlAudio::runSoundCallSoldier();
  EXPECT_EQ(effects("call_soldier.mp3"), 1);
  ControlAudio::updateScheduleAudio(1.0f);  // reaching 1.0 is not past it
  ControlAudio::runSoundCallSoldier();
  EXPECT_EQ(effects("call_soldier.mp3"), 1);
  ControlAudio::updateScheduleAudio(0.05f);
  ControlAudio::runSoundCallSoldier();
  EXPECT_EQ(effects("call_soldier.mp3"), 2);
  // The attack windows were never armed by it.
  EXPECT_FALSE(ControlAudio::isAudioSoldierAttack);
  EXPECT_FALSE(ControlAudio::isAudioZombieAttack);
}

}  // namespace
