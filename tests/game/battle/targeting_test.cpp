// The targeting queries read only the occupancy grids, so each case writes the grid cells it
// needs by hand on an empty field (base and gate markers in place).
#include <gtest/gtest.h>

#include "support/battle_fixture.h"

namespace {

class TargetingTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    startBattle();
    rebuildGrids();
  }
  void zombieCell(int col, int row, int kind) { battle->arrMatrixZombie[col][row] = kind; }
  void robotCell(int col, int row, int kind) { battle->arrMatrixRobot[col][row] = kind; }
};

struct ReachCase {
  int kind;
  int col, row;              // the soldier
  int targetCol, targetRow;  // one ground zombie of kind 0
  bool seen;
};

class SoldierReachTest : public TargetingTest, public ::testing::WithParamInterface<ReachCase> {};

// Reach: arena columns forwards from its own, 2w+1 row offsets (Tanker and Gunner: all 11).
TEST_P(SoldierReachTest, SeesExactlyItsReach) {
  const ReachCase& c = GetParam();
  zombieCell(c.targetCol, c.targetRow, 0);
  EXPECT_EQ(battle->isRobotAttackZombie(c.kind, {float(c.col), float(c.row)}), c.seen);
  EXPECT_FALSE(battle->isAttackAir);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SoldierReachTest,
    ::testing::Values(ReachCase{0, 2, 0, 6, 5, true},   // Gunner: arena 5, all offsets
                      ReachCase{0, 2, 0, 7, 0, false},  // one column too far
                      ReachCase{1, 2, 2, 3, 5, true},   // Blader: arena 2, width 3 (+3)
                      ReachCase{1, 2, 2, 4, 2, false},  // arena 2 ends at column 3
                      ReachCase{1, 2, 0, 3, 4, false},  // offset 4 is beyond width 3
                      ReachCase{2, 2, 0, 5, 5, true},   // Tanker decides over all 11 offsets
                      ReachCase{3, 2, 2, 2, 5, true},   // Bomber: arena 1, its own column
                      ReachCase{3, 2, 2, 3, 2, false},  //
                      ReachCase{3, 2, 2, 1, 2, false},  // never behind it
                      ReachCase{4, 2, 2, 7, 1, true},   // Healer: arena 6
                      ReachCase{4, 2, 2, 8, 1, false},  //
                      ReachCase{5, 2, 2, 5, 3, true},   // General: arena 4
                      ReachCase{5, 2, 2, 6, 3, false}));

TEST_F(TargetingTest, GunnerChoosesAFlyerBeforeANearerGroundZombie) {
  zombieCell(3, 2, 0);
  zombieCell(6, 0, 12);
  EXPECT_TRUE(battle->isRobotAttackZombie(0, {2, 2}));
  EXPECT_TRUE(battle->isAttackAir);
}

TEST_F(TargetingTest, GroundFightersIgnoreFlyersButSeeTheGate) {
  zombieCell(16, 2, 5);
  zombieCell(17, 3, 12);
  EXPECT_FALSE(battle->isRobotAttackZombie(1, {15, 2}));
  EXPECT_FALSE(battle->isRobotAttackZombie(2, {14, 2}));
  EXPECT_TRUE(battle->isRobotAttackZombie(0, {14, 2}));  // the Gunner shoots flyers
  EXPECT_TRUE(battle->isRobotAttackZombie(1, {19, 2}));  // the gate marker in column 20
}

TEST_F(TargetingTest, ZombieReachAndRowOrderChooseTheBombTarget) {
  // Kind 13: arena 12, width 1 (offsets 0, -1, +1), nearest column first.
  robotCell(10, 3, 0);
  robotCell(12, 4, 0);
  robotCell(12, 2, 0);
  EXPECT_TRUE(battle->isZombieAttackRobot(13, {12, 3}));
  EXPECT_EQ(battle->posTargetBomb, eng::Vec2(12, 2));
  EXPECT_TRUE(battle->isTargetBombSet);
}

TEST_F(TargetingTest, ZombieWidthTwoExaminesRowsThreeTwoFourOneFive) {
  // Kind 0 (arena 2, width 2) in row 3: a soldier in row 0 is out of its rows.
  robotCell(9, 0, 1);
  EXPECT_FALSE(battle->isZombieAttackRobot(0, {10, 3}));
  robotCell(9, 5, 1);
  EXPECT_TRUE(battle->isZombieAttackRobot(0, {10, 3}));
  EXPECT_FALSE(battle->isZombieAttackRobot(0, {11, 3}));  // column 9 is beyond arena 2
  EXPECT_FALSE(battle->isTargetBombSet);                  // only kind 13 aims a bomb
}

TEST_F(TargetingTest, ZombiesReachTheBaseMarker) {
  EXPECT_TRUE(battle->isZombieAttackRobot(2, {0, 4}));
  EXPECT_TRUE(battle->isZombieAttackRobot(0, {1, 4}));
  EXPECT_FALSE(battle->isZombieAttackRobot(2, {1, 4}));  // arena 1
}

TEST_F(TargetingTest, CastleGunLooksAtColumnsZeroToFour) {
  EXPECT_FALSE(battle->isCastleAttackZombie());
  zombieCell(5, 0, 0);
  EXPECT_FALSE(battle->isCastleAttackZombie());
  zombieCell(4, 5, 12);
  EXPECT_TRUE(battle->isCastleAttackZombie());
  EXPECT_TRUE(battle->isAttackAir);
  zombieCell(4, 1, 0);  // same column, lower row comes first
  EXPECT_TRUE(battle->isCastleAttackZombie());
  EXPECT_FALSE(battle->isAttackAir);
}

struct StepCase {
  const char* name;
  bool soldier;
  int kind;
  eng::Vec2 from, front;
  std::vector<eng::Vec2> occupied;  // cells of the mover's own grid that hold a unit
  eng::Vec2 expected;
};

class SteeringTest : public TargetingTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SteeringTest, NextCell) {
  const StepCase& c = GetParam();
  for (eng::Vec2 p : c.occupied) {
    (c.soldier ? battle->arrMatrixRobot : battle->arrMatrixZombie)[int(p.x)][int(p.y)] = 0;
  }
  eng::Vec2 next;
  if (c.soldier) {
    battle->posZombieFirst = c.front;
    next = battle->returnNextPointRobot(c.kind, c.from);
  } else {
    battle->posRobotFirst = c.front;
    next = battle->returnNextPointZombie(c.kind, c.from);
  }
  EXPECT_EQ(next, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SteeringTest,
    ::testing::Values(
        StepCase{"BladerUpIntoAHeldCell", true, 1, {4, 1}, {9, 3}, {{5, 2}}, {5, 2}},
        StepCase{"BladerKeepsItsRowIntoAnEmptyCell", true, 1, {4, 1}, {9, 3}, {}, {5, 1}},
        StepCase{"BomberDownIntoAHeldCell", true, 3, {4, 5}, {9, 3}, {{5, 4}}, {5, 4}},
        StepCase{"BladerInTheFrontRowGoesStraight", true, 1, {4, 3}, {9, 3}, {{5, 4}}, {5, 3}},
        StepCase{"BladerPastTheFrontGoesStraight", true, 1, {9, 1}, {9, 3}, {{10, 2}}, {10, 1}},
        StepCase{"GunnerNeverSteers", true, 0, {4, 1}, {9, 3}, {{5, 2}}, {5, 1}},
        StepCase{"SoldierWalksPastTheField", true, 2, {20, 1}, {20, 3}, {}, {21, 1}},
        StepCase{
            "ZombieAheadOfTheFrontGoesStraight", false, 0, {12, 1}, {10, 4}, {{11, 2}}, {11, 1}},
        StepCase{"ZombieBehindTheFrontSteers", false, 0, {8, 1}, {10, 4}, {{7, 2}}, {7, 2}},
        StepCase{"FlyerOfKindFiveNeverSteers", false, 5, {8, 1}, {10, 4}, {{7, 2}}, {7, 1}},
        StepCase{"ZombieLeavesTheFieldStraight", false, 0, {0, 1}, {3, 4}, {}, {-1, 1}}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(TargetingTest, BurrowerSurfacesInFrontOfTheFirstSoldier) {
  robotCell(8, 5, 0);
  robotCell(9, 0, 0);
  EXPECT_EQ(battle->getRobotShadowNext({10, 2}), eng::Vec2(10, 0));
}

TEST_F(TargetingTest, BurrowerWithNobodyAheadComesUpOneColumnOn) {
  EXPECT_EQ(battle->getRobotShadowNext({10, 2}), eng::Vec2(9, 2));
  // The base marker counts as a soldier.
  EXPECT_EQ(battle->getRobotShadowNext({2, 4}), eng::Vec2(1, 1));
  // Nothing ahead on the field at all: it stays where it is.
  EXPECT_EQ(battle->getRobotShadowNext({0, 2}), eng::Vec2(0, 2));
}

}  // namespace
