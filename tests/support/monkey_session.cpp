/// @file monkey_session.cpp Starting, stepping and restarting the monkey's game.
#include "support/monkey_session.h"

#include "battle/scene_play.h"
#include "bridge/native_callbacks.h"
#include "eng/director.h"
#include "eng/log.h"
#include "scenes/load/scene_load.h"
#include "scenes/map/scene_maps.h"
#include "scenes/shop/scene_update.h"
#include "shell/app_delegate.h"
#include "shell/control_data.h"
#include "shell/game_statics.h"

namespace {

std::string sceneName(eng::Node* layer) {
  if (!layer) return "none";
  if (dynamic_cast<SceneMaps*>(layer)) return "SceneMaps";
  if (dynamic_cast<ScenePlay*>(layer)) return "ScenePlay";
  if (dynamic_cast<SceneUpdate*>(layer)) return "SceneUpdate";
  if (dynamic_cast<SceneLoad*>(layer)) return "SceneLoad";
  return "other";
}

}  // namespace

MonkeySession::MonkeySession() {
  // Millions of frames of random play log a great deal; the invariants say what went wrong.
  eng::setLogToStderr(false);
  start(std::make_unique<CoinWatchStore>());
}

MonkeySession::~MonkeySession() {
  stop();
  eng::setLogToStderr(true);
}

void MonkeySession::start(std::unique_ptr<CoinWatchStore> store) {
  resetGameStatics();
  bridge::resetCallbacks();
  // The host attaches itself; resetting the statics above would have detached it.
  host_ = std::make_unique<RecordingHost>();
  store_ = store.get();
  eng::headless::HeadlessRunnerOptions options;
  options.assetDir = TV_ASSET_DIR;
  options.store = std::move(store);
  runner_ = std::make_unique<eng::headless::HeadlessRunner>(std::move(options));
  runner_->launch(startApplication());
}

void MonkeySession::stop() {
  if (store_) {
    earlierFaults_ += static_cast<int>(store_->faults().size());
    if (earlierFault_.empty() && !store_->faults().empty()) earlierFault_ = store_->faults()[0];
  }
  runner_.reset();
  store_ = nullptr;
  AppOwner::release();
  host_.reset();
  resetGameStatics();
}

void MonkeySession::step() {
  if (runner_->ended()) {
    // The program ends as the back ends end it (background steps, flush), then starts again.
    runner_->shutdown();
    // Before the loading scene read the store the coins in memory are only the default.
    if (ControlData::isSavedLoaded) coinsAtExit_ = ControlData::varMoneyGame;
    auto kept = std::make_unique<CoinWatchStore>(*store_);
    stop();
    start(std::move(kept));
    ++restarts_;
  }
  runner_->step(1);
  ++framesByScene_[sceneName(gameLayer())];
  // The coins the player left with are the coins the restarted game reads.
  if (coinsAtExit_ && ControlData::isSavedLoaded) {
    if (ControlData::varMoneyGame != *coinsAtExit_ && earlierFault_.empty()) {
      earlierFault_ = "the restarted game holds " + std::to_string(ControlData::varMoneyGame) +
                      " coins, the player left with " + std::to_string(*coinsAtExit_);
      ++earlierFaults_;
    }
    coinsAtExit_.reset();
  }
}

eng::Node* MonkeySession::gameLayer() {
  eng::Scene* scene = runner_->director().getRunningScene();
  if (!scene) return nullptr;
  for (const eng::NodePtr& child : scene->getChildren()) {
    if (child.get() != scene->getDefaultCamera()) return child.get();
  }
  return nullptr;
}

int MonkeySession::coinFaults() const {
  return earlierFaults_ + (store_ ? static_cast<int>(store_->faults().size()) : 0);
}

std::string MonkeySession::firstCoinFault() const {
  if (!earlierFault_.empty()) return earlierFault_;
  return store_ && !store_->faults().empty() ? store_->faults()[0] : "";
}
