/// @file game_fixture.h A test fixture that runs the real game on the headless back end: the
/// shared statics reset, a memory store the test may fill before launch, the generated asset
/// folder, and helpers to step until a scene is running.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "eng/scene.h"
#include "eng/store.h"
#include "headless/headless_runner.h"
#include "shell/app_delegate.h"

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Makes the headless engine (once) without launching the game: enough for code that only
  /// needs the store, the audio engine or the director.
  eng::headless::HeadlessRunner& runner();
  /// The memory store of the engine; values written before launch are what the game finds.
  eng::MemoryStore& store();
  /// Makes every asset name resolve (to a path under a folder that does not exist), so sound
  /// calls reach the recording device even where the generated sounds are missing.
  void pretendEveryFileExists();
  /// Launches a new AppDelegate (the loading scene starts).
  void launch();
  /// Steps one frame at a time until the running scene's game layer is a T, at most limit
  /// frames; returns the frames run, or -1 when T never showed up.
  template <class T>
  int stepUntil(int limit = 2000) {
    for (int frames = 1; frames <= limit; ++frames) {
      if (runner().step(1) == 0) return -1;
      if (layer<T>() != nullptr) return frames;
    }
    return -1;
  }
  /// The running scene's game layer as a T, or nullptr.
  template <class T>
  T* layer() {
    return dynamic_cast<T*>(gameLayer());
  }
  /// Runs fn inside the next frame (stage 1, as a touch handler would), then that frame.
  void inNextFrame(std::function<void()> fn);
  /// Launches and runs the first-start loading until the world map is running.
  void launchToMaps();

  /// Window size of the engine made by runner(); set before the first call.
  eng::Size windowSize{1280, 768};

 private:
  eng::Node* gameLayer();
  std::unique_ptr<eng::headless::HeadlessRunner> runner_;
};
