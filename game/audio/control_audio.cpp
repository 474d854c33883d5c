/// @file control_audio.cpp The sound switch, named sounds and rate-limited attack sounds.
#include "audio/control_audio.h"

#include "eng/engine.h"

// Starts music and effects through the current engine's audio and does nothing when no engine
// exists. Each rate-limited sound has a static flag and timer: the first request arms the pair,
// and later ones are dropped while the flag is set. updateScheduleAudio has to be fed the elapsed
// time to clear the flags; without it each limited sound would be let through once and then stay
// silent.
bool ControlAudio::isMusic = true;
bool ControlAudio::isAudioZombieAttack = false;
float ControlAudio::timeZombieAttack = 0;
bool ControlAudio::isAudioSoldierAttack = false;
float ControlAudio::timeSoldierAttack = 0;
bool ControlAudio::isRunSoundCallSoldier = false;
float ControlAudio::timeCallSoldier = 0;

namespace {

eng::AudioEngine* audio() {
  eng::Engine* e = eng::Engine::current();
  return e ? &e->audio() : nullptr;
}

/// Arms a window when it is not running; true when it was armed now.
bool armWindow(bool& running, float& time) {
  if (running) return false;
  running = true;
  // advanceWindow leaves the old time behind when a window closes, so it has to restart from zero
  // here.
  time = 0;
  return true;
}

void advanceWindow(bool& running, float& time, float dt, float length) {
  if (!running) return;
  time += dt;
  // The end itself still counts as closed: with steps of 0.5 and a length of 2.5, the fifth step
  // reaches 2.5 and keeps the window running, and the sixth ends it.
  if (time > length) running = false;
}

}  // namespace

void ControlAudio::runMusic(const std::string& file) {
  // The switch is read only when a sound starts, so turning it off does not silence what is
  // already playing; that takes stopBackGround.
  if (!isMusic) return;
  if (auto* a = audio()) a->playBackgroundMusic(file, true);
}

void ControlAudio::runSound(const std::string& file) {
  if (!isMusic) return;
  if (auto* a = audio()) a->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void ControlAudio::stopBackGround() {
  auto* a = audio();
  if (!a) return;
  a->stopBackgroundMusic(false);
  a->stopAllEffects();
}

void ControlAudio::runMusicMenu() {
  runMusic("raw/bgm_menu.mp3");
}
void ControlAudio::runMusicPlay() {
  runMusic("raw/bgm_gp.mp3");
}
void ControlAudio::runSoundButton() {
  runSound("raw/button.mp3");
}
void ControlAudio::runSoundCallBoss() {
  runSound("raw/call_boss.mp3");
}
void ControlAudio::runSoundExploBig() {
  runSound("raw/explo_big.mp3");
}
void ControlAudio::runSoundMissionComplete() {
  runSound("raw/mission_complete.mp3");
}
void ControlAudio::runSoundMissionFaild() {
  runSound("raw/mission_failed.mp3");
}
void ControlAudio::runSoundBossMother2() {
  runSound("raw/z_die_15.mp3");
}
void ControlAudio::runSoundBossChild2() {
  runSound("raw/z_die_16.mp3");
}
void ControlAudio::runSoundCommandAppear() {
  runSound("raw/s_cm_ap.mp3");
}
void ControlAudio::runSoundUpdate() {
  runSound("raw/upgrade.mp3");
}

// Never returns null, because kinds without a case, such as 3 or 7, share the default file. The
// number in a file name is not always the kind: 12 gives z13 and 13 gives z15.
const char* ControlAudio::fileZombieAttack(int kind) {
  switch (kind) {
    case 0:
      return "raw/z0.mp3";
    case 1:
      return "raw/z1.mp3";
    case 2:
    case 5:
      return "raw/z25.mp3";
    case 6:
      return "raw/z6.mp3";
    case 10:
    case 11:
      return "raw/z10_11.mp3";
    case 12:
      return "raw/z13.mp3";
    case 13:
      return "raw/z15.mp3";
    case 14:
      return "raw/z16.mp3";
    default:
      return "raw/z34.mp3";
  }
}

// Kind 4 and numbers outside the cases give null. Callers must test for it, since runSound takes a
// std::string, which cannot be built from a null pointer.
const char* ControlAudio::fileSoldierAttack(int kind) {
  switch (kind) {
    case 0:
      return "raw/s0.mp3";
    case 1:
      return "raw/s1.mp3";
    case 2:
      return "raw/s2.mp3";
    case 3:
      return "raw/s3.mp3";
    case 5:
      return "raw/s5.mp3";
    default:
      return nullptr;
  }
}

void ControlAudio::runSoundZombieAttach(int kind) {
  // The window is armed before runSound looks at the switch, so it runs even with the sound off.
  if (!armWindow(isAudioZombieAttack, timeZombieAttack)) return;
  runSound(fileZombieAttack(kind));
}

void ControlAudio::runSoundSoldier(int kind) {
  if (!armWindow(isAudioSoldierAttack, timeSoldierAttack)) return;
  if (const char* file = fileSoldierAttack(kind)) runSound(file);
}

void ControlAudio::runSoundCallSoldier() {
  if (armWindow(isRunSoundCallSoldier, timeCallSoldier)) runSound("raw/call_soldier.mp3");
}

void ControlAudio::updateScheduleAudio(float dt) {
  advanceWindow(isAudioSoldierAttack, timeSoldierAttack, dt, TIME_ATTACK_WINDOW);
  advanceWindow(isAudioZombieAttack, timeZombieAttack, dt, TIME_ATTACK_WINDOW);
  advanceWindow(isRunSoundCallSoldier, timeCallSoldier, dt, TIME_CALL_SOLDIER_WINDOW);
}
