/// @file headless_battle.h A fresh game on the headless back end with a given store, brought to
/// a battle the way the world map starts one: the game launches, its first loading scene runs,
/// the map comes up, then keys "h" and "b" are written and a loading scene opens the battle.
/// Only one such game may exist at a time (the game's shared state is process-wide).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/director.h"
#include "headless/headless_runner.h"
#include "replay/replay_file.h"

class ScenePlay;

namespace replay {

class HeadlessBattle {
 public:
  /// Resets the game's shared state and writes the values into a fresh memory store.
  HeadlessBattle(const std::string& assetDir, const std::vector<StoreValue>& store);
  ~HeadlessBattle();
  HeadlessBattle(const HeadlessBattle&) = delete;
  HeadlessBattle& operator=(const HeadlessBattle&) = delete;

  /// Runs the game until the battle scene is running (the frame in which it entered has just
  /// ended); false and error when the map or the battle never comes.
  bool open(std::string& error);

  /// One frame with these input events handed straight to the director (no drawing).
  void frame(const std::vector<eng::Director::InputEvent>& input = {});
  /// The running battle layer, or nullptr.
  ScenePlay* battle();

  eng::headless::HeadlessRunner& runner() { return *runner_; }

 private:
  std::unique_ptr<eng::headless::HeadlessRunner> runner_;
};

/// Calls fn after every simulation step of the running battle, for whoever steps the frames:
/// call afterFrame() after each frame.
class StepWatch {
 public:
  explicit StepWatch(std::function<void(const ScenePlay&)> fn) : fn_(std::move(fn)) {}
  void afterFrame();
  std::int64_t steps() const { return steps_; }

 private:
  std::function<void(const ScenePlay&)> fn_;
  ScenePlay* watched_ = nullptr;
  std::int64_t steps_ = 0;
};

}  // namespace replay
