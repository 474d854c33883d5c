/*
 * Drives the world map and the battle on a headless runner by finding the running scene's layer,
 * stepping frames until the wanted one appears and calling button handlers directly. Actions on a
 * layer that already runs are queued for the main thread, and each closure looks its layer up
 * again, because the scene may have changed before it runs. Opening a battle works differently: it
 * replaces the scene at once and steps the frames itself.
 */
#include "harness/map_player.h"

#include "battle/battle_face.h"
#include "battle/scene_play.h"
#include "battle/units/object_castle.h"
#include "eng/director.h"
#include "eng/scene.h"
#include "scenes/load/scene_load.h"
#include "scenes/map/scene_maps.h"

namespace harness {
namespace {

template <class T>
T* running(eng::headless::HeadlessRunner& runner) {
  eng::Scene* scene = runner.director().getRunningScene();
  if (!scene) return nullptr;
  for (const eng::NodePtr& child : scene->getChildren()) {
    if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
  }
  return nullptr;
}

// Steps before it looks, so even a layer that is already running costs one frame, and a limit of 0
// returns nullptr without looking.
template <class T>
T* stepUntil(eng::headless::HeadlessRunner& runner, int frames) {
  for (int i = 0; i < frames; ++i) {
    runner.step(1);
    if (T* layer = running<T>(runner)) return layer;
  }
  return nullptr;
}

// Answers through the handler of the dialog that is showing; a status not listed here is left
// alone.
void dismissDialog(SceneMaps& m) {
  switch (m.statusMaps) {
    case SceneMaps::STATUS_RATE:
      m.buttonRateNo(nullptr);
      break;
    case SceneMaps::STATUS_REWARD:
      m.buttonClaim(nullptr);
      break;
    case SceneMaps::STATUS_END_FINISH:
      m.endStatusEndFinish();
      break;
    case SceneMaps::STATUS_QUESTION:
      m.buttonQuestionNo();
      break;
    case SceneMaps::STATUS_QUIT:
      m.buttonQuitNo();
      break;
    case SceneMaps::STATUS_BUY_CARD:
      m.hiddenBuyCard(nullptr);
      break;
    default:
      break;
  }
}

}  // namespace

int mapLevelCount() {
  return SceneMaps::NUM_LEVEL;
}

bool isMapRunning(eng::headless::HeadlessRunner& runner) {
  return running<SceneMaps>(runner) != nullptr;
}

bool waitForMap(eng::headless::HeadlessRunner& runner, int frames) {
  return stepUntil<SceneMaps>(runner, frames) != nullptr;
}

// Returns false even when it has just queued an answer, so the caller must step a frame and ask
// again. While countLoad is below 9 no dialog is answered.
bool mapMenuReady(eng::headless::HeadlessRunner& runner) {
  SceneMaps* m = running<SceneMaps>(runner);
  if (!m || m->countLoad < 9) return false;
  if (m->isMenuReady()) return true;
  runner.director().runOnMainThread([&runner] {
    if (SceneMaps* now = running<SceneMaps>(runner)) dismissDialog(*now);
  });
  return false;
}

void playFromMap(eng::headless::HeadlessRunner& runner, int level) {
  runner.director().runOnMainThread([&runner, level] {
    if (SceneMaps* m = running<SceneMaps>(runner)) {
      m->levelChoose = level;
      m->showLevelChoose();
      m->buttonPlay(nullptr);
    }
  });
}

// The store keys are written before the loading scene is created, since the battle takes its mode
// and level from them.
ScenePlay* openBattleAsMap(eng::headless::HeadlessRunner& runner, int level) {
  runner.store().setIntegerForKey("h", 0);
  runner.store().setIntegerForKey("b", level);
  runner.store().setBoolForKey("m6", false);  // tutorial seen
  SceneLoad::isClearMaps = true;
  runner.director().replaceScene(SceneLoad::createScene());
  ScenePlay* battle = stepUntil<ScenePlay>(runner, 400);
  // The set-up gets at most 100 more frames, and the battle is returned even if isSetUp is still
  // false by then.
  for (int i = 0; battle && !battle::snapshot(*battle).isSetUp && i < 100; ++i) runner.step(1);
  return battle;
}

void bringGateDown(eng::headless::HeadlessRunner& runner) {
  runner.director().runOnMainThread([&runner] {
    ScenePlay* b = running<ScenePlay>(runner);
    // There is no castle until the set-up has made it, so a call before that does nothing.
    if (b && b->castleZombie) b->castleZombie->setBloodCastle(b->castleZombie->varBlood);
  });
}

void claimReward(eng::headless::HeadlessRunner& runner) {
  runner.director().runOnMainThread([&runner] {
    if (ScenePlay* b = running<ScenePlay>(runner)) b->buttonClaim(nullptr);
  });
}

}  // namespace harness
