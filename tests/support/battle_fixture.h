/// @file battle_fixture.h A battle scene running on the headless back end: the store holding the
/// keys a battle reads, the scene put in the running scene and set up, and helpers to run
/// simulation steps, touch the field and place units in pool slots by hand.
/// The tests built on it check one concern of the battle (spawning, targeting, damage, unit
/// stepping) in isolation, so they set the battle's own fields where no touch could (a unit in
/// a given cell, a wave script, a pending area effect). What a player does and sees is tested
/// through BattleUiFixture, which reads the battle's snapshot and gives its commands.
#pragma once

#include <string>

#include "battle/scene_play.h"
#include "battle/units/object_castle.h"
#include "battle/units/object_robot.h"
#include "battle/units/object_zombie.h"
#include "support/game_fixture.h"

class BattleFixture : public GameFixture {
 protected:
  void SetUp() override;

  /// Level and stage files are looked up in tests/data/levels before the asset folder, so a
  /// fixture file there shadows the generated one of the same name. mode: "h"; level: "b".
  /// The battle tutorial is marked as seen unless the store already says otherwise.
  ScenePlay& startBattle(int mode = 0, int level = 900);
  /// Runs frames until the staged set-up has finished (the battle runs from the next step).
  void finishSetUp();

  /// One simulation step is two frames (0.05 s at 40 frames a second).
  void steps(int n);
  /// Steps until pred() holds, at most limit steps; the number run, or -1.
  template <class Pred>
  int stepsUntil(Pred pred, int limit) {
    for (int n = 1; n <= limit; ++n) {
      steps(1);
      if (pred()) return n;
    }
    return -1;
  }
  /// A touch began and ended at a design point, delivered in the next frame.
  void touch(float x, float y);

  /// Starts a zombie of a code / a soldier of a kind in a pool slot at a cell.
  ObjectZombie& putZombie(int slot, int code, float col, float row);
  ObjectRobot& putRobot(int slot, int kind, float col, float row);
  /// Rebuilds the grids from the pools without advancing any timer.
  void rebuildGrids();

  ScenePlay* battle = nullptr;
};
