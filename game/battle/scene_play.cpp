/// @file scene_play.cpp The battle scene's factory and set-up: the one-shot start 0.1 s after
/// creation (castles, unit pools, listeners, the simulation step) and the six staged set-up
/// steps that follow, one per simulation step.
#include "battle/scene_play.h"

#include "audio/control_audio.h"
#include "battle/units/object_castle.h"
#include "battle/units/object_robot.h"
#include "battle/units/object_zombie.h"
#include "eng/director.h"
#include "replay/battle_hook.h"
#include "shell/store_keys.h"

std::shared_ptr<eng::Scene> ScenePlay::createScene() {
  std::shared_ptr<eng::Scene> scene = shell::createLayerScene<ScenePlay>();
  replay::onBattleCreated(*scene);
  return scene;
}

ScenePlay* ScenePlay::running() {
  const eng::Director* director = eng::Director::getInstance();
  const eng::Scene* scene = director ? director->getRunningScene() : nullptr;
  if (!scene) return nullptr;
  for (const eng::NodePtr& child : scene->getChildren()) {
    if (auto* play = dynamic_cast<ScenePlay*>(child.get())) return play;
  }
  return nullptr;
}

ScenePlay::ScenePlay() = default;
ScenePlay::~ScenePlay() = default;

void ScenePlay::init() {
  scheduleOnce(
      [this](float) {
        initStart();
        schedule([this](float dt) { updateStep(dt); }, 0.05f, "updateStep");
        startListeners();
      },
      0.1f, "initStart");
}

void ScenePlay::startListeners() {
  shell::addSceneListeners(
      *this, [this](eng::Touch& t) { return onTouchBegan(t); },
      [this](eng::KeyCode key) { onKeyReleased(key); });
}

void ScenePlay::initStart() {
  isEffectBomb = false;
  isDefenseWin = false;
  isShowReward = false;
  isTouchReady = true;
  timeTouch = 0;
  isLoadGames = true;
  varLoadStep = 0;
  isHealRobot = false;
  isHealZombie = false;

  initSkillLeader();

  // Any stored mode other than 0 plays as a defence stage, so every rule agrees on the mode.
  isModeDefense = keys::read(keys::kBattleMode) != 0 ? 1 : 0;
  ObjectCastle::varModeGames = isModeDefense;

  auto background = eng::Sprite::create(isModeDefense == 0 ? "sp.jpg" : "bgd.jpg");
  background->setScale(2.0f);
  background->setPosition(640, 384);
  addChild(background);

  timeBornZombie = 0;
  timeBornRobot = 0;

  // The castles and the 30 + 30 units are made once here and recycled for the whole battle.
  castleRobot = ObjectCastle::create(this, true);
  castleZombie = ObjectCastle::create(this, false);
  for (int i = 0; i < POOL; ++i) {
    arrRobot[static_cast<std::size_t>(i)] = ObjectRobot::create(this);
    arrZombie[static_cast<std::size_t>(i)] = ObjectZombie::create(this);
  }

  ControlAudio::runMusicPlay();
}

void ScenePlay::updateGameLoad() {
  switch (varLoadStep) {
    case 0:
      initEnergyGames();
      initFontsGames();
      break;
    case 1:
      initObjectBuy();
      break;
    case 2:
      initReadFile();
      break;
    case 3:
      initButtonMenuGame();
      initGamesSetting();
      break;
    case 4:
      initAuto();
      initSpeed();
      initTutorial();
      resetDamageRobot();
      resetDamageZombie();
      break;
    default:
      isLoadGames = false;
      break;
  }
  ++varLoadStep;
}
