/// @file scene_play.h The battle scene: one layer owning the field, the unit pools, the two
/// castles and the battle interface. Its work is split by concern across the battle/ folder:
/// set-up and the simulation step (scene_play.cpp, battle_loop.cpp), the field and level file
/// (field.cpp, level_file.cpp), spawning, targeting, damage, unit stepping, and the interface
/// (economy, leader skill, HUD and pause panel, reward, tutorial and auto mode).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/level_file.h"
#include "battle/units/unit_effects.h"
#include "bridge/host_receiver.h"
#include "eng/input.h"
#include "eng/label.h"
#include "eng/menu.h"
#include "eng/progress_timer.h"
#include "eng/scene.h"
#include "eng/skeleton/skeleton_animation.h"
#include "eng/sprite.h"
#include "shell/scene_builder.h"

class ObjectZombie;
class ObjectRobot;
class ObjectCastle;
class ObjectBuy;

class ScenePlay : public bridge::ReceiverLayer {
 public:
  static constexpr int COLS = 21;
  static constexpr int ROWS = 6;
  static constexpr int POOL = 30;

  /// The battle scene's factory: a scene holding one set-up battle layer.
  static std::shared_ptr<eng::Scene> createScene();
  /// The battle layer of the running scene, or nullptr when the battle is not running.
  static ScenePlay* running();

  ~ScenePlay() override;

  /// The layer's set-up: schedules the one-shot "initStart" after 0.1 s.
  void init();

  // --- set-up ------------------------------------------------------------------------------
  void initStart();
  void updateGameLoad();
  void initReadFile();
  void initEnergyGames();
  void initFontsGames();
  /// The living-soldier read-out, "%d/30" from the first frame on; rewritten only on a change.
  void showSoldierCount(int soldiers);
  void initObjectBuy();
  void initButtonMenuGame();
  void initGamesSetting();
  void initAuto();
  void initSpeed();
  void initTutorial();
  void initSkillLeader();
  void initReward();

  // --- simulation step (every 0.05 s) -----------------------------------------------------
  void updateStep(float dt);
  void updateEnding(float dt, bool victory);
  void loadMatrixNull(float dt);
  void resetDamageRobot();
  void resetDamageZombie();
  void updateEnergy(float dt);
  void updateBornZombie(float dt);
  void bornZombieChild(int kind, eng::Vec2 cell);
  void updateBornRobot(int kind, bool byTouch);
  void updateRobotBoss(float dt);
  void updateRobot(float dt);
  void updateZombie(float dt);
  void updateCastleRobot(float dt);
  void updateObjectBuy(float dt);
  void runEffectScreenForBomb();
  void updateEffectScreenForBomb(float dt);
  void runHealRobot();
  void runHealZombie();

  // --- targeting --------------------------------------------------------------------------
  bool isRobotAttackZombie(int kind, eng::Vec2 cell);
  bool isZombieAttackRobot(int kind, eng::Vec2 cell);
  bool isCastleAttackZombie();
  eng::Vec2 returnNextPointRobot(int kind, eng::Vec2 cell);
  eng::Vec2 returnNextPointZombie(int kind, eng::Vec2 cell);
  eng::Vec2 getRobotShadowNext(eng::Vec2 cell);

  // --- damage -----------------------------------------------------------------------------
  void subBloodZombie(int kind, eng::Vec2 cell, int damage);
  void subBloodRobot(int kind, eng::Vec2 cell, int damage);
  void subBloodZombieFromCastle(int damage);

  // --- field geometry ---------------------------------------------------------------------
  /// Screen point of a cell: x = M_X_START + col * ITEM_WIDTH + 10 * row, y = M_Y_START +
  /// row * ITEM_HIGHT.
  static eng::Vec2 screenPointOfCell(eng::Vec2 cell);
  /// Whether the truncated cell lies on the 21 x 6 field.
  static bool isCellInField(eng::Vec2 cell);

  // --- interface --------------------------------------------------------------------------
  void buttonBuyEnergy(eng::MenuItem* sender);
  void buttonSkillLeader(eng::Node* sender);
  void buttonPause(eng::MenuItem* sender);
  void buttonContinue(eng::MenuItem* sender);
  void buttonReplay(eng::MenuItem* sender);
  void buttonMusic(eng::MenuItem* sender);
  void buttonRate(eng::MenuItem* sender);
  void buttonDownload(eng::MenuItem* sender);
  void buttonBack(eng::MenuItem* sender);
  void buttonClaim(eng::MenuItem* sender);
  void buttonOpenVideoAds(eng::MenuItem* sender);
  void didGetRewardedAds();
  /// The host's results while it runs: videos (a purchase result waits for the next
  /// map or shop).
  bool receivePurchase(bool ok) override;
  void receiveVideo(bool ok) override;
  void dislayPause();
  void hiddenPause();
  /// The player left the game (its window or page) while this battle ran: it comes back with
  /// the pause panel open, as if pause had been pressed, so no wave is lost on returning.
  void pauseWhenLeft();
  void loadAuto();
  /// Fast-forward on or off: the battle (its step, units, wave and General clocks) runs two
  /// frames of time per frame shown; the read-outs, panels and messages keep the shown pace.
  void loadSpeed();
  /// The toast "Not enough money" (and the like) at (640, 300), z 40.
  void showNotEnoughMoney();

  // --- input ------------------------------------------------------------------------------
  bool onTouchBegan(eng::Touch& touch);
  void onKeyReleased(eng::KeyCode key);

  // === state (public: the units' objects, the tests and the simulator read it) ============
  // Match state.
  bool isLoadGames = true;
  int varLoadStep = 0;
  bool isTouchReady = true;
  float timeTouch = 0;
  int isModeDefense = 0;
  ObjectCastle* castleRobot = nullptr;
  ObjectCastle* castleZombie = nullptr;
  std::array<ObjectRobot*, POOL> arrRobot{};
  std::array<ObjectZombie*, POOL> arrZombie{};
  float timeBornRobot = 0;
  float timeBornZombie = 0;
  float timeGameOver = 0;
  bool isDefenseWin = false;
  bool isShowReward = false;
  bool isEffectBomb = false;
  float timeEffectBomb = 0;
  bool isHealRobot = false;
  bool isHealZombie = false;
  bool isTutorialPlay = false;
  bool isAutoPlay = false;
  bool isFastForward = false;
  eng::LayerColor* layerPause = nullptr;

  // Field: occupancy grids [col][row], pending-effect grids, front-line markers.
  std::array<std::array<std::int32_t, ROWS>, COLS> arrMatrixRobot{};
  std::array<std::array<std::int32_t, ROWS>, COLS> arrIndexRobot{};
  std::array<std::array<std::int32_t, ROWS>, COLS> arrMatrixZombie{};
  std::array<std::array<std::int32_t, ROWS>, COLS> arrIndexZombie{};
  std::array<std::array<bool, ROWS>, COLS> arrFlagDamageZombie{};
  std::array<std::array<std::int32_t, ROWS>, COLS> arrDamageZombie{};
  std::array<std::array<bool, ROWS>, COLS> arrFlagDamageRobot{};
  std::array<std::array<std::int32_t, ROWS>, COLS> arrDamageRobot{};
  eng::Vec2 posZombieFirst{20, 3};
  eng::Vec2 posRobotFirst{0, 4};

  // Wave script and wave clock.
  std::array<WaveRecord, WAVE_SLOTS> arrWaveFirst{};
  std::array<WaveRecord, WAVE_SLOTS> arrWaveLoop{};
  bool isWaveFirst = false;  // set by the level read at set-up
  int indexWaveFirst = 0;
  int indexWaveLoop = 0;
  int varWaveSecond = 0;
  float timeWave = 0;
  float timeWaveStep = 1.0f;
  int kindBornZombie = 0;
  int countBornZombie = 0;
  float timeBornZombieStep = 0.5f;
  bool isBornZombieEnd = false;
  /// Where the running record came from, so a boss code is written back only into the
  /// repeating-phase record that started it (-1: not from the repeating list).
  int indexRunningLoopRecord = -1;
  /// Whether a kind-13 zombie has found a target in this battle (posTargetBomb is valid).
  bool isTargetBombSet = false;

  // Targeting and damage results.
  bool isAttackAir = false;
  eng::Vec2 posTargetBomb{0, 0};
  float varDamagePercent = 1.0f;
  eng::Vec2 posHealRobot{0, 0};
  int kindHealRobot = 0;
  int varHealRobot = 0;
  eng::Vec2 posHealZombie{0, 0};
  int kindHealZombie = 0;
  int varHealZombie = 0;
  bool isResetDamageZombie = false;
  bool isResetDamageRobot = false;

  // General.
  float timeGeneral = 0;
  int varCostGeneral = 300;
  eng::ProgressTimer* progressGeneral = nullptr;
  eng::Label* labelCostGeneral = nullptr;
  eng::Sprite* buttonGeneral = nullptr;

  // Energy and purchase bar.
  int varEnergy = 150;
  int varEnergyShow = 150;
  int varEnergyAdd = 0;
  float timeEnergy = 0;
  float timeEnergyStep = 4.0f;
  eng::Label* labelEnergy = nullptr;
  eng::Label* labelEnergyAdd = nullptr;
  std::array<ObjectBuy*, 5> arrObjectBuy{};
  eng::MenuItem* itemBuyEnergy = nullptr;

  // Leader skill.
  bool isSkillLeader = false;
  eng::Sprite* spriteSkillLeader = nullptr;
  eng::Label* labelSkillLeader = nullptr;
  eng::SkeletonAnimation* skeletonLeader = nullptr;

  // HUD and pause panel.
  eng::Label* labelMoney = nullptr;
  eng::Label* labelSoldier = nullptr;
  int shownSoldiers = -1;  // the count labelSoldier shows
  eng::Sprite* spriteAudio = nullptr;
  eng::Menu* menuGame = nullptr;
  eng::MenuItem* itemPause = nullptr;
  eng::MenuItem* itemContinue = nullptr;  // the pause panel's close button

  // Reward panel.
  eng::Node* layerReward = nullptr;
  int varMoneyReward = 0;

  // Tutorial and auto mode.
  eng::SkeletonAnimation* nodeTutorial = nullptr;
  eng::Sprite* buttonAuto = nullptr;
  eng::Sprite* buttonSpeed = nullptr;

 protected:
  ScenePlay();
  template <class T>
  friend std::shared_ptr<eng::Scene> shell::createLayerScene();

 private:
  void startListeners();
  // Pieces of the simulation step.
  void updateRunning(float dt);
  void updateWaveClock(float dt);
  void advanceProgress();
  void payForSoldier(int kind);
  void resolveZombieHit(int kind, eng::Vec2 cell);
  /// A one-shot effect skeleton (skin "default", one animation played once). Its files are
  /// read once per process (SkeletonCache::sharedData): a bomb lands every few seconds on a
  /// full field, and a batch plays battle after battle.
  std::shared_ptr<eng::SkeletonAnimation> oneShotSkeleton(const std::string& json,
                                                          const std::string& atlas,
                                                          const std::string& animation);
  /// A thrower's bomb where it lands, played for 1.5 s. Its node stays in the layer, hidden,
  /// once the bomb has gone and shows the next one, so a throw makes no nodes or actions.
  struct ThrownBomb {
    units::LayerNode<eng::SkeletonAnimation> node;
    std::shared_ptr<eng::DelayedCall> gone;
    bool flying = false;
  };
  std::vector<std::unique_ptr<ThrownBomb>> thrownBombs;
  void showBomb(eng::Vec2 cell);
  /// The layer's shake when something blows up (runEffectScreenForBomb), and the energy
  /// income's rise and fade (updateEnergy): kept and run again.
  std::shared_ptr<eng::Action> screenShake;
  std::shared_ptr<eng::Action> energyPopRise, energyPopFade;
  void payKillReward();
  void touchTutorial(eng::Vec2 p);
  /// A touch on the fast-forward switch, taken or refused; false when it was not on the switch.
  bool touchSpeed(eng::Vec2 p);
  // The unit standing in a cell of the occupancy grids (the cell is on the field), or nullptr.
  ObjectZombie* zombieAt(int col, int row);
  ObjectRobot* robotAt(int col, int row);
  /// Hits the zombie in a cell; whether the hit counted.
  bool hitZombieAt(int col, int row, int amount);
};
