/// @file maps_level_choose.cpp The level-choice panel and every way out of the map: a campaign
/// battle, a defence stage, the upgrade shop.
#include <cstdio>

#include "audio/control_audio.h"
#include "eng/director.h"
#include "eng/engine.h"
#include "eng/input.h"
#include "scenes/load/scene_load.h"
#include "scenes/map/scene_maps.h"
#include "scenes/shop/scene_update.h"
#include "shell/game_font.h"
#include "shell/store_keys.h"

namespace {

constexpr int kZPanel = 10;
constexpr eng::Vec2 kPanelHidden{-768, 0};

void openLoading() {
  SceneLoad::isClearMaps = true;
  eng::Director::getInstance()->replaceScene(SceneLoad::createScene());
}

}  // namespace

void SceneMaps::initLevelChoose() {
  auto panel = eng::LayerColor::create({0, 0, 0, 150});
  auto menu = eng::Menu::create();
  auto tab = eng::Sprite::create("maps/tab_level.png");
  tab->setPosition(640, 384);
  tab->setScale(1.4f);
  panel->addChild(tab);
  auto play = eng::MenuItemImage::create("maps/button_play01.png", "maps/button_play02.png",
                                         [this](eng::MenuItem* s) { buttonPlay(s); });
  play->setPosition(640, 340);
  play->setScale(1.4f);
  menu->addItem(play);
  panel->addChild(menu, 1);
  auto caption = eng::Label::createWithTTF("LEVEL 00", shell::kGameFont, 64);
  caption->setPosition(640, 480);
  labelLevelChoose = caption.get();
  panel->addChild(caption, 1);
  panel->setVisible(false);
  panel->setPosition(kPanelHidden);
  layerLevelChoose = panel.get();
  addChild(panel, kZPanel);
  // While shown, the panel takes every touch its play button leaves, so that the menu buttons
  // behind it do not hold on to a touch that is meant to close it.
  auto touch = eng::TouchListener::create();
  touch->swallowTouches = true;
  touch->onTouchBegan = [this](eng::Touch& t) {
    dispatchTouch(t.getLocation());
    return true;
  };
  touch->onTouchMoved = [](eng::Touch&) {};
  touch->onTouchEnded = [](eng::Touch&) {};
  eng::Engine::get().director().getEventDispatcher().addTouchListener(touch, layerLevelChoose);
}

void SceneMaps::showLevelChoose() {
  statusMaps = STATUS_LEVEL_CHOOSE;
  keys::write(keys::kBattleMode, 0);
  keys::write(keys::kLevelPlay, levelChoose);
  keys::flush();
  if (layerLevelChoose) {
    layerLevelChoose->setVisible(true);
    layerLevelChoose->setPosition(0, 0);
  }
  char text[32];
  std::snprintf(text, sizeof text, levelChoose > 9 ? "LEVEL %d" : "LEVEL 0%d", levelChoose);
  if (labelLevelChoose) labelLevelChoose->setString(text);
}

void SceneMaps::hiddenLevelChoose() {
  statusMaps = STATUS_IDLE;
  if (!layerLevelChoose) return;
  layerLevelChoose->setVisible(false);
  layerLevelChoose->setPosition(kPanelHidden);
}

void SceneMaps::buttonPlay(eng::MenuItem*) {
  if (statusMaps != STATUS_LEVEL_CHOOSE) return;
  statusMaps = STATUS_LEAVING;
  if (isTutorialMaps) keys::write(keys::kMapTutorial, false);
  openLoading();
}

void SceneMaps::buttonModeDefense(eng::MenuItem*) {
  if (!isMenuReady()) return;
  const std::int32_t g = keys::read(keys::kDefenseFrontier);
  if (g > DEFENSE_QUESTION) {
    showQuestion(0);
    return;
  }
  keys::write(keys::kBattleMode, 1);
  statusMaps = STATUS_LEAVING;
  keys::write(keys::kLevelPlay, g);
  keys::flush();
  openLoading();
}

void SceneMaps::buttonUpdate(eng::MenuItem*) {
  if (statusMaps != STATUS_IDLE) return;
  if (isTutorialMaps) {
    // Only the introduction's last step, which points at this button, leads into the shop.
    if (inTutorial != 0 || !skeleTutorial || skeleTutorial->getTag() != 3) return;
    keys::write(keys::kMapTutorialStep, 1);
  }
  ControlAudio::runSoundButton();
  statusMaps = STATUS_LEAVING;
  eng::Director::getInstance()->replaceScene(SceneUpdate::createScene());
}
