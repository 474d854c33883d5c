/// @file battle_fixture.cpp The headless battle fixture.
#include "support/battle_fixture.h"

#include "eng/director.h"
#include "shell/control_data.h"

// Starts a battle on the headless engine and places units in its pools by hand. startBattle fills
// the store, loads the control data, runs the scene and leaves its pointer in battle; the helpers
// that place units or rebuild grids use that pointer, so it must be called first.
void BattleFixture::SetUp() {
  GameFixture::SetUp();
  runner().engine().files().setSearchPaths({TV_TEST_DATA_DIR "/levels", TV_ASSET_DIR});
}

ScenePlay& BattleFixture::startBattle(int mode, int level) {
  store().setIntegerForKey("h", mode);
  store().setIntegerForKey("b", level);
  if (!store().has("m6")) store().setBoolForKey("m6", false);
  ControlData::loadObject();
  ControlData::isSavedLoaded = true;
  auto scene = ScenePlay::createScene();
  runner().director().runWithScene(scene);
  battle = ScenePlay::running();
  finishSetUp();
  return *battle;
}

void BattleFixture::finishSetUp() {
  // Set-up is spread over frames: it is over once robot slot 0 is filled and the loading flag is
  // down. The cap of 100 frames keeps a stuck set-up from hanging the test.
  for (int i = 0; i < 100 && (battle->arrRobot[0] == nullptr || battle->isLoadGames); ++i) {
    runner().step(1);
  }
}

void BattleFixture::steps(int n) {
  runner().step(2 * n);
}

void BattleFixture::touch(float x, float y) {
  runner().platform().tap({x, y});
  runner().step(1);
}

ObjectZombie& BattleFixture::putZombie(int slot, int code, float col, float row) {
  ObjectZombie& z = *battle->arrZombie[static_cast<std::size_t>(slot)];
  const eng::Vec2 cell{col, row};
  // The screen point is computed from the cell, so the unit's two positions agree from the start.
  z.setZombieBegin(code, ScenePlay::screenPointOfCell(cell), cell);
  return z;
}

ObjectRobot& BattleFixture::putRobot(int slot, int kind, float col, float row) {
  ObjectRobot& r = *battle->arrRobot[static_cast<std::size_t>(slot)];
  const eng::Vec2 cell{col, row};
  r.setRobotBegin(kind, ScenePlay::screenPointOfCell(cell), cell);
  return r;
}

void BattleFixture::rebuildGrids() {
  battle->loadMatrixNull(0);
}
