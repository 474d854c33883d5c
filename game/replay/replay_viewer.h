/// @file replay_viewer.h Watching a recorded battle in the game itself (tarvelmont --replay
/// FILE). The game starts on a memory store holding the recorded values; as soon as the world
/// map is up the battle is opened as the map opens it; the battle's generator is seeded with the
/// recorded seed when the battle scene enters; and from then on every frame's input is the
/// recording's, the player's own touches and keys being dropped. When the battle scene leaves, or
/// the recorded end is reached, the viewer logs how the battle went and ends the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "eng/application.h"
#include "eng/director.h"
#include "replay/battle_hook.h"
#include "replay/replay_file.h"

namespace replay {

class ReplayViewer final : public eng::Application, public BattleObserver {
 public:
  /// game: the application that really runs; the viewer wraps its launch.
  ReplayViewer(ReplayFile replay, eng::Application& game);
  ~ReplayViewer() override;
  ReplayViewer(const ReplayViewer&) = delete;
  ReplayViewer& operator=(const ReplayViewer&) = delete;

  void initGLContextAttrs() override { game_.initGLContextAttrs(); }
  /// Writes the recorded values into the (memory) store, takes over the input, launches the game.
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override { game_.applicationDidEnterBackground(); }
  void applicationWillEnterForeground() override { game_.applicationWillEnterForeground(); }

  void battleEntered(eng::Scene& scene) override;
  void battleLeft(eng::Scene& scene, Outcome outcome) override;

  bool finished() const { return finished_; }
  /// How the battle stood when the replay ended; Open until then.
  Outcome outcome() const { return outcome_; }
  /// The battle was never reached (the map or the battle did not come up).
  bool couldNotPlay() const { return finished_ && !why_.empty(); }
  /// One line for the log: how the replay ended, and whether as recorded.
  std::string summary() const;

 private:
  void takeInput(std::vector<eng::Director::InputEvent>& input);
  void finish(Outcome outcome, std::string why);

  ReplayFile replay_;
  eng::Application& game_;
  BattleObserver* previousObserver_ = nullptr;
  bool opening_ = false;
  int framesWaited_ = 0;
  bool entered_ = false;
  std::uint64_t enteredFrame_ = 0;
  std::size_t next_ = 0;
  bool finished_ = false;
  Outcome outcome_ = Outcome::Open;
  std::int64_t frames_ = 0;
  std::string why_;
};

}  // namespace replay
