// Landed attacks turned into hit-point changes: units placed by hand on a quiet battle, the
// grids rebuilt, then the attack called as the unit loops would call it.
#include <gtest/gtest.h>

#include "shell/control_data.h"
#include "support/battle_fixture.h"

namespace {

// Places units by hand in a quiet battle and calls the attack functions directly, outside the
// normal step. Attacks read the grids, so rebuildGrids has to follow the placing of units and come
// before the attack. Single hits change hit points at once; area attacks and healing leave marks
// and amounts per cell, which updateZombie or updateRobot then applies. Columns run from the base
// marker at 0 to the gate marker at 20, and the castles are hit through those cells.
class DamageTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    startBattle();
  }
  int gate() const { return battle->castleZombie->varBlood; }
  int base() const { return battle->castleRobot->varBlood; }
  bool zombieMark(int c, int r) const { return battle->arrFlagDamageZombie[c][r]; }
  bool robotMark(int c, int r) const { return battle->arrFlagDamageRobot[c][r]; }
};

TEST_F(DamageTest, GunnerHitsTheGroundWhenTheFlyerCannotBeHitNow) {
  ObjectZombie& flyer = putZombie(0, 12, 3, 2);  // kind 12 on the move is immune
  ObjectZombie& walker = putZombie(1, 0, 5, 2);
  rebuildGrids();
  battle->subBloodZombie(0, {2, 2}, 5);
  EXPECT_EQ(flyer.varBlood, flyer.varBloodMax);
  EXPECT_EQ(walker.varBlood, walker.varBloodMax - 5);
}

// The flyer is two columns farther away and in another row, yet it is chosen: the gunner looks for
// a flyer it can hit before it considers the ground.
TEST_F(DamageTest, GunnerHitsAFlyerBeforeANearerGroundZombie) {
  ObjectZombie& walker = putZombie(0, 0, 3, 2);
  ObjectZombie& flyer = putZombie(1, 5, 5, 3);
  rebuildGrids();
  battle->subBloodZombie(0, {2, 2}, 5);
  EXPECT_EQ(flyer.varBlood, flyer.varBloodMax - 5);
  EXPECT_EQ(walker.varBlood, walker.varBloodMax);
}

// One melee attack beside the gate: with a ground zombie in reach it takes the hit, otherwise the
// gate does. The flyer next to it is spared either way.
struct MeleeCase {
  const char* name;
  int kind;
  bool groundZombie;  // a kind-0 zombie in reach besides a flyer
  bool gateHit;
};

class MeleeTest : public DamageTest, public ::testing::WithParamInterface<MeleeCase> {};

TEST_P(MeleeTest, TheFirstGroundZombieElseTheGate) {
  const MeleeCase& c = GetParam();
  ObjectZombie& flyer = putZombie(0, 5, 19, 3);
  // The walker stands in column 20 of the attacker's own row, a gate column, so the test also
  // shows that a zombie there shields the gate.
  ObjectZombie* walker = c.groundZombie ? &putZombie(1, 0, 20, 2) : nullptr;
  rebuildGrids();
  const int before = gate();
  battle->subBloodZombie(c.kind, {19, 2}, 30);
  EXPECT_EQ(gate(), c.gateHit ? before - 30 : before);
  EXPECT_EQ(flyer.varBlood, flyer.varBloodMax);
  if (walker) {
    EXPECT_EQ(walker->varBlood, walker->varBloodMax - 30);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MeleeTest,
                         ::testing::Values(MeleeCase{"BladerOnlyGateAndFlyer", 1, false, true},
                                           MeleeCase{"BladerGroundZombie", 1, true, false},
                                           MeleeCase{"TankerOnlyGateAndFlyer", 2, false, true},
                                           MeleeCase{"GeneralGroundZombie", 5, true, false}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(DamageTest, MeleeAttackGoesOnPastAZombieWhoseHitDoesNotCount) {
  ObjectZombie& dying = putZombie(0, 0, 5, 2);
  dying.subDamage(1000);  // dead: answers false to further hits
  ObjectZombie& next = putZombie(1, 0, 6, 2);
  rebuildGrids();
  // Written after the rebuild so that the attack does meet the dead zombie: kind 0 and pool slot 0
  // in cell (5, 2). Its refused hit must not use up the blow.
  battle->arrMatrixZombie[5][2] = 0;  // still in the grid of this step
  battle->arrIndexZombie[5][2] = 0;
  battle->subBloodZombie(1, {5, 2}, 30);
  EXPECT_EQ(next.varBlood, next.varBloodMax - 30);
}

TEST_F(DamageTest, BomberNextToTheGateStopsAtTheFirstGateCell) {
  putZombie(0, 0, 20, 1);  // column 20, row 1 holds a zombie, not the marker
  rebuildGrids();
  const int before = gate();
  // The area reaches 3 cells each way from (19, 2), cut off at the edges of the grid: columns 16
  // to 20 and rows 0 to 5. Columns are scanned upwards, so the cells before the gate are marked
  // first, and the gate cell at (20, 0) takes 80 once and ends the scan.
  battle->subBloodZombie(3, {19, 2}, 80);
  EXPECT_EQ(gate(), before - 80);
  EXPECT_TRUE(zombieMark(16, 2));
  EXPECT_TRUE(zombieMark(19, 5));
  EXPECT_EQ(battle->arrDamageZombie[18][0], 80);
  EXPECT_FALSE(zombieMark(20, 1));  // scanned after the gate cell
  EXPECT_FALSE(zombieMark(15, 2));
  EXPECT_TRUE(battle->isEffectBomb);
}

TEST_F(DamageTest, BomberDamageIsMultipliedWhenMarkedAndWhenTaken) {
  battle->varDamagePercent = 1.5f;
  ObjectZombie& z = putZombie(0, 4, 5, 2);
  rebuildGrids();
  battle->subBloodZombie(3, {5, 2}, 100);
  // The multiplier is applied twice: 100 x 1.5 = 150 is stored in the cell, and 150 x 1.5 = 225 is
  // taken from the zombie.
  EXPECT_EQ(battle->arrDamageZombie[5][2], 150);
  battle->updateZombie(0.05f);
  EXPECT_EQ(z.varBlood, z.varBloodMax - 225);
  // The flags are named crosswise: updateZombie raises the one with Robot in its name, and
  // updateRobot the one with Zombie.
  EXPECT_TRUE(battle->isResetDamageRobot);
}

TEST_F(DamageTest, AFlyerOfKindFiveTakesNoGridChangeButStillClearsTheGrid) {
  ObjectZombie& flyer = putZombie(0, 5, 5, 2);
  // Hurt beforehand, because a healing amount of -40 would not show on a zombie at full hit
  // points.
  flyer.subDamage(50);
  rebuildGrids();
  battle->arrFlagDamageZombie[5][2] = true;
  battle->arrDamageZombie[5][2] = -40;
  battle->updateZombie(0.05f);
  EXPECT_EQ(flyer.varBlood, flyer.varBloodMax - 50);
  EXPECT_TRUE(battle->isResetDamageRobot);
}

// Taking damage does not use up the mark, nor is the amount shared out: each soldier in the cell
// loses the full 50.
TEST_F(DamageTest, TwoSoldiersInOneMarkedCellBothTakeTheWholeAmount) {
  ObjectRobot& a = putRobot(0, 2, 6, 2);
  ObjectRobot& b = putRobot(1, 2, 6, 2);
  rebuildGrids();
  battle->subBloodRobot(3, {7, 2}, 50);  // area of width 2: columns 9 down to 5
  EXPECT_TRUE(robotMark(6, 2));
  battle->updateRobot(0.05f);
  EXPECT_EQ(a.varBlood, a.varBloodMax - 50);
  EXPECT_EQ(b.varBlood, b.varBloodMax - 50);
  EXPECT_TRUE(battle->isResetDamageZombie);
}

// A zombie kind with an area attack, and whether its hit also shakes the screen.
struct ZombieAreaCase {
  const char* name;
  int kind;
  bool shakes;
};

class ZombieAreaTest : public DamageTest, public ::testing::WithParamInterface<ZombieAreaCase> {};

TEST_P(ZombieAreaTest, MarksFromTheFarSideAndStopsAtTheBase) {
  const ZombieAreaCase& c = GetParam();
  rebuildGrids();
  const int before = base();
  battle->subBloodRobot(c.kind, {1, 2}, 70);
  EXPECT_EQ(base(), before - 70);
  EXPECT_EQ(battle->isEffectBomb, c.shakes);
  // The reach differs by kind, so the far edge is computed from the table: from column 1 it is 1 +
  // w. Marking runs down from there to column 1 and ends when the base in column 0 is hit, once
  // and without a mark.
  const int w = ControlData::arrZombieWidthAttack[static_cast<std::size_t>(c.kind)];
  EXPECT_TRUE(robotMark(1, 2));
  EXPECT_TRUE(robotMark(1 + w, 2));
  EXPECT_FALSE(robotMark(0, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ZombieAreaTest,
    ::testing::Values(ZombieAreaCase{"Bomber", 2, true}, ZombieAreaCase{"Three", 3, false},
                      ZombieAreaCase{"Flyer", 5, false}, ZombieAreaCase{"Seven", 7, false},
                      ZombieAreaCase{"Thrower", 13, true}, ZombieAreaCase{"Heavy", 14, true}),
    [](const auto& tp) { return std::string(tp.param.name); });

class ZombieSingleTest : public DamageTest, public ::testing::WithParamInterface<int> {};

// Single attackers reduce hit points directly, so no mark may remain in the cell. Of two soldiers
// in the same row, the one in column 4, where the zombie stands, is hit before the one in column
// 3.
TEST_P(ZombieSingleTest, HitsTheNearestSoldierOrTheBaseOnce) {
  const int kind = GetParam();
  ObjectRobot& near = putRobot(0, 2, 4, 2);
  ObjectRobot& far = putRobot(1, 2, 3, 2);
  rebuildGrids();
  battle->subBloodRobot(kind, {4, 2}, 40);
  EXPECT_EQ(near.varBlood, near.varBloodMax - 40);
  EXPECT_EQ(far.varBlood, far.varBloodMax);
  EXPECT_FALSE(robotMark(4, 2));
  const int before = base();
  battle->subBloodRobot(kind, {1, 0}, 40);  // nobody but the base in reach
  EXPECT_EQ(base(), before - 40);
}

// Together with the six area kinds above and the healing kind 9, this list covers kinds 0 to 14.
INSTANTIATE_TEST_SUITE_P(Kinds, ZombieSingleTest, ::testing::Values(0, 1, 4, 6, 8, 10, 11, 12));

TEST_F(DamageTest, HealingPulsesAreMarkedNegativeAndASecondOneIsLost) {
  rebuildGrids();
  // The position and amount are held until runHealRobot turns them into marks, so a second pulse
  // before that call finds the place taken. Negative amounts mean healing, since the same cells
  // also carry damage.
  battle->subBloodZombie(4, {2, 2}, 10);
  battle->subBloodZombie(4, {9, 0}, 99);  // lost
  EXPECT_EQ(battle->posHealRobot, eng::Vec2(2, 2));
  battle->runHealRobot();
  EXPECT_FALSE(battle->isHealRobot);
  EXPECT_EQ(battle->arrDamageRobot[2][2], -10);
  EXPECT_EQ(battle->arrDamageRobot[5][5], -10);  // width 3 around (2, 2)
  EXPECT_FALSE(robotMark(0, 2));                 // the base marker is never healed
  EXPECT_TRUE(robotMark(1, 2));
  EXPECT_FALSE(robotMark(6, 2));

  battle->subBloodRobot(9, {15, 3}, 60);
  battle->subBloodRobot(9, {2, 3}, 60);  // lost
  battle->runHealZombie();
  EXPECT_EQ(battle->arrDamageZombie[15][3], -60);
  EXPECT_EQ(battle->arrDamageZombie[19][0], -60);
  EXPECT_FALSE(zombieMark(20, 3));  // nor the gate marker
  // This cell lies around the second pulse at (2, 3); being unmarked, it shows that the first
  // position was kept.
  EXPECT_FALSE(zombieMark(2, 3));
}

// The lower column wins over the lower row: the zombie at column 3, row 5 is hit before the one at
// column 4, row 0. The multiplier applies once, 20 x 1.5 = 30.
TEST_F(DamageTest, TheGunShootsTheFirstZombieOfColumnsZeroToFour) {
  ObjectZombie& far = putZombie(0, 0, 4, 0);
  ObjectZombie& near = putZombie(1, 4, 3, 5);
  rebuildGrids();
  battle->varDamagePercent = 1.5f;
  battle->subBloodZombieFromCastle(20);
  EXPECT_EQ(near.varBlood, near.varBloodMax - 30);
  EXPECT_EQ(far.varBlood, far.varBloodMax);
}

TEST_F(DamageTest, TheGunAimsAtTheAirAndFiresOnItsTimer) {
  ObjectZombie& flyer = putZombie(0, 5, 2, 1);
  rebuildGrids();
  // Stops at the first hit, so the loss equals one shot. The limit of 60 steps covers 3 s of the
  // gun's timer.
  for (int i = 0; i < 60 && flyer.varBlood == flyer.varBloodMax; ++i) {
    battle->updateCastleRobot(0.05f);
  }
  EXPECT_EQ(flyer.varBlood, flyer.varBloodMax - ControlData::varTulletDame);
}

TEST_F(DamageTest, ANewShakeCannotStartWithinItsTime) {
  battle->runEffectScreenForBomb();
  const std::size_t actions = battle->getNumberOfRunningActions();
  battle->updateEffectScreenForBomb(0.3f);
  battle->runEffectScreenForBomb();
  // An unchanged number of actions shows that the second call started nothing. The shake is still
  // on at 0.3 s and has ended by 0.36 s.
  EXPECT_EQ(battle->getNumberOfRunningActions(), actions);
  EXPECT_TRUE(battle->isEffectBomb);
  battle->updateEffectScreenForBomb(0.06f);
  EXPECT_FALSE(battle->isEffectBomb);
}

}  // namespace
