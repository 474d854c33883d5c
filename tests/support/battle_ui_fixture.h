/// @file battle_ui_fixture.h Battles opened the way the world map opens them (store keys "h" and
/// "b", then the loading scene), with the design positions of the battle's buttons, so tests
/// drive the interface through real touches.
#pragma once

#include "battle/battle_face.h"
#include "battle/scene_play.h"
#include "support/game_fixture.h"

class BattleUiFixture : public GameFixture {
 protected:
  /// A level number without a level file: a battle in which no zombie is ever born.
  static constexpr int kQuietLevel = 99;

  // Design positions of the buttons.
  static constexpr eng::Vec2 kGeneral{97, 86};
  static constexpr eng::Vec2 kLeader{1183, 86};
  static constexpr eng::Vec2 kBuyEnergy{215, 190};
  static constexpr eng::Vec2 kPause{40, 730};
  static constexpr eng::Vec2 kAuto{840, 720};
  static constexpr eng::Vec2 kClose{980, 460};
  static constexpr eng::Vec2 kReplay{360, 360};
  static constexpr eng::Vec2 kMusic{500, 360};
  static constexpr eng::Vec2 kRate{640, 360};
  static constexpr eng::Vec2 kDownload{780, 360};
  static constexpr eng::Vec2 kExit{920, 360};
  static constexpr eng::Vec2 kBonus{500, 210};
  static constexpr eng::Vec2 kClaim{820, 210};
  static constexpr eng::Vec2 buyButton(int kind) {
    return {385.0f + 170.0f * static_cast<float>(kind), 190.0f};
  }

  /// Launches to the map with the store as the test filled it (the battle tutorial is marked
  /// done unless the test set "m6"), then opens the battle and runs until its set-up is over.
  ScenePlay& openBattle(int mode, int number);
  ScenePlay& quietBattle() { return openBattle(0, kQuietLevel); }
  /// From the running scene (the map), opens a battle as the map's Play does.
  ScenePlay& enterBattle(int mode, int number);
  /// The running battle; fails the test when another scene runs.
  ScenePlay& play();
  /// What the running battle shows now.
  battle::BattleSnapshot now() { return battle::snapshot(play()); }
  /// A player's command (a touch on its button), then time enough for the next touch.
  bool give(battle::Command command, int button = 0) {
    const bool sent = battle::give(play(), command, button);
    steps(3);
    return sent;
  }

  /// Runs n battle steps of 0.05 s (two frames each).
  void steps(int n) { runner().step(2 * n); }
  void seconds(double s) { runner().stepSeconds(s); }
  /// A touch at a design point, then time enough for the battle to take the next one.
  void press(eng::Vec2 p);
  /// The back key, then one frame.
  void pressBack();
  /// Brings a castle (the gate, or the player's base) down to zero hit points. These three set
  /// the castles directly: a real siege takes minutes of battle, and the tests are about what
  /// the interface does once a castle has fallen (or cannot).
  void fellGate();
  void fellBase();
  /// Gives the gate hit points no soldier wears down within a test.
  void hardenGate();
  /// Runs battle steps until the General's charge is complete, at most limit steps (a battle
  /// that ends or pauses stops the charge); whether it completed.
  bool chargeGeneral(int limit = 1300);

  /// Living soldiers of a kind (-1: of any kind).
  int soldiers(int kind = -1);
  int zombies();
};
