/// @file scene_maps.h The world map: nine pages of five levels, the unlock sequence after a won
/// frontier level, the level choice and every way into a battle or the upgrade shop, the daily
/// reward, the coin shop and rewarded videos, the rate, quit and update dialogs, the menu, the
/// sound switch, the first-run tutorial and the ending story. The work is split by concern:
/// scene_maps.cpp (tables, set-up, staged loading, step, input dispatch), maps_file.*,
/// maps_pages.cpp, maps_unlock.cpp, maps_level_choose.cpp, maps_daily_reward.cpp,
/// maps_coin_shop.cpp, maps_dialogs.cpp, maps_menu.cpp, maps_tutorial.cpp, maps_ending.cpp.
#pragma once

#include <array>
#include <memory>

#include "bridge/host_receiver.h"
#include "eng/input.h"
#include "eng/label.h"
#include "eng/menu.h"
#include "eng/scene.h"
#include "eng/skeleton/skeleton_animation.h"
#include "eng/sprite.h"
#include "scenes/common/coin_shop_panel.h"
#include "scenes/map/maps_file.h"
#include "shell/scene_builder.h"

class SceneMaps : public bridge::ReceiverLayer {
 public:
  static constexpr int NUM_LEVEL = 45;
  static constexpr int NUM_PAGE = 9;
  static constexpr int LEVEL_PAGE = 5;
  /// Frontier once every level is won.
  static constexpr int LEVEL_END = 46;
  /// Interval of the scene's step, and the delay of its set-up after creation.
  static constexpr float STEP_INTERVAL = 0.1f;
  static constexpr float START_DELAY = 0.1f;
  /// Daily reward: opens a day after the last claim, lost after two.
  static constexpr int TIME_DAY = 86400;
  static constexpr int TIME_WINDOW = 172800;
  /// The free-coins button shows once the last free video is more than this many seconds old.
  static constexpr int TIME_FREE_VIDEO = 179;
  /// The defence stage above which the map asks for an update instead of starting a battle,
  /// and above which it offers no defence button at all.
  static constexpr int DEFENSE_QUESTION = 270;
  static constexpr int DEFENSE_MAX = 300;

  /// Values of statusMaps.
  enum Status {
    STATUS_LOADING = 0,
    STATUS_IDLE = 1,
    STATUS_QUESTION = 2,
    STATUS_LEVEL_CHOOSE = 4,
    STATUS_LEAVING = 5,
    STATUS_BUY_CARD = 6,
    STATUS_RATE = 7,
    STATUS_QUIT = 8,
    STATUS_REWARD = 9,
    STATUS_END_FINISH = 10,
  };

  static std::shared_ptr<eng::Scene> createScene();

  /// Set by the battle when a won level advanced the frontier; the map then plays its unlock.
  static bool isNextMaps;
  /// Map tutorial phase (store key "j").
  static int inTutorial;
  /// Coin packs sold through the host store: (coins, price in US dollars) for packs 0 to 3.
  static const std::array<float, 8> arrCostBuy;
  /// Boss picture of each map page.
  static const std::array<const char*, 9> arrFileBossIcon;

  // --- set-up and staged loading -------------------------------------------------------------
  /// Schedules the one-shot set-up 0.1 s later (initStart, the step, the listeners).
  void init();
  void initStart();
  /// The scene's step: one loading step while loading, then the daily countdown and the
  /// free-coins button.
  void updateStep(float dt);
  void updateLoadMaps();
  void initReadFile();

  // --- pages (maps_pages.cpp) ----------------------------------------------------------------
  void initPageGraphics();
  void loadImg();
  void buttonLeft(eng::MenuItem* sender);
  void buttonRight(eng::MenuItem* sender);

  // --- unlock sequence (maps_unlock.cpp) -----------------------------------------------------
  void initEffectNextMaps();
  void effectNextLevel();

  // --- level choice and ways out (maps_level_choose.cpp) -------------------------------------
  void initLevelChoose();
  void showLevelChoose();
  void hiddenLevelChoose();
  void buttonPlay(eng::MenuItem* sender);
  void buttonModeDefense(eng::MenuItem* sender);
  void buttonUpdate(eng::MenuItem* sender);

  // --- daily reward (maps_daily_reward.cpp) --------------------------------------------------
  void initDailyReward();
  void updateTimeNotice(float dt);
  void initReward();
  void buttonClaim(eng::MenuItem* sender);

  // --- coin shop and videos (maps_coin_shop.cpp) ---------------------------------------------
  void initBuyCard();
  void displayBuyCard();
  void hiddenBuyCard(eng::MenuItem* sender);
  void buttonAdd(eng::MenuItem* sender);
  void setTouchBegan(eng::Vec2 location);
  /// The host's results while it runs: purchases and videos.
  bool receivePurchase(bool ok) override;
  void receiveVideo(bool ok) override;
  /// The host store's result, delivered by the bridge while the map is running.
  void didPurchaseItem(bool success);
  void updateVideoAds(float dt);
  void buttonFreeVideo(eng::MenuItem* sender);
  void buttonOpenVideoAds(eng::MenuItem* sender);
  /// The host's video result, delivered by the bridge while the map is running.
  void didGetRewardedAds(bool success);

  // --- dialogs (maps_dialogs.cpp) ------------------------------------------------------------
  void initRateGame();
  void buttonRateYes(eng::MenuItem* sender);
  void buttonRateNo(eng::MenuItem* sender);
  void buttonRate(eng::MenuItem* sender);
  void buttonDownload(eng::MenuItem* sender);
  void buttonBack(eng::MenuItem* sender);
  void initQuit();
  void buttonQuitYes();
  void buttonQuitNo();
  void initQuestionMaps();
  void showQuestion(int type);
  void hiddenQuestion();
  void buttonQuestionYes();
  void buttonQuestionNo();

  // --- menu, sound, tutorial, ending (maps_menu.cpp, maps_tutorial.cpp, maps_ending.cpp) -----
  void initMenuButtonInGame();
  void loadAudio();
  void buttonAudio(eng::MenuItem* sender);
  void initTutorialMaps();
  void updateTutorialTouch(eng::Vec2 location);
  void sendStatusEndFinish();
  void endStatusEndFinish();

  // --- input ---------------------------------------------------------------------------------
  bool onTouchBegan(eng::Touch& touch);
  void onKeyReleased(eng::KeyCode key);

  /// Shows the coin count in the header.
  void showMoney();
  /// True while the tutorial is off and the map is idle: the rule of every menu button.
  bool isMenuReady() const;

  // === state (public: the tests read it) =====================================================
  int statusMaps = STATUS_LOADING;
  int statusAfterLoad = STATUS_LOADING;
  int countLoad = 0;
  MapsTable arrMapsData{};
  int levelCurrent = 0;
  int levelChoose = 0;
  int inMaps = 0;
  bool isTutorialMaps = false;

  std::array<eng::Sprite*, LEVEL_PAGE> arrIconLevel{};
  std::array<eng::Label*, LEVEL_PAGE - 1> arrLabelLevel{};
  eng::Label* labelLevelBoss = nullptr;
  eng::Sprite* spriteBossIcon = nullptr;
  eng::Sprite* spriteCursor = nullptr;
  eng::Sprite* spriteLevelGlow = nullptr;
  eng::Sprite* spriteEffectScan = nullptr;
  eng::Sprite* spriteEndFinish = nullptr;
  /// The last unlock animation played (it stays on its last frame).
  eng::SkeletonAnimation* skeletonUnlock = nullptr;
  eng::MenuItem* itemLeft = nullptr;
  eng::MenuItem* itemRight = nullptr;
  eng::LayerColor* layerLevelChoose = nullptr;
  eng::Label* labelLevelChoose = nullptr;
  eng::Label* labelMoney = nullptr;

  // daily reward
  double timeReward = 0;
  bool isRewardOpen = false;
  eng::Sprite* spriteReward = nullptr;
  eng::Label* labelReward = nullptr;
  eng::LayerColor* layerReward = nullptr;
  int moneyReward = 0;
  int moneyVideo = 0;

  // coin shop and videos (the panel's layer is layerBuyCard, its pack areas arrBuyCard)
  CoinShopPanel panelBuyCard;
  eng::MenuItem* itemFreeVideo = nullptr;
  bool isVideoReward = false;

  // dialogs
  eng::LayerColor* layerRate = nullptr;
  eng::LayerColor* layerQuit = nullptr;
  eng::Label* labelQuitYes = nullptr;
  eng::Label* labelQuitNo = nullptr;
  eng::LayerColor* layerQuestion = nullptr;
  eng::Label* labelQuestion = nullptr;
  eng::Label* labelQuestionYes = nullptr;
  eng::Label* labelQuestionNo = nullptr;
  int typeQuestion = 0;

  // menu, tutorial, ending
  eng::Sprite* spriteAudio = nullptr;
  eng::MenuItem* itemDownload = nullptr;
  eng::MenuItem* itemUpdate = nullptr;
  eng::MenuItem* itemModeDefense = nullptr;
  eng::Label* labelModeDefense = nullptr;
  eng::SkeletonAnimation* skeleTutorial = nullptr;
  int lineEndFinish = 0;

 protected:
  SceneMaps() = default;
  template <class T>
  friend std::shared_ptr<eng::Scene> shell::createLayerScene();

 private:
  void dispatchTouch(eng::Vec2 location);
  void touchIdleMap(eng::Vec2 location);
  /// The toast every coin credit and the offline warning use: a label at (640, 300) that
  /// fades out after 2 s and removes itself.
  void showToast(const std::string& text, eng::Color3B color);
  void removeRewardPanel();
};
