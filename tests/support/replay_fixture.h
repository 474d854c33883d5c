/// @file replay_fixture.h Recording a battle for replay tests: the state of every simulation
/// step (the battle's snapshot: energy, coins, both castles, the waves, every unit, what the
/// interface shows), and a battle played with real touches on the headless back end
/// (purchases, a drag, the pause panel, the back key, the reward's claim).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_face.h"
#include "replay/replay_file.h"

namespace replaytest {

using StepState = battle::BattleSnapshot;

inline StepState stateOf(const ScenePlay& play) {
  return battle::snapshot(play);
}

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
  /// second while energy lasts (the kinds in turn), a pause and its close, a drag, the back key
  /// and the x2 switch; once won, the reward is claimed, which leaves the battle.
  static void recordBattle(const std::vector<replay::StoreValue>& profile,
                           std::vector<StepState>& steps);
  static void expectSameSteps(const std::vector<StepState>& got,
                              const std::vector<StepState>& want);
};

}  // namespace replaytest
