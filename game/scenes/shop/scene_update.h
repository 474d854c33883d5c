/// @file scene_update.h The upgrade shop: ten item cards on a sliding strip, their prices and
/// purchases, the frame around them (header, coins, back, rate, download and sound buttons,
/// paging arrows), the coin-pack panel and the first-run shop tutorial. The work is split by
/// concern: scene_update.cpp (tables, set-up, step, input), scene_update_frame.cpp,
/// scene_update_cards.cpp, scene_update_purchase.cpp, scene_update_coin_shop.cpp and
/// scene_update_tutorial.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "bridge/host_receiver.h"
#include "eng/input.h"
#include "eng/label.h"
#include "eng/menu.h"
#include "eng/scene.h"
#include "eng/skeleton/skeleton_animation.h"
#include "eng/sprite.h"
#include "scenes/common/coin_shop_panel.h"
#include "shell/scene_builder.h"

class SceneUpdate : public bridge::ReceiverLayer {
 public:
  static constexpr int NUM_ITEM = 10;
  static constexpr int NUM_COST = 16;
  /// Index of the leftmost card when the strip is at its right end (cards 7, 8, 9 shown).
  static constexpr int PAGE_LAST = 7;
  static constexpr float PAGE_WIDTH = 400;
  static constexpr float PAGE_MOVE_TIME = 0.2f;
  /// Interval of the scene's step, and the delay of its set-up after creation.
  static constexpr float STEP_INTERVAL = 0.06f;
  static constexpr float START_DELAY = 0.1f;
  /// Seconds the tutorial hand stays hidden after the tutorial's purchase.
  static constexpr float TUTORIAL_PAUSE = 2.0f;

  /// A scene holding a new shop layer; the caller hands it to the director.
  static std::shared_ptr<eng::Scene> createScene();

  /// Shop names of upgrade items 0 to 9.
  static const std::array<const char*, NUM_ITEM> arrNameUpgrade;
  /// Card descriptions of upgrade items 0 to 9.
  static const std::array<const char*, NUM_ITEM> arrDescription;
  /// Figure of each item: 10 records of (skeleton file, atlas file, skin, animation).
  static const std::array<const char*, 40> arrFileSpine;
  /// Highest level of each item.
  static const std::array<int, NUM_ITEM> arrObjectLevelMax;
  /// Prices by item (row) and current level (column, see costUpgrade).
  static const std::array<std::array<int, NUM_COST>, NUM_ITEM> arrCostUpgrade;

  /// Price of the next level of an item at its current level: entry level - 1 of the item's
  /// row up to level 14, entry 14 from level 15 on (the last column is never used). A level of
  /// 0 or below (never written by the game) costs the first entry; an item out of range is
  /// clamped to 0..9. No level indexes outside the table.
  static int costUpgrade(int item, int level);
  /// The stored level of an item (default 1).
  static std::int32_t levelOf(int item);

  // --- set-up ------------------------------------------------------------------------------
  /// Schedules, 0.1 s later, initStart followed by the step every 0.06 s and the listeners.
  void init();
  /// The back-key listener and a swallowing touch listener that never claims a touch.
  void initListeners();
  /// Builds the frame, then the cards, the coin-pack panel and the tutorial.
  void initStart();
  void initFrame();
  void initFileDesign();
  void initBuyCard();
  void initTutorial();

  /// The scene's step: the ad timer and the tutorial's pause.
  void updateStep(float dt);
  /// Ends the tutorial's 2 s pause after its purchase: the hand comes back for the back button.
  void updateTutorial(float dt);

  // --- cards and purchases -----------------------------------------------------------------
  void buttonBuy(eng::MenuItem* sender);
  /// Refreshes card i after a purchase (clamping a stored level above the maximum).
  void loadDesignItem(int i);
  /// Shows each card's lock exactly when its price exceeds the coins.
  void loadAllItem();
  void buttonLeft(eng::MenuItem* sender);
  void buttonRight(eng::MenuItem* sender);

  // --- frame buttons -----------------------------------------------------------------------
  void loadAudio();
  void buttonBack(eng::MenuItem* sender);
  void buttonRate(eng::MenuItem* sender);
  void buttonDownload(eng::MenuItem* sender);
  void buttonAudio(eng::MenuItem* sender);
  void buttonAdd(eng::MenuItem* sender);

  // --- coin-pack panel ---------------------------------------------------------------------
  void displayBuyCard();
  void hiddenBuyCard(eng::MenuItem* sender);
  void setTouchBegan(eng::Vec2 location);
  /// The host's results while it runs: purchases (a video result is not for the
  /// shop).
  bool receivePurchase(bool ok) override;
  void receiveVideo(bool ok) override;
  /// The host store's result, delivered by the bridge while the shop is running.
  void didPurchaseItem(bool success);

  // --- input -------------------------------------------------------------------------------
  bool onTouchBegan(eng::Touch& touch);
  void onKeyReleased(eng::KeyCode key);

  // === state (public: the tests read it) ===================================================
  bool isReadyUpdate = false;
  eng::Label* labelMoney = nullptr;
  eng::Sprite* spriteAudio = nullptr;
  eng::MenuItem* itemDownload = nullptr;
  eng::MenuItem* itemRight = nullptr;
  eng::MenuItem* itemLeft = nullptr;

  /// The coin-pack panel (its layer is layerBuyCard, its pack areas arrBuyCard).
  CoinShopPanel panelBuyCard;

  int inPage = 0;
  eng::LayerColor* layerItems = nullptr;
  std::array<eng::Sprite*, NUM_ITEM> arrTabItem{};
  std::array<eng::Label*, NUM_ITEM> arrLabelLv{};
  /// Per card: [0] the first value (damage, or the item's only value), [1] hit points.
  std::array<std::array<eng::Label*, 2>, NUM_ITEM> arrLabelValue{};
  /// Per card: [0] the first value's step, [1] the hit-point step.
  std::array<std::array<eng::Label*, 2>, NUM_ITEM> arrLabelAdd{};
  std::array<eng::Label*, NUM_ITEM> arrLabelNext{};
  std::array<eng::Menu*, NUM_ITEM> arrMenuBuy{};
  std::array<eng::Label*, NUM_ITEM> arrLabelCost{};
  std::array<eng::Sprite*, NUM_ITEM> arrIconMoney{};
  std::array<eng::Sprite*, NUM_ITEM> arrLockBuy{};

  bool isTutorialUpdate = false;
  int stepTutorial = 0;
  float timeTutorial = 0;
  eng::SkeletonAnimation* nodeTutorial = nullptr;

 protected:
  SceneUpdate() = default;
  template <class T>
  friend std::shared_ptr<eng::Scene> shell::createLayerScene();

 private:
  void initItemCard(int i);
  void initItemValues(int i, eng::Sprite& card);
  void initItemBuy(int i, eng::Sprite& card, int level);
  void showMaxLevel(int i);
  void showItemValues(int i);
  void showItemPrice(int i, int level);
  void showMoney();
  void movePage();
  bool isFrameReady() const;
};
