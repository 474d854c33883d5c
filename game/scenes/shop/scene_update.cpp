/// @file scene_update.cpp The upgrade shop's tables, its set-up, its step and its input.
#include "scenes/shop/scene_update.h"

#include <algorithm>

#include "eng/director.h"
#include "eng/engine.h"
#include "scenes/common/progress_notice.h"
#include "shell/control_data.h"
#include "shell/store_keys.h"
#include "shell/upgrade_prices.h"

// The index is the item number, shared by every per-item table and by the item switches in the
// cards' code: name 6, description 6, record 6 of arrFileSpine and row 6 of the prices all belong
// to one card. An item moved in one table must move in all of them, and its stored level is keyed
// by the same number.
const std::array<const char*, 10> SceneUpdate::arrNameUpgrade{
    "Gunner",  "Blader",  "Tanker", "Bomber",      "Healer",
    "General", "Factory", "Armory", "Auto Turret", "Commander"};

const std::array<const char*, 10> SceneUpdate::arrDescription{
    "Normal movement speed, attack single target, attack land and air",
    "Rapid movement speed, attack single target, attack land only",
    "Slow movement speed, attack single target, attack land only",
    "Normal movement speed, strong range explosive power, attack land only",
    "Slow movement speed, restores soldier's energy each 4 seconds",
    "Slow movement speed, attack single target, attack land only",
    "Produces energy each 4 seconds",
    "Upgrade HP of military base",
    "A automated defensive combat structure",
    "Increase soldier's ATK"};

// clang-format off
const std::array<const char*, 40> SceneUpdate::arrFileSpine{
    "spine/soldier_01.json", "spine/group_soldiers.atlas", "soldier_01", "move",
    "spine/soldier_02.json", "spine/group_soldiers.atlas", "soldier_02", "move",
    "spine/soldier_03.json", "spine/group_soldiers.atlas", "soldier_03", "move",
    "spine/soldier_04.json", "spine/group_soldiers.atlas", "soldier_04", "move",
    "spine/soldier_05.json", "spine/group_soldiers.atlas", "soldier_05", "move",
    "spine/general.json", "spine/general.atlas", "general", "move",
    "spine/enegy_building.json", "spine/group_buildings.atlas", "default", "idle",
    "spine/main_building.json", "spine/group_buildings.atlas", "default", "idle",
    "spine/turret.json", "spine/turret.atlas", "default", "attack_air",
    "spine/commander.json", "spine/commander.atlas", "default", "idle"};
// clang-format on

const std::array<int, 10> SceneUpdate::arrObjectLevelMax = shell::kUpgradeLevelMax;

const std::array<std::array<int, SceneUpdate::NUM_COST>, SceneUpdate::NUM_ITEM>
    SceneUpdate::arrCostUpgrade = shell::kUpgradeCosts;

int SceneUpdate::costUpgrade(int item, int level) {
  return shell::upgradeCost(item, level);
}

// Read from the store at each call and not cached, so a level written by buttonBuy is already seen
// by the loadDesignItem and loadAllItem calls that follow it.
std::int32_t SceneUpdate::levelOf(int item) {
  return keys::read(keys::upgradeLevel(item));
}

std::shared_ptr<eng::Scene> SceneUpdate::createScene() {
  return shell::createLayerScene<SceneUpdate>();
}

// Nothing exists until the one-shot timer fires: isReadyUpdate stays false and the node pointers
// stay null for the first 0.1 s. Inside the timer initStart comes first, so neither the step nor a
// touch or key can meet a half-built shop.
void SceneUpdate::init() {
  scheduleOnce(
      [this](float) {
        initStart();
        schedule([this](float dt) { updateStep(dt); }, STEP_INTERVAL, "updateStep");
        initListeners();
      },
      START_DELAY, "initStart");
}

void SceneUpdate::initListeners() {
  shell::addSceneListeners(
      *this, [this](eng::Touch& t) { return onTouchBegan(t); },
      [this](eng::KeyCode key) { onKeyReleased(key); });
}

void SceneUpdate::initStart() {
  isReadyUpdate = true;
  initFrame();
  initFileDesign();
  initBuyCard();
  initTutorial();
  progress::showNotice(*this);
}

// The time spent in the shop counts towards the shared timeShowAdd, which is only added to here.
// The tutorial gets the same dt and uses it only during its pause.
void SceneUpdate::updateStep(float dt) {
  ControlData::timeShowAdd += dt;
  updateTutorial(dt);
}

bool SceneUpdate::onTouchBegan(eng::Touch& touch) {
  // The panel's packs are plain pictures, so the scene looks for them itself; the touch is
  // never claimed, which leaves it to the buttons.
  if (isReadyUpdate && panelBuyCard.isShown()) setTouchBegan(touch.getLocation());
  return false;
}

// The key is ignored for the whole tutorial, even at its last step, where the on-screen back
// button does work.
void SceneUpdate::onKeyReleased(eng::KeyCode) {
  if (!isTutorialUpdate) buttonBack(nullptr);
}
