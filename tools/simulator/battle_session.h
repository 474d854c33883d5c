/// @file battle_session.h One battle of the real game on the headless back end, stepped frame
/// by frame without drawing. The game is launched with a store profile, goes through its own
/// loading scene and world map, and the battle is opened the way the map opens it (keys "h" and
/// "b", then the loading scene). seedBattleRandom(seed) is called once, right before the loading
/// scene that creates the battle is opened; nothing between that call and the battle draws a random
/// number.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/director.h"
#include "headless/headless_runner.h"
#include "simulator/profile.h"

class ScenePlay;

namespace sim {

struct BattleSetup {
  std::string assetDir;
  Profile profile;
  bool defence = false;  // false: "level%d.txt", true: "dmode/d%d.txt"
  int number = 1;
  unsigned seed = 1;
};

class BattleSession {
 public:
  explicit BattleSession(BattleSetup setup);
  ~BattleSession();
  BattleSession(const BattleSession&) = delete;
  BattleSession& operator=(const BattleSession&) = delete;

  /// Launches the game, reaches the world map and opens the battle; stops as soon as the
  /// battle's simulation step is scheduled. false and error when any of it never happens.
  bool open(std::string& error);

  /// One engine frame (0.025 s) without drawing, delivering the touches queued for it.
  void frame();
  /// A touch (began and ended) at a design point in the next frame.
  void tap(float x, float y);
  /// Fast stepping: the battle's own repeating step is taken over, after which every
  /// fastStep() is one simulation step: the queued touches go to the engine's touch dispatcher
  /// (as the first stage of a frame would hand them), the timed actions advance by 0.05 s and
  /// the battle's step runs. The per-frame work (posing skeletons) is left out; the battle
  /// decides nothing there, so it goes exactly as under frame().
  void takeOverStep();
  void fastStep() {
    deliverInput();
    runStep();
  }
  /// The two halves of fastStep().
  void deliverInput();
  void runStep();

  /// The battle layer while its scene runs, else nullptr (a lost battle's scene is replaced by
  /// the loading scene six seconds after the base fell).
  ScenePlay* battle() const;
  /// Simulation steps of the battle so far, its set-up steps included.
  std::int64_t steps() const { return steps_; }
  /// Called right after every simulation step, inside the frame that ran it.
  std::function<void(ScenePlay&)> onStep;

  eng::headless::HeadlessRunner& runner() { return *runner_; }
  const BattleSetup& setup() const { return setup_; }

 private:
  bool reachMaps();
  void watchSteps(ScenePlay& play);

  BattleSetup setup_;
  std::unique_ptr<eng::headless::HeadlessRunner> runner_;
  std::vector<eng::Director::InputEvent> input_;
  ScenePlay* battle_ = nullptr;
  std::int64_t steps_ = 0;
};

}  // namespace sim
