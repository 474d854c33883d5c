/// @file init_read_file.cpp Choosing, reading and applying the battle's level or stage file.
#include "battle/level_file.h"
#include "battle/scene_play.h"
#include "eng/engine.h"
#include "shell/store_keys.h"

void ScenePlay::initReadFile() {
  isBornZombieEnd = false;
  indexWaveFirst = 0;
  timeWave = 0;
  indexWaveLoop = 0;
  timeGameOver = 0;
  kindBornZombie = 0;
  countBornZombie = 0;
  timeWaveStep = 1.0f;
  varWaveSecond = 0;
  timeBornZombieStep = 0.5f;
  isWaveFirst = true;
  indexRunningLoopRecord = -1;
  isTargetBombSet = false;

  const bool defence = isModeDefense == 1;
  const int number = keys::read(keys::kLevelPlay);
  // A missing or unreadable file reads as empty text: no records, no births.
  const std::string text =
      eng::Engine::get().files().getStringFromFile(levelFileName(defence, number));
  const WaveScript script = parseLevelText(text, defence);
  arrWaveFirst = script.first;
  arrWaveLoop = script.loop;
  if (script.hasEnergy) varEnergy = script.energy;
}
