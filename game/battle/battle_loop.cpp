/// @file battle_loop.cpp The 0.05 s simulation step: the match states (loading, frozen, paused,
/// running, ending), the order of the running sub-steps, and what a finished battle stores.
#include <algorithm>

#include "audio/control_audio.h"
#include "battle/scene_play.h"
#include "battle/units/object_castle.h"
#include "eng/director.h"
#include "scenes/load/scene_load.h"
#include "scenes/map/scene_maps.h"
#include "shell/control_data.h"
#include "shell/economy.h"
#include "shell/safe_math.h"
#include "shell/store_keys.h"

void ScenePlay::updateStep(float dt) {
  if (isLoadGames) {
    updateGameLoad();
    return;
  }
  if (isShowReward) return;
  if (!isTouchReady) {
    timeTouch += dt;
    if (timeTouch > 0.1) isTouchReady = true;
  }
  ControlAudio::updateScheduleAudio(dt);
  if (isTutorialPlay) return;
  ControlData::timeShowAdd += dt;
  const bool baseFell = castleRobot && castleRobot->varBlood < 1;
  const bool gateFell = castleZombie && castleZombie->varBlood < 1;
  if (isDefenseWin) {
    updateEnding(dt, true);
  } else if (baseFell || gateFell) {
    // The ending is shown at its own pace.
    if (isFastForward) loadSpeed();
    // Both falling in one step is a defeat.
    updateEnding(dt, !baseFell);
  } else if (!(layerPause && layerPause->isVisible())) {
    updateRunning(dt);
  }
}

void ScenePlay::updateRunning(float dt) {
  updateEnergy(dt);
  updateBornZombie(dt);
  timeBornRobot += dt;
  if (timeBornRobot > 0.3) {
    timeBornRobot -= 0.3;
    updateBornRobot(0, false);
  }
  loadMatrixNull(dt);
  if (isHealRobot) runHealRobot();
  if (isHealZombie) runHealZombie();
  updateRobot(dt);
  updateZombie(dt);
  if (isResetDamageZombie) resetDamageZombie();
  if (isResetDamageRobot) resetDamageRobot();
  updateCastleRobot(dt);
  updateEffectScreenForBomb(dt);
  if (!isAutoPlay) updateObjectBuy(dt);
  updateRobotBoss(dt);
}

void ScenePlay::updateEnding(float dt, bool victory) {
  // Units finish what they are doing, but nobody decides, moves, attacks or is born.
  timeGameOver += dt;
  loadMatrixNull(dt);
  if (!(timeGameOver > 6.0)) return;
  timeGameOver = 0;
  // The coins earned count whatever the outcome.
  economy::store();
  ++ControlData::varNumRate;
  if (!victory) {
    SceneLoad::isClearMaps = false;
    eng::Director::getInstance()->replaceScene(SceneLoad::createScene());
    return;
  }
  advanceProgress();
  initReward();
}

void ScenePlay::advanceProgress() {
  const bool defence = isModeDefense == 1;
  const keys::IntKey& progressKey = defence ? keys::kDefenseFrontier : keys::kFrontier;
  const std::int32_t played = keys::read(keys::kLevelPlay);
  const std::int32_t frontier = keys::read(progressKey);
  // Only a win at the frontier moves it; "x" stops once every level is won.
  if (played != frontier) return;
  std::int32_t next = safe::satAdd(frontier, 1);
  if (!defence) next = std::min(next, keys::kFrontierMax);
  keys::write(progressKey, next);
  keys::flush();
  if (!defence && next > frontier) SceneMaps::isNextMaps = true;
}
