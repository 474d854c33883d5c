/// @file game_statics.cpp The start-of-process values of the game's shared state.
#include "shell/game_statics.h"

#include "audio/control_audio.h"
#include "bridge/host_runtime.h"
#include "bridge/native_callbacks.h"
#include "scenes/load/scene_load.h"
#include "scenes/map/scene_maps.h"
#include "shell/control_data.h"
#include "shell/skeleton_cache.h"

// Assigns the start values one by one, repeating the initialisers in control_data.cpp, so a
// default changed there must be changed here too. The derived statistics need loadObject again
// afterwards, and a host must be attached anew.
void resetGameStatics() {
  ControlData::arrRobotDamage = {};
  ControlData::arrRobotBlood = {};
  ControlData::varEnergyHouse = 30;
  ControlData::varBloodCastle = 5000;
  ControlData::varTulletDame = 50;
  ControlData::varLeaderPercent = 10;
  ControlData::varMoneyGame = 200;
  ControlData::inItemBuy = -1;
  ControlData::varNumRate = 0;
  ControlData::timeShowAdd = 0.0f;
  ControlData::isSavedLoaded = false;
  // Drops the cached renderers and atlases, but skeletons parsed while keepParsedForProcess is on
  // survive, which spares the next game from parsing them again.
  SkeletonCache::reset();

  ControlAudio::isMusic = true;
  ControlAudio::isAudioZombieAttack = false;
  ControlAudio::timeZombieAttack = 0;
  ControlAudio::isAudioSoldierAttack = false;
  ControlAudio::timeSoldierAttack = 0;
  ControlAudio::isRunSoundCallSoldier = false;
  ControlAudio::timeCallSoldier = 0;

  SceneLoad::isStartFirst = true;
  SceneLoad::isClearMaps = false;
  SceneMaps::isNextMaps = false;
  SceneMaps::inTutorial = 0;
  HostRuntime::attach(nullptr);
  bridge::resetCallbacks();
}
