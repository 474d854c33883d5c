/// @file battle_ui_fixture.cpp Opening battles and touching their buttons.
#include "support/battle_ui_fixture.h"

#include <stdexcept>

#include "battle/units/object_castle.h"
#include "eng/director.h"
#include "scenes/load/scene_load.h"

// Opens battles through the map and the loading scene, then drives and reads them as a player
// would. Once a battle is open, the helpers fetch the running scene through play() on each call
// rather than keeping a pointer, so a scene change cannot leave them with a stale one.
ScenePlay& BattleUiFixture::openBattle(int mode, int number) {
  if (!store().has("m6")) store().setBoolForKey("m6", false);
  launchToMaps();
  return enterBattle(mode, number);
}

ScenePlay& BattleUiFixture::enterBattle(int mode, int number) {
  store().setIntegerForKey("h", mode);
  store().setIntegerForKey("b", number);
  inNextFrame([] {
    SceneLoad::isClearMaps = true;
    eng::Director::getInstance()->replaceScene(SceneLoad::createScene());
  });
  EXPECT_GT(stepUntil<ScenePlay>(200), 0);
  // The layer is looked up again each round because a frame may replace the scene; play() below
  // then throws if the battle is gone.
  for (int frames = 0; frames < 100 && layer<ScenePlay>() && layer<ScenePlay>()->isLoadGames;
       ++frames) {
    runner().step(1);
  }
  return play();
}

ScenePlay& BattleUiFixture::play() {
  ScenePlay* battle = layer<ScenePlay>();
  // Thrown, not asserted: the test stops here and the test program goes on.
  if (!battle) throw std::runtime_error("the battle is not running");
  return *battle;
}

void BattleUiFixture::press(eng::Vec2 p) {
  runner().tap(p);
  steps(3);
}

void BattleUiFixture::pressBack() {
  runner().platform().backKey();
  runner().step(1);
}

void BattleUiFixture::fellGate() {
  ObjectCastle* gate = play().castleZombie;
  // The damage equals the hit points left, so the castle lands on zero whatever its level gave it.
  gate->setBloodCastle(gate->varBlood);
}

void BattleUiFixture::fellBase() {
  ObjectCastle* base = play().castleRobot;
  base->setBloodCastle(base->varBlood);
}

void BattleUiFixture::hardenGate() {
  ObjectCastle* gate = play().castleZombie;
  gate->varBloodMax = gate->varBlood = 1000000000;
}

bool BattleUiFixture::chargeGeneral(int limit) {
  // The default limit of 1300 steps is 1300 x 0.05 = 65 seconds of battle.
  for (int n = 0; n < limit && now().generalCharge < 60; ++n) steps(1);
  // Read afresh, so a charge completed by the very last step still counts.
  return now().generalCharge >= 60;
}

int BattleUiFixture::soldiers(int kind) {
  int n = 0;
  for (const battle::UnitView& u : now().units) {
    if (u.side == 'R' && (kind < 0 || u.kind == kind)) ++n;
  }
  return n;
}

int BattleUiFixture::zombies() {
  return static_cast<int>(now().zombieCount());
}
