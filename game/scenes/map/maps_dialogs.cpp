/// @file maps_dialogs.cpp The map's dialogs: the rate prompt after the third finished battle of
/// a run, the quit dialog, the update question, and the rate and download buttons.
#include "audio/control_audio.h"
#include "bridge/trade_helper.h"
#include "eng/director.h"
#include "eng/engine.h"
#include "scenes/map/maps_widgets.h"
#include "scenes/map/scene_maps.h"
#include "shell/control_data.h"
#include "shell/palette.h"
#include "shell/store_keys.h"

namespace {

constexpr int kZRate = 10;
constexpr int kZDialog = 30;
constexpr int kRateAfterBattles = 3;

/// A dialog's dimmed layer with its frame, its text and the two answers: the answers' labels
/// are returned through yes and no (they are the touch areas).
std::shared_ptr<eng::LayerColor> yesNoDialog(const char* question, eng::Label*& text,
                                             eng::Label*& yes, eng::Label*& no) {
  auto layer = eng::LayerColor::create({0, 0, 0, 160});
  auto frame = eng::Sprite::create("play/pop_up.png");
  frame->setPosition(640, 384);
  layer->addChild(frame);
  auto label = maps::text(question, 30, {255, 255, 255}, {640, 430});
  text = label.get();
  layer->addChild(label);
  const auto answer = [&layer](const char* word, float x) {
    auto glow = eng::Sprite::create("play/pop_up_eff.png");
    glow->setPosition(x, 350);
    layer->addChild(glow, 0);
    auto wordLabel = maps::text(word, 40, palette::kCyan, {x, 350});
    eng::Label* raw = wordLabel.get();
    layer->addChild(wordLabel, 1);
    return raw;
  };
  yes = answer("Yes", 440);
  no = answer("No", 840);
  return layer;
}

}  // namespace

void SceneMaps::initRateGame() {
  if (ControlData::varNumRate != kRateAfterBattles || keys::read(keys::kRateAccepted)) return;
  statusAfterLoad = STATUS_RATE;
  ControlData::varNumRate = kRateAfterBattles + 1;  // once per run
  auto layer = eng::LayerColor::create({0, 0, 0, 160});
  auto popup = eng::Sprite::create("rate/popup_rate.png");
  popup->setPosition(640, 420);
  layer->addChild(popup);
  auto menu = eng::Menu::create();
  menu->addItem(maps::dimmedButton(
      "rate/button_rate.png", {675, 220}, [this](eng::MenuItem* s) { buttonRateYes(s); }, 100));
  menu->addItem(maps::dimmedButton(
      "rate/button_cancel.png", {870, 660}, [this](eng::MenuItem* s) { buttonRateNo(s); }, 100));
  layer->addChild(menu, 3);
  layerRate = layer.get();
  addChild(layer, kZRate);
}

void SceneMaps::buttonRateYes(eng::MenuItem* sender) {
  if (!layerRate) return;
  keys::write(keys::kRateAccepted, true);
  buttonRateNo(sender);
  TradeHelper::showRate();
}

void SceneMaps::buttonRateNo(eng::MenuItem*) {
  if (!layerRate) return;
  statusMaps = STATUS_IDLE;
  layerRate->removeFromParent();
  layerRate = nullptr;
}

void SceneMaps::buttonRate(eng::MenuItem*) {
  if (isMenuReady()) TradeHelper::showRate();
}

void SceneMaps::buttonDownload(eng::MenuItem*) {
  if (isMenuReady()) TradeHelper::showDownload();
}

void SceneMaps::buttonBack(eng::MenuItem*) {
  if (!isMenuReady()) return;
  ControlAudio::runSoundButton();
  initQuit();
}

void SceneMaps::initQuit() {
  statusMaps = STATUS_QUIT;
  eng::Label* text = nullptr;
  auto layer = yesNoDialog("Are you sure you want to exit?", text, labelQuitYes, labelQuitNo);
  layerQuit = layer.get();
  addChild(layer, kZDialog);
}

void SceneMaps::buttonQuitYes() {
  statusMaps = STATUS_LEAVING;
  // The engine's end path stores the coins and the ad timer and flushes the store, so what
  // the map changed without writing it (the tutorial's purchase, for one) is kept.
  eng::Engine& engine = eng::Engine::get();
  engine.shutdown();
  engine.director().end();
}

void SceneMaps::buttonQuitNo() {
  statusMaps = STATUS_IDLE;
  if (layerQuit) {
    layerQuit->removeAllChildren();
    layerQuit->removeFromParent();
  }
  layerQuit = nullptr;
  labelQuitYes = nullptr;
  labelQuitNo = nullptr;
}

void SceneMaps::initQuestionMaps() {
  auto layer =
      yesNoDialog("Update new version Apk!", labelQuestion, labelQuestionYes, labelQuestionNo);
  layerQuestion = layer.get();
  addChild(layer, kZDialog);
  hiddenQuestion();
}

void SceneMaps::showQuestion(int type) {
  statusMaps = STATUS_QUESTION;
  typeQuestion = type;
  if (!layerQuestion) return;
  layerQuestion->setVisible(true);
  layerQuestion->setPosition(0, 0);
  if (labelQuestion) labelQuestion->setString("Update new version Apk!");
}

void SceneMaps::hiddenQuestion() {
  statusMaps = STATUS_IDLE;
  if (!layerQuestion) return;
  layerQuestion->setVisible(false);
  layerQuestion->setPosition(-1280, 0);
}

void SceneMaps::buttonQuestionYes() {
  hiddenQuestion();
  buttonRate(nullptr);
}

void SceneMaps::buttonQuestionNo() {
  hiddenQuestion();
}
