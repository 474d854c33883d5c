/// @file replay_viewer.cpp Playing a recording in the running game, frame by frame.
#include "replay/replay_viewer.h"

#include <cstdlib>
#include <utility>

#include "battle/scene_play.h"
#include "eng/engine.h"
#include "eng/log.h"
#include "replay/battle_opening.h"
#include "replay/battle_values.h"
#include "shell/battle_random.h"

namespace replay {

// Registers itself as the battle observer and remembers the one it replaces. game is held by
// reference and must outlive the viewer.
ReplayViewer::ReplayViewer(ReplayFile replay, eng::Application& game)
    : replay_(std::move(replay)), game_(game), previousObserver_(setBattleObserver(this)) {}

// The input source captures this, so it must be removed before the viewer is gone. The director
// may already be gone by then, hence the test.
ReplayViewer::~ReplayViewer() {
  setBattleObserver(previousObserver_);
  if (eng::Director* director = eng::Director::getInstance()) director->setInputSource(nullptr);
}

bool ReplayViewer::applicationDidFinishLaunching() {
  // The values must be in the store before the game launches, or its start-up would read the store
  // without them.
  writeBattleValues(replay_.store, eng::Engine::get().store());
  eng::Director::getInstance()->setInputSource(
      [this](std::vector<eng::Director::InputEvent>& input) { takeInput(input); });
  return game_.applicationDidFinishLaunching();
}

void ReplayViewer::takeInput(std::vector<eng::Director::InputEvent>& input) {
  if (finished_) return;  // the program is ending; nothing more is played
  input.clear();          // the recording plays, not the player
  eng::Director& director = *eng::Director::getInstance();
  if (!entered_) {
    ++framesWaited_;
    if (!opening_ && worldMapRunning(director)) {
      opening_ = true;
      // The count starts again, so the wait for the battle has its own limit, whatever the wait
      // for the map used up.
      framesWaited_ = 0;
      openBattleAsTheMapDoes(director);
    } else if (!opening_ && framesWaited_ > kFramesToMaps) {
      finish(Outcome::Open, "the game never reached the world map (are the assets there?)");
    } else if (opening_ && framesWaited_ > kFramesToBattle) {
      finish(Outcome::Open, "the battle never started");
    }
    return;
  }
  const auto frame = static_cast<std::int64_t>(director.getTotalFrames() - enteredFrame_);
  // Tested before events are handed out: with endFrame 900, frames 0 to 899 are played. The parser
  // puts every input before the end frame, so none is lost.
  if (frame >= replay_.endFrame) {
    const ScenePlay* play = ScenePlay::running();
    finish(play ? outcomeOf(*play) : Outcome::Open, "");
    return;
  }
  takeEventsDue(replay_, frame, next_, input);
}

void ReplayViewer::battleEntered(eng::Scene&) {
  // A second entry must not move enteredFrame_, from which every recorded frame is counted.
  if (entered_ || finished_) return;  // only the recorded battle is seeded
  entered_ = true;
  enteredFrame_ = eng::Director::getInstance()->getTotalFrames();
  seedBattleRandom(replay_.seed);
}

void ReplayViewer::battleLeft(eng::Scene&, Outcome outcome) {
  // Once the replay has finished, a battle that leaves later cannot overwrite the outcome.
  if (entered_ && !finished_) finish(outcome, "");
}

void ReplayViewer::finish(Outcome outcome, std::string why) {
  // Set before summary() is called below, which would otherwise report a replay still playing.
  finished_ = true;
  outcome_ = outcome;
  why_ = std::move(why);
  eng::Director* director = eng::Director::getInstance();
  // If the battle was never entered there is no frame to count from, and frames_ stays 0.
  if (entered_ && director) {
    frames_ = static_cast<std::int64_t>(director->getTotalFrames() - enteredFrame_);
  }
  eng::log("replay", summary());
  if (director) director->end();
}

std::string ReplayViewer::summary() const {
  if (!finished_) return "the replay is still playing";
  if (!why_.empty()) return "the replay could not be played: " + why_;
  return std::string("the battle stood ") + outcomeName(outcome_) + " after " +
         std::to_string(frames_) + " of the " + std::to_string(replay_.endFrame) +
         " recorded frames; the recording ended " + outcomeName(replay_.outcome);
}

}  // namespace replay
