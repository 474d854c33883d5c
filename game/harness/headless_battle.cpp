/// @file headless_battle.cpp Launching the game headless and opening its battle.
#include "harness/headless_battle.h"

#include "battle/scene_play.h"
#include "replay/battle_opening.h"
#include "replay/battle_values.h"
#include "shell/app_delegate.h"
#include "shell/game_statics.h"

namespace replay {
namespace {

constexpr const char* kWatchKey = "replayStep";

}  // namespace

HeadlessBattle::HeadlessBattle(const std::string& assetDir, const std::vector<StoreValue>& store) {
  // As far as the game can tell this is a fresh process.
  resetGameStatics();
  eng::headless::HeadlessRunnerOptions options;
  options.assetDir = assetDir;
  options.store = std::make_unique<eng::MemoryStore>();
  runner_ = std::make_unique<eng::headless::HeadlessRunner>(std::move(options));
  writeBattleValues(store, runner_->store());
}

HeadlessBattle::~HeadlessBattle() {
  runner_.reset();
  AppOwner::release();
  resetGameStatics();
}

void HeadlessBattle::frame(const std::vector<eng::Director::InputEvent>& input) {
  eng::Director& director = runner_->director();
  director.frame(input, nullptr, nullptr);
  if (eng::ManualWallClock* clock = runner_->manualClock()) {
    clock->advance(static_cast<double>(director.getAnimationInterval()) / 1e6);
  }
}

ScenePlay* HeadlessBattle::battle() {
  return ScenePlay::running();
}

bool HeadlessBattle::open(std::string& error) {
  if (!runner_->launch(startApplication())) {
    error = "the game did not launch";
    return false;
  }
  int frames = 0;
  for (; frames < kFramesToMaps && !worldMapRunning(runner_->director()); ++frames) frame();
  if (frames == kFramesToMaps) {
    error = "the game never reached the world map (are the assets there?)";
    return false;
  }
  openBattleAsTheMapDoes(runner_->director());
  for (frames = 0; frames < kFramesToBattle && !battle(); ++frames) frame();
  if (!battle()) {
    error = "the battle never started";
    return false;
  }
  return true;
}

void StepWatch::afterFrame() {
  ScenePlay* play = ScenePlay::running();
  if (!play || play->isScheduled(kWatchKey) || !play->isScheduled("updateStep")) return;
  // Scheduled in the frame after the battle scheduled its own step, with the same interval:
  // both count from the next frame, so this one runs right behind every step.
  play->schedule(
      [this, play](float) {
        ++steps_;
        if (fn_) fn_(*play);
      },
      0.05f, kWatchKey);
}

}  // namespace replay
