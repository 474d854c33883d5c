/// @file monkey_player.h A seeded random player: touches biased towards the buttons the running
/// scene shows, swipes, back-key releases, trips to the background, host results of purchases
/// and videos (true and false) at random moments, the connection coming and going, days
/// passing on the wall clock and the program being closed. The same seed gives the same play.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "headless/headless_runner.h"

class RecordingHost;

class MonkeyPlayer {
 public:
  explicit MonkeyPlayer(std::uint32_t seed) : rng_(seed) {}

  /// Queues this frame's input (often none) on the runner's platform, or calls the host
  /// callbacks directly, as a host would between two frames.
  void act(eng::headless::HeadlessRunner& runner, RecordingHost& host);
  /// What the last act did, for the failure message.
  const std::string& lastAction() const { return last_; }

 private:
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  float between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  bool tapButton(eng::headless::HeadlessRunner& runner);
  void tapAnywhere(eng::headless::HeadlessRunner& runner);
  void swipe(eng::headless::HeadlessRunner& runner);
  void hostResult();

  std::mt19937 rng_;
  std::string last_;
  /// Frames left doing nothing (a battle needs time to play out).
  int idle_ = 0;
  /// Frames left before a backgrounded game comes back; 0 when in the foreground.
  int away_ = 0;
};
