/// @file control_audio.h Music and sound effects for every scene: the sound switch, the named
/// sounds, the attack sounds by unit kind and their rate limits, so that a battle full of
/// fighting units does not play dozens of overlapping sounds. Static members only.
#pragma once

#include <string>

class ControlAudio {
 public:
  ControlAudio() = delete;

  /// The sound switch (store key "a"): when false nothing is started.
  static bool isMusic;
  static bool isAudioZombieAttack;
  static float timeZombieAttack;
  static bool isAudioSoldierAttack;
  static float timeSoldierAttack;
  static bool isRunSoundCallSoldier;
  static float timeCallSoldier;

  /// Quiet windows of the rate-limited sounds, in seconds.
  static constexpr float TIME_ATTACK_WINDOW = 2.5f;
  static constexpr float TIME_CALL_SOLDIER_WINDOW = 1.0f;

  static void runMusic(const std::string& file);
  static void runSound(const std::string& file);
  /// Stops the music (its data stays loaded) and every playing effect, whatever the switch says.
  static void stopBackGround();

  static void runMusicMenu();
  static void runMusicPlay();
  static void runSoundButton();
  static void runSoundCallBoss();
  static void runSoundExploBig();
  static void runSoundMissionComplete();
  static void runSoundMissionFaild();
  static void runSoundBossMother2();
  static void runSoundBossChild2();
  static void runSoundCommandAppear();
  /// Played by the shop after a successful purchase.
  static void runSoundUpdate();

  /// The attack sound of a zombie kind, at most once per window shared by all zombies.
  static void runSoundZombieAttach(int kind);
  /// The attack sound of a soldier kind, at most once per window shared by all soldiers. The
  /// healer has no sound but still arms the window.
  static void runSoundSoldier(int kind);
  /// Plays the call-soldier sound when it arms its window, so at most once a second.
  static void runSoundCallSoldier();
  /// Advances the three windows by dt seconds (called by every battle step).
  static void updateScheduleAudio(float dt);

  /// The attack sound files by kind; nullptr for a soldier kind without a sound.
  static const char* fileZombieAttack(int kind);
  static const char* fileSoldierAttack(int kind);
};
