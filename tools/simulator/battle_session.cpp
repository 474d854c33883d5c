/// @file battle_session.cpp Launching the game headless and opening one battle.
#include "simulator/battle_session.h"

#include <cstdlib>

#include "battle/battle_face.h"
#include "replay/battle_opening.h"
#include "shell/app_delegate.h"
#include "shell/battle_random.h"
#include "shell/game_statics.h"
#include "shell/store_keys.h"

namespace sim {
namespace {

// Runs the game without a window and brings it to one chosen battle. The constructor prepares a
// runner with its own in-memory store, and open() goes through the world map until the battle is
// stepping. From then on either frame() drives the whole director, or the caller takes over the
// step and uses deliverInput() and runStep(). Both routes empty the same queue, which tap() fills.
constexpr eng::Micros kStepMicros = 50'000;

}  // namespace

BattleSession::BattleSession(BattleSetup setup) : setup_(std::move(setup)) {
  // Each session is a fresh process as far as the game can tell.
  resetGameStatics();
  eng::headless::HeadlessRunnerOptions options;
  options.assetDir = setup_.assetDir;
  options.store = std::make_unique<eng::MemoryStore>();
  runner_ = std::make_unique<eng::headless::HeadlessRunner>(std::move(options));
}

BattleSession::~BattleSession() {
  // The runner must go while the game's statics are still intact; left to member destruction it
  // would outlive the reset below.
  runner_.reset();
  AppOwner::release();
  resetGameStatics();
}

void BattleSession::frame() {
  std::vector<eng::Director::InputEvent> input;
  // Swapping empties the queue before the frame runs, so each event is delivered once and a tap
  // made during the frame waits for the next.
  input.swap(input_);
  runner_->director().frame(input, nullptr, nullptr);
  if (eng::ManualWallClock* clock = runner_->manualClock()) {
    // The interval is in microseconds and the clock in seconds: 50000 becomes 0.05.
    clock->advance(static_cast<double>(runner_->director().getAnimationInterval()) / 1e6);
  }
}

void BattleSession::tap(float x, float y) {
  using In = eng::Director::InputEvent::Type;
  // Both halves are queued together, so one frame or one deliverInput() completes the tap.
  input_.push_back({In::TouchBegan, {x, y}});
  input_.push_back({In::TouchEnded, {x, y}});
}

void BattleSession::takeOverStep() {
  if (battle_) battle::takeOverStep(*battle_);
}

void BattleSession::deliverInput() {
  std::vector<eng::Director::InputEvent> input;
  input.swap(input_);
  eng::EventDispatcher& dispatcher = runner_->director().getEventDispatcher();
  for (const eng::Director::InputEvent& e : input) {
    if (e.type == eng::Director::InputEvent::Type::TouchBegan) dispatcher.touchBegan(e.design);
    if (e.type == eng::Director::InputEvent::Type::TouchEnded) dispatcher.touchEnded(e.design);
  }
}

void BattleSession::runStep() {
  if (!battle_) return;
  eng::Director& director = runner_->director();
  director.getActionManager().beginFrame();
  // Actions advance by one step's time before the battle does. Only the counter is raised here;
  // onStep is not called.
  director.getActionManager().tick(kStepMicros);
  battle::runStep(*battle_);
  ++steps_;
}

ScenePlay* BattleSession::battle() const {
  // The pointer is handed out only while that same battle is still the running one.
  return battle_ && battle::runningBattle() == battle_ ? battle_ : nullptr;
}

bool BattleSession::reachMaps() {
  if (!runner_->launch(startApplication())) return false;
  for (int i = 0; i < replay::kFramesToMaps; ++i) {
    frame();
    if (replay::worldMapRunning(runner_->director())) return true;
  }
  return false;
}

bool BattleSession::open(std::string& error) {
  // The profile has to be in the store before the launch, so that the game starts up with it.
  setup_.profile.writeTo(runner_->store());
  if (!reachMaps()) {
    error = "the game never reached the world map (assets in " + setup_.assetDir + "?)";
    return false;
  }
  // Mode, level and seed are set once the map is running and before the battle opens, so nothing
  // done on the way there can overwrite them.
  keys::write(keys::kBattleMode, setup_.defence ? 1 : 0);
  keys::write(keys::kLevelPlay, setup_.number);
  seedBattleRandom(setup_.seed);
  replay::openBattleAsTheMapDoes(runner_->director());
  for (int i = 0; i < replay::kFramesToBattle; ++i) {
    frame();
    ScenePlay* play = battle::runningBattle();
    if (play && battle::isStepping(*play)) {
      // Set only on success, so after a failed open battle() returns null and runStep() does
      // nothing.
      battle_ = play;
      watchSteps(*play);
      return true;
    }
  }
  error = "the battle never started";
  return false;
}

void BattleSession::watchSteps(ScenePlay& play) {
  // Scheduled right after the frame in which the battle scheduled its own step, with the same
  // interval: both count from the next frame, so this one runs just behind every step.
  battle::everyStep(play, "simulatorStep", [this, &play] {
    // The callback holds this session's address, so the session must not move while the battle
    // runs.
    ++steps_;
    if (onStep) onStep(play);
  });
}

}  // namespace sim
