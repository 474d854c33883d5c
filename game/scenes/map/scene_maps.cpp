/// @file scene_maps.cpp The world map's tables, its set-up, its nine-step staged loading, its
/// step and the dispatch of touches and keys to every map feature.
#include "scenes/map/scene_maps.h"

#include "audio/control_audio.h"
#include "bridge/trade_helper.h"
#include "eng/actions.h"
#include "eng/director.h"
#include "eng/engine.h"
#include "eng/log.h"
#include "scenes/common/progress_notice.h"
#include "scenes/map/maps_progress.h"
#include "shell/coin_packs.h"
#include "shell/control_data.h"
#include "shell/game_font.h"

// Runs the world map from its delayed set-up to play. initStart picks the level and page to show,
// then updateStep builds the rest one piece per tick until statusMaps leaves STATUS_LOADING. From
// then on statusMaps decides what a touch, a key or a page arrow may do, and an active tutorial
// takes touches ahead of the dialogs and the idle map. Later loading steps use what earlier ones
// made, so their order matters.
bool SceneMaps::isNextMaps = false;
// Both statics outlive a single scene, so their values carry over from one map visit to the next.
int SceneMaps::inTutorial = 0;

const std::array<float, 8> SceneMaps::arrCostBuy = shell::kCoinPacks;

const std::array<const char*, 9> SceneMaps::arrFileBossIcon{
    "maps/ils0.png", "maps/ils1.png", "maps/ils2.png", "maps/ils3.png", "maps/ils4.png",
    "maps/ils5.png", "maps/ils6.png", "maps/ils7.png", "maps/ils8.png"};

namespace {

constexpr int kZToast = 40;

}  // namespace

std::shared_ptr<eng::Scene> SceneMaps::createScene() {
  return shell::createLayerScene<SceneMaps>();
}

void SceneMaps::init() {
  scheduleOnce(
      [this](float) {
        // Set-up comes before the step and the listeners, so neither runs on a map without its
        // starting state.
        initStart();
        schedule([this](float dt) { updateStep(dt); }, STEP_INTERVAL, "updateStep");
        shell::addSceneListeners(
            *this, [this](eng::Touch& t) { return onTouchBegan(t); },
            [this](eng::KeyCode key) { onKeyReleased(key); });
      },
      START_DELAY, "initStart");
}

void SceneMaps::initStart() {
  statusAfterLoad = STATUS_IDLE;
  countLoad = 0;
  statusMaps = STATUS_LOADING;
  initDailyReward();

  if (isNextMaps) {
    const int x = maps::readFrontier();
    // After a boss level the new frontier opens a new page, shown at once; otherwise the map
    // starts from the level just won and the unlock sequence moves on to the new one.
    levelCurrent = x % LEVEL_PAGE == 1 ? x : maps::readPlayedLevel();
  } else {
    levelCurrent = maps::readFrontier();
  }
  // At 46 the page would be (46 - 1) / 5 = 9, which pageOfLevel clamps to 8.
  inMaps = maps::pageOfLevel(levelCurrent);

  auto background = eng::Sprite::create("map.jpg");
  background->setPosition(640, 384);
  background->setScale(2);
  background->setBlendMode(eng::BlendMode::Additive);
  addChild(background, 0);

  auto scan = eng::Sprite::create("maps/effect_scan.png");
  scan->setScale(2, 10);
  scan->setBlendMode(eng::BlendMode::Additive);
  scan->setPosition(-200, 384);
  // The zero-length move jumps back to the left, so each sweep runs left to right.
  scan->runAction(eng::RepeatForever::create(eng::Sequence::create(
      {eng::MoveTo::create(6, {1480, 384}), eng::MoveTo::create(0, {-200, 384})})));
  spriteEffectScan = scan.get();
  addChild(scan, 4);

  initMenuButtonInGame();
  ControlAudio::runMusicMenu();
  TradeHelper::showBanner(true);
}

void SceneMaps::updateStep(float dt) {
  if (statusMaps == STATUS_LOADING) {
    updateLoadMaps();
    return;
  }
  updateTimeNotice(dt);
  updateVideoAds(dt);
}

// Each call does one step, then advances countLoad. Step 0 fills the table that loadImg reads in
// step 1, and the icons placed there must exist before step 5 sends the cursor to one.
void SceneMaps::updateLoadMaps() {
  switch (countLoad) {
    case 0:
      initReadFile();
      break;
    case 1:
      initPageGraphics();
      loadImg();
      break;
    case 2:
      initQuestionMaps();
      statusMaps = STATUS_LOADING;  // building the question hid it, which meant idle
      break;
    case 3:
      initLevelChoose();
      break;
    case 4:
      initBuyCard();
      statusMaps = STATUS_LOADING;  // same reason
      break;
    case 5:
      initEffectNextMaps();
      break;
    case 6:
      initTutorialMaps();
      break;
    case 7:
      initRateGame();
      break;
    case 8:
      // The unlock sequence puts STATUS_LEAVING here, and effectNextLevel lifts it after a 1 s
      // wait. This step comes three ticks after step 5, about 0.3 s; if it ran after that wait, it
      // would lock the map again.
      statusMaps = statusAfterLoad;
      // The map takes touches from this frame on: the moment a player can start, and what the
      // browser's start-up timing waits for.
      eng::log("scene", "world map ready");
      break;
    default:
      break;
  }
  ++countLoad;
}

void SceneMaps::initReadFile() {
  arrMapsData = readMapsTable();
}

bool SceneMaps::onTouchBegan(eng::Touch& touch) {
  dispatchTouch(touch.getLocation());
  return false;
}

// The first switch drops touches in the locked states before the tutorial sees them; an active
// tutorial then takes whatever is left. In the question and quit dialogs a touch outside both
// answers does nothing.
void SceneMaps::dispatchTouch(eng::Vec2 location) {
  switch (statusMaps) {
    case STATUS_LOADING:
    case STATUS_LEAVING:
    case STATUS_RATE:
    case STATUS_REWARD:
      return;
    default:
      break;
  }
  if (isTutorialMaps) {
    updateTutorialTouch(location);
    return;
  }
  switch (statusMaps) {
    case STATUS_QUESTION:
      if (labelQuestionYes && labelQuestionYes->getBoundingBox().containsPoint(location)) {
        buttonQuestionYes();
      } else if (labelQuestionNo && labelQuestionNo->getBoundingBox().containsPoint(location)) {
        buttonQuestionNo();
      }
      return;
    case STATUS_LEVEL_CHOOSE:
      hiddenLevelChoose();
      return;
    case STATUS_BUY_CARD:
      setTouchBegan(location);
      return;
    case STATUS_QUIT:
      if (labelQuitYes && labelQuitYes->getBoundingBox().containsPoint(location)) {
        buttonQuitYes();
      } else if (labelQuitNo && labelQuitNo->getBoundingBox().containsPoint(location)) {
        buttonQuitNo();
      }
      return;
    case STATUS_END_FINISH:
      endStatusEndFinish();
      return;
    case STATUS_IDLE:
      touchIdleMap(location);
      return;
    default:
      return;
  }
}

void SceneMaps::touchIdleMap(eng::Vec2 location) {
  if (spriteEndFinish && spriteEndFinish->getBoundingBox().containsPoint(location)) {
    sendStatusEndFinish();
    return;
  }
  for (eng::Sprite* icon : arrIconLevel) {
    if (!icon || !icon->getBoundingBox().containsPoint(location)) continue;
    // With levelCurrent 7, icon 7 opens the choice panel while icon 8 only blinks. After a blink
    // the loop goes on, so the reward below still gets its turn.
    if (icon->getTag() <= levelCurrent) {
      levelChoose = icon->getTag();
      showLevelChoose();
      return;
    }
    icon->runAction(eng::Sequence::create({eng::FadeOut::create(0.1f), eng::FadeIn::create(0.1f)}));
  }
  if (isRewardOpen && spriteReward && spriteReward->getBoundingBox().containsPoint(location)) {
    initReward();
  }
}

void SceneMaps::onKeyReleased(eng::KeyCode) {
  if (statusMaps == STATUS_IDLE && !isTutorialMaps) initQuit();
}

void SceneMaps::showMoney() {
  if (labelMoney) labelMoney->setString(std::to_string(ControlData::varMoneyGame));
  progress::showNotice(*this);
}

bool SceneMaps::isMenuReady() const {
  return !isTutorialMaps && statusMaps == STATUS_IDLE;
}

void SceneMaps::showToast(const std::string& text, eng::Color3B color) {
  auto toast = eng::Label::createWithTTF(text, shell::kGameFont, 40);
  toast->setPosition(640, 300);
  toast->setColor(color);
  // Gone after 2.5 s in total. Each call makes its own label, so toasts shown within that time
  // overlap.
  toast->runAction(eng::Sequence::create(
      {eng::DelayTime::create(2), eng::FadeOut::create(0.5f), eng::RemoveSelf::create()}));
  addChild(toast, kZToast);
}
