/// @file replay_player.cpp Feeding a recording back into a fresh game, frame by frame.
#include "harness/replay_player.h"

#include <cstdlib>
#include <vector>

#include "battle/scene_play.h"
#include "harness/headless_battle.h"
#include "replay/battle_hook.h"
#include "shell/battle_random.h"

namespace replay {
namespace {

/// Seeds the battle's generator as the recording did and notes when the battle comes and goes.
class Playback final : public BattleObserver {
 public:
  explicit Playback(std::uint32_t seed) : seed_(seed) {}

  void battleEntered(eng::Scene&) override {
    if (entered) return;  // only the recorded battle is seeded
    entered = true;
    enteredFrame = eng::Director::getInstance()->getTotalFrames();
    seedBattleRandom(seed_);
  }
  void battleLeft(eng::Scene&, Outcome o) override {
    if (!entered || left) return;
    left = true;
    outcome = o;
  }

  bool entered = false;
  bool left = false;
  std::uint64_t enteredFrame = 0;
  Outcome outcome = Outcome::Open;

 private:
  std::uint32_t seed_;
};

}  // namespace

PlayResult playReplay(const ReplayFile& replay, const PlayOptions& options) {
  PlayResult result;
  Playback playback(replay.seed);
  StepWatch watch(options.onStep);
  {
    ObserverScope scope(&playback);
    HeadlessBattle game(options.assetDir, replay.store);
    if (!game.open(result.error)) return result;
    if (!playback.entered) {
      result.error = "the battle scene was not made by its factory";
      return result;
    }
    eng::Director& director = game.runner().director();
    std::size_t next = 0;
    std::vector<eng::Director::InputEvent> input;
    while (!playback.left) {
      const auto frame =
          static_cast<std::int64_t>(director.getTotalFrames() - playback.enteredFrame);
      if (frame >= replay.endFrame) break;
      if (frame >= options.maxFrames) {
        result.cutShort = true;
        break;
      }
      input.clear();
      takeEventsDue(replay, frame, next, input);
      game.frame(input);
      watch.afterFrame();
      if (options.onFrame) options.onFrame();
    }
    result.frames = static_cast<std::int64_t>(director.getTotalFrames() - playback.enteredFrame);
    if (!playback.left) {
      const ScenePlay* play = game.battle();
      playback.outcome = play ? outcomeOf(*play) : Outcome::Open;
    }
    // The game goes before the observer scope closes: its battle scene leaves on the way.
  }
  result.ok = true;
  result.outcome = playback.outcome;
  result.sameOutcome = result.outcome == replay.outcome;
  result.steps = watch.steps();
  return result;
}

PlayResult playReplayFile(const std::string& path, const PlayOptions& options) {
  std::string error;
  const std::optional<ReplayFile> replay = loadReplay(path, error);
  if (!replay) {
    PlayResult result;
    result.error = error;
    return result;
  }
  return playReplay(*replay, options);
}

}  // namespace replay
