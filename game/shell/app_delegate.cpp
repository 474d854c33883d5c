/// @file app_delegate.cpp Launch, background and foreground of the game.
#include "shell/app_delegate.h"

#include "battle/scene_play.h"
#include "eng/director.h"
#include "eng/engine.h"
#include "eng/log.h"
#include "eng/view.h"
#include "scenes/load/scene_load.h"
#include "shell/control_data.h"
#include "shell/economy.h"
#include "shell/store_keys.h"

namespace {
std::unique_ptr<AppDelegate>& owned() {
  static std::unique_ptr<AppDelegate> app;
  return app;
}
}  // namespace

void AppDelegate::initGLContextAttrs() {
  // red, green, blue, alpha, depth, stencil bits
  eng::View::setGLContextAttrs(eng::GLContextAttrs{8, 8, 8, 8, 24, 8});
}

bool AppDelegate::applicationDidFinishLaunching() {
  // The back end always gives the director its view (titled "Tarvelmont"), so the shell
  // reuses it rather than making one.
  eng::Director& director = eng::Engine::get().director();
  director.getView().setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT,
                                             eng::ResolutionPolicy::ShowAll);
  director.setAnimationInterval(FRAME_INTERVAL);
  director.runWithScene(SceneLoad::createScene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  eng::Engine& engine = eng::Engine::get();
  // Before the first loading scene has read them, the values in memory are only start-up
  // defaults: writing them would replace the player's saved coins with 200.
  if (ControlData::isSavedLoaded) {
    keys::write(keys::kTimeShowAdd, ControlData::timeShowAdd);
    economy::store();
  }
  engine.director().stopAnimation();
  engine.audio().pauseBackgroundMusic();
}

void AppDelegate::applicationPlayerLeft() {
  // No store write of its own: the background steps that follow write what they always do.
  if (ScenePlay* play = ScenePlay::running()) play->pauseWhenLeft();
}

void AppDelegate::applicationWillEnterForeground() {
  eng::Engine& engine = eng::Engine::get();
  // Coins are not read back: the value in memory is authoritative while the process lives.
  ControlData::timeShowAdd = keys::read(keys::kTimeShowAdd);
  engine.director().startAnimation();
  engine.audio().resumeBackgroundMusic();
}

AppDelegate* AppOwner::store(std::unique_ptr<AppDelegate> app) {
  owned() = std::move(app);
  return owned().get();
}

AppDelegate* AppOwner::get() {
  return owned().get();
}

void AppOwner::release() {
  owned().reset();
}

AppDelegate& startApplication() {
  eng::log("main", "Tarvelmont starting");
  return *AppOwner::store(std::make_unique<AppDelegate>());
}
