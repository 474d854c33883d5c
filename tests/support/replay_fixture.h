/// @file replay_fixture.h Recording a battle for replay tests: the state of every simulation
/// step (energy, coins, both castles, every unit), and a battle played with real touches on the
/// headless back end (purchases, a drag, the pause panel, the back key, the reward's claim).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "replay/replay_file.h"

class ScenePlay;

namespace replaytest {

/// side, slot, kind, status, column, row, hit points
using UnitState = std::tuple<int, int, int, int, float, float, int>;

struct StepState {
  int energy, coins, base, gate;
  std::vector<UnitState> units;
  bool operator==(const StepState&) const = default;
};

StepState stateOf(const ScenePlay& play);

/// Level 1 with stronger soldiers, so that the scripted player wins it in a few minutes.
std::vector<replay::StoreValue> strongProfile();

/// Frames a recorded battle may take at the most.
inline constexpr int kMaxFrames = 8000;

class ReplayTest : public ::testing::Test {
 protected:
  ReplayTest();

  /// Records a battle into path (seed 2024); its per-step states go to steps.
  static void record(const std::vector<replay::StoreValue>& profile, const std::string& path,
                     std::vector<StepState>& steps);
  /// Plays a battle on the headless back end with real touches: a soldier bought every half
  /// second while energy lasts (the kinds in turn), a pause and its close, a drag and the back
  /// key; once won, the reward is claimed, which leaves the battle.
  static void recordBattle(const std::vector<replay::StoreValue>& profile,
                           std::vector<StepState>& steps);
  static void expectSameSteps(const std::vector<StepState>& got,
                              const std::vector<StepState>& want);
};

}  // namespace replaytest
