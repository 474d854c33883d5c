/// @file pause_panel.cpp The pause panel "SETTING": resume, replay, music, rate, download and
/// exit. While it shows, the battle step does nothing and only the panel's buttons act.
#include <string>

#include "audio/control_audio.h"
#include "battle/scene_play.h"
#include "battle/ui_parts.h"
#include "bridge/trade_helper.h"
#include "eng/director.h"
#include "eng/engine.h"
#include "scenes/load/scene_load.h"
#include "shell/control_data.h"
#include "shell/economy.h"
#include "shell/palette.h"
#include "shell/store_keys.h"

namespace {

constexpr const char* kHighlight = "set/effect_button.png";

const char* musicPicture() {
  return ControlAudio::isMusic ? "set/sa0.png" : "set/sa1.png";
}

/// A panel button: the highlight shows only while the finger is down, under an icon that is a
/// separate picture of the panel.
std::shared_ptr<eng::MenuItemSprite> highlightButton(eng::Vec2 pos, eng::MenuCallback cb) {
  auto normal = eng::Sprite::create(kHighlight);
  normal->setOpacity(0);
  auto item = eng::MenuItemSprite::create(std::move(normal), eng::Sprite::create(kHighlight),
                                          std::move(cb));
  item->setPosition(pos);
  return item;
}

void replaceRunningScene(std::shared_ptr<eng::Scene> scene) {
  eng::Engine::get().director().replaceScene(std::move(scene));
}

}  // namespace

void ScenePlay::initGamesSetting() {
  auto panel = eng::LayerColor::create({0, 0, 0, 150}, 1280, 768);
  panel->setAnchorPoint({0, 0});
  layerPause = panel.get();
  layerPause->setPace(1);  // a fast-forwarded battle keeps its panel at the shown pace
  addChild(std::move(panel), 25);
  battleui::addSprite(*layerPause, "play/pop_up.png", {640, 384});

  auto menu = eng::Menu::create();
  menu->setPosition(0, 0);
  menu->setAnchorPoint({0, 0});
  auto close = battleui::fadedPressedButton("set/button_cancel.png",
                                            [this](eng::MenuItem* s) { buttonContinue(s); });
  close->setPosition(980, 460);
  itemContinue = close.get();
  menu->addItem(std::move(close));

  struct PanelButton {
    float x;
    const char* icon;  // nullptr: the music picture
    void (ScenePlay::*handler)(eng::MenuItem*);
  };
  const PanelButton buttons[] = {
      {360, "set/button_replay.png", &ScenePlay::buttonReplay},
      {500, nullptr, &ScenePlay::buttonMusic},
      {640, "set/button_rate.png", &ScenePlay::buttonRate},
      {780, "set/button_download.png", &ScenePlay::buttonDownload},
      {920, "set/button_exit.png", &ScenePlay::buttonBack},
  };
  for (const PanelButton& b : buttons) {
    const auto handler = b.handler;
    menu->addItem(
        highlightButton({b.x, 360}, [this, handler](eng::MenuItem* s) { (this->*handler)(s); }));
    eng::Sprite* icon =
        battleui::addSprite(*layerPause, b.icon ? b.icon : musicPicture(), {b.x, 360}, 4);
    if (!b.icon) spriteAudio = icon;
  }
  layerPause->addChild(std::move(menu), 3);

  auto title = battleui::makeLabel("SETTING", 35, palette::kCyan);
  title->setPosition(640, 440);
  layerPause->addChild(std::move(title));
  hiddenPause();
}

void ScenePlay::hiddenPause() {
  if (!layerPause) return;
  layerPause->setVisible(false);
  layerPause->setPosition(-768, 0);
}

void ScenePlay::dislayPause() {
  if (!layerPause || !battleui::castlesStand(*this)) return;
  layerPause->setVisible(true);
  layerPause->setPosition(0, 0);
}

void ScenePlay::buttonPause(eng::MenuItem*) {
  if (isTutorialPlay || !battleui::castlesStand(*this)) return;
  dislayPause();
}

void ScenePlay::pauseWhenLeft() {
  // Only a running battle: not its set-up, nor a won defence stage's ending or reward panel.
  if (isLoadGames || isDefenseWin || isShowReward) return;
  buttonPause(nullptr);
}

void ScenePlay::buttonContinue(eng::MenuItem*) {
  ControlAudio::runSoundButton();
  hiddenPause();
}

void ScenePlay::buttonReplay(eng::MenuItem*) {
  ControlAudio::runSoundButton();
  economy::store();
  // Straight into a new battle of the same level ("b" is unchanged), without the loading scene.
  replaceRunningScene(ScenePlay::createScene());
}

void ScenePlay::buttonMusic(eng::MenuItem*) {
  ControlAudio::runSoundButton();
  ControlAudio::isMusic = !ControlAudio::isMusic;
  if (spriteAudio) spriteAudio->setTexture(musicPicture());
  keys::write(keys::kMusic, ControlAudio::isMusic);
  ControlAudio::stopBackGround();
  ControlAudio::runMusicPlay();
}

void ScenePlay::buttonRate(eng::MenuItem*) {
  ControlAudio::runSoundButton();
  TradeHelper::showRate();
}

void ScenePlay::buttonDownload(eng::MenuItem*) {
  ControlAudio::runSoundButton();
  TradeHelper::showDownload();
}

void ScenePlay::buttonBack(eng::MenuItem*) {
  ControlAudio::runSoundButton();
  ControlAudio::runMusicMenu();
  economy::store();
  SceneLoad::isClearMaps = false;
  replaceRunningScene(SceneLoad::createScene());
}
