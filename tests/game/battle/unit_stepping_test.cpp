// The unit loops: events raised by the units' own timers become effects on the battle, the
// special hits of kinds 13 and 14, mothers and children, burrowing, kill rewards and the
// defence victory.
#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/battle_random.h"
#include "shell/control_data.h"
#include "support/battle_fixture.h"

namespace {

class UnitSteppingTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    seedBattleRandom(5);
    startBattle();
  }
  /// Kills a zombie and lets its death time run out (a mother then turns into a child).
  void killAndRunDeath(ObjectZombie& z) {
    z.subDamage(1'000'000);
    z.updateSchedule(2.0f);
  }
  /// The lowest column marked in the soldier-side grid in a row, or -1.
  int firstMarkedColumn(int row) const {
    for (int c = 0; c < ScenePlay::COLS; ++c) {
      if (battle->arrFlagDamageRobot[c][row]) return c;
    }
    return -1;
  }
};

struct HeavyCase {
  float col;
  int centre;
};

class HeavyHitTest : public UnitSteppingTest, public ::testing::WithParamInterface<HeavyCase> {};

TEST_P(HeavyHitTest, LandsTwoCellsBehindWithinTheField) {
  const HeavyCase& c = GetParam();
  ObjectZombie& heavy = putZombie(0, 14, c.col, 2);
  rebuildGrids();
  heavy.isAttackHit = true;
  battle->updateZombie(0.05f);
  const int w = ControlData::arrZombieWidthAttack[14];
  EXPECT_EQ(firstMarkedColumn(2), c.centre - w);
  EXPECT_EQ(battle->arrDamageRobot[c.centre - w][2], ControlData::arrZombieDamage[14]);
  EXPECT_FALSE(heavy.isAttackHit);
}

INSTANTIATE_TEST_SUITE_P(Columns, HeavyHitTest,
                         ::testing::Values(HeavyCase{10, 12}, HeavyCase{18, 20}, HeavyCase{19, 20},
                                           HeavyCase{20, 20}));

TEST_F(UnitSteppingTest, AThrowerKilledBeforeAnyTargetBombsItsOwnCell) {
  ObjectZombie& thrower = putZombie(0, 13, 19, 2);
  rebuildGrids();
  const int base = battle->castleRobot->varBlood;
  thrower.subDamage(1'000'000);
  ASSERT_TRUE(thrower.isAttackHit);  // the death bomb
  const std::size_t children = battle->getChildrenCount();
  battle->updateZombie(0.05f);
  EXPECT_EQ(battle->castleRobot->varBlood, base);
  EXPECT_TRUE(battle->arrFlagDamageRobot[19][2]);
  EXPECT_FALSE(battle->arrFlagDamageRobot[1][0]);
  EXPECT_EQ(battle->getChildrenCount(), children + 1);  // the bomb is shown
}

// Bombs come every few steps on a full field: one that has gone (after 1.5 s) leaves its node
// hidden in the layer, and the next throw shows it again from the start of its animation, in
// front of its new depth; only bombs in the air at the same time need nodes of their own.
TEST_F(UnitSteppingTest, AGoneBombsNodeShowsTheNextThrowAndOnlyBombsInTheAirNeedTheirOwn) {
  const auto bombs = [&] {
    std::vector<eng::SkeletonAnimation*> found;
    for (const eng::NodePtr& child : battle->getChildren()) {
      auto* node = dynamic_cast<eng::SkeletonAnimation*>(child.get());
      if (node && node->getAnimationName() == "attack" && node->getSkeletonData() &&
          node->getSkeletonData()->sourceName().find("zombie_15_bomb") != std::string::npos) {
        found.push_back(node);
      }
    }
    return found;
  };
  const auto visible = [&] {
    int n = 0;
    for (auto* b : bombs()) n += b->isVisible() ? 1 : 0;
    return n;
  };
  ObjectZombie& first = putZombie(0, 13, 18, 1);
  ObjectZombie& second = putZombie(1, 13, 19, 4);
  rebuildGrids();
  // No thrower has found a target yet: each bomb falls on the thrower's own cell.
  const auto thrown = [&](ObjectZombie& thrower) {
    thrower.isAttackHit = true;
    battle->updateZombie(0.05f);
    return thrower.posMatrix;
  };
  thrown(first);
  thrown(second);  // the first is still in the air
  ASSERT_EQ(bombs().size(), 2u);
  EXPECT_EQ(visible(), 2);
  steps(31);  // 1.55 s
  EXPECT_EQ(visible(), 0);
  const std::size_t children = battle->getChildrenCount();
  const eng::Vec2 cell = thrown(second);
  EXPECT_EQ(battle->getChildrenCount(), children);
  ASSERT_EQ(visible(), 1);
  eng::SkeletonAnimation* shown = nullptr;
  for (auto* b : bombs()) shown = b->isVisible() ? b : shown;
  const int z = (9 - static_cast<int>(cell.y)) * 2;
  EXPECT_EQ(shown->getPosition(), ScenePlay::screenPointOfCell(cell));
  EXPECT_EQ(shown->getLocalZOrder(), z);
  EXPECT_EQ(shown->getTrackTime(), 0.0f);
  EXPECT_FALSE(shown->isPaused());
  // The last child of its depth, as a node added now would be.
  const auto& kids = battle->getChildren();
  for (std::size_t i = 0; i < kids.size(); ++i) {
    if (kids[i].get() == shown) {
      EXPECT_TRUE(i + 1 == kids.size() || kids[i + 1]->getLocalZOrder() > z);
    }
  }
  steps(31);
  EXPECT_EQ(visible(), 0);
}

TEST_F(UnitSteppingTest, AThrowersBombLandsOnTheLastTargetFound) {
  putRobot(0, 2, 9, 4);
  ObjectZombie& thrower = putZombie(0, 13, 15, 3);
  rebuildGrids();
  ASSERT_TRUE(battle->isZombieAttackRobot(13, thrower.posMatrix));
  EXPECT_EQ(battle->posTargetBomb, eng::Vec2(9, 4));
  thrower.isAttackHit = true;
  battle->updateZombie(0.05f);
  EXPECT_TRUE(battle->arrFlagDamageRobot[10][4]);  // width 1 around (9, 4)
  EXPECT_EQ(battle->arrDamageRobot[8][5], ControlData::arrZombieDamage[13]);
  EXPECT_FALSE(battle->arrFlagDamageRobot[15][3]);
}

struct ChildCase {
  const char* name;
  bool staleFlag;  // the slot's last occupant left its boss flag behind
  int mother;
  int row;
  int childRow;
  int childBlood;
};

class MotherTest : public UnitSteppingTest, public ::testing::WithParamInterface<ChildCase> {};

TEST_P(MotherTest, TurnsIntoAChildAndTheSceneBornsASecondNextToIt) {
  const ChildCase& c = GetParam();
  battle->arrZombie[0]->isBossChild = c.staleFlag;
  ObjectZombie& mother = putZombie(0, c.mother, 8, float(c.row));
  killAndRunDeath(mother);
  ASSERT_TRUE(mother.isExits());
  EXPECT_EQ(mother.kindZombie, 11);
  EXPECT_EQ(mother.varBloodMax, c.childBlood);
  battle->updateZombie(0.05f);
  ObjectZombie& second = *battle->arrZombie[1];
  ASSERT_TRUE(second.isExits());
  EXPECT_EQ(second.kindZombie, 11);
  EXPECT_EQ(second.varBloodMax, c.childBlood);
  EXPECT_EQ(second.posMatrix, eng::Vec2(8, float(c.childRow)));
  EXPECT_FALSE(mother.isBornChild);
  EXPECT_FALSE(mother.isBossChild);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MotherTest,
    ::testing::Values(ChildCase{"OrdinaryAbove", false, 10, 2, 3, 1500},
                      ChildCase{"OrdinaryTopRowBelow", false, 10, 5, 4, 1500},
                      // Boss-sized children stand in row 3 like every boss code.
                      ChildCase{"BossMotherBossChildren", false, 30, 3, 3, 15000},
                      ChildCase{"OrdinaryAfterABossInTheSlot", true, 10, 2, 3, 1500}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(UnitSteppingTest, TheThrowerBossRisesAsCodeThirtyFourButAnOrdinaryOneDies) {
  ObjectZombie& boss = putZombie(0, 33, 15, 3);
  killAndRunDeath(boss);
  ASSERT_TRUE(boss.isExits());
  EXPECT_EQ(boss.varBloodMax, 200000);
  EXPECT_TRUE(boss.isBossChild);

  ObjectZombie& plain = *battle->arrZombie[1];
  plain.isBossChild = true;  // left behind by an earlier occupant of the slot
  putZombie(1, 13, 12, 3);
  killAndRunDeath(plain);
  EXPECT_FALSE(plain.isExits());
}

TEST_F(UnitSteppingTest, ABurrowerSurfacesInFrontOfTheFirstSoldierAhead) {
  putRobot(0, 2, 8, 5);
  putRobot(1, 2, 9, 0);
  ObjectZombie& burrower = putZombie(0, 1, 10, 2);
  rebuildGrids();
  ASSERT_TRUE(burrower.subDamage(50));
  EXPECT_EQ(burrower.varBlood, 150);
  EXPECT_FALSE(burrower.subDamage(50));  // immune while burrowing
  burrower.updateSchedule(0.45f);
  ASSERT_TRUE(burrower.isAppear);
  battle->updateZombie(0.05f);
  EXPECT_FALSE(burrower.isAppear);
  EXPECT_EQ(burrower.posMatrix, eng::Vec2(10, 0));
  EXPECT_EQ(burrower.varStatus, 6);
}

TEST_F(UnitSteppingTest, AboutOneKillInThreePaysACoinAndTwoEnergy) {
  seedBattleRandom(11);
  int expected = 0;
  for (int i = 0; i < 60; ++i) expected += battleRandom() % 3 == 0;
  seedBattleRandom(11);
  ControlData::varMoneyGame = 0;
  battle->varEnergy = 0;
  ObjectZombie& z = putZombie(0, 0, 20, 0);
  for (int i = 0; i < 60; ++i) {
    z.isDeadReward = true;
    battle->updateZombie(0.05f);
    EXPECT_FALSE(z.isDeadReward);
  }
  EXPECT_EQ(ControlData::varMoneyGame, expected);
  EXPECT_EQ(battle->varEnergy, 2 * expected);
  EXPECT_EQ(battle->labelMoney->getString(), std::to_string(expected));
}

struct DefenceCase {
  const char* name;
  int started;
  bool ended;
  bool zombieLeft;
  bool won;
};

class DefenceWinTest : public UnitSteppingTest,
                       public ::testing::WithParamInterface<DefenceCase> {};

TEST_P(DefenceWinTest, WonOnlyAfterElevenRecordsWithBirthsOverAndNobodyLeft) {
  const DefenceCase& c = GetParam();
  battle->isModeDefense = 1;
  battle->indexWaveFirst = c.started;
  battle->isBornZombieEnd = c.ended;
  if (c.zombieLeft) putZombie(7, 0, 20, 0).subDamage(1000);  // dying still counts
  const std::size_t children = battle->getChildrenCount();
  battle->updateZombie(0.05f);
  EXPECT_EQ(battle->isDefenseWin, c.won);
  EXPECT_EQ(battle->getChildrenCount(), children + (c.won ? 1 : 0));  // the banner
}

INSTANTIATE_TEST_SUITE_P(Cases, DefenceWinTest,
                         ::testing::Values(DefenceCase{"Won", 11, true, false, true},
                                           DefenceCase{"TenRecordsOnly", 10, true, false, false},
                                           DefenceCase{"BirthsGoOn", 11, false, false, false},
                                           DefenceCase{"ADyingZombieLeft", 11, true, true, false}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(UnitSteppingTest, ReadyUnitsGetOrdersFromThisStepsGrid) {
  ObjectRobot& blader = putRobot(0, 1, 9, 2);
  ObjectZombie& walker = putZombie(0, 0, 10, 2);
  rebuildGrids();
  battle->updateRobot(0.05f);
  battle->updateZombie(0.05f);
  EXPECT_EQ(blader.varStatus, 0);  // attacking
  EXPECT_EQ(walker.varStatus, 0);
  ObjectRobot& gunner = putRobot(1, 0, 2, 4);
  rebuildGrids();
  battle->updateRobot(0.05f);
  EXPECT_EQ(gunner.varStatus, 1);  // moving
  EXPECT_EQ(gunner.posMatrix, eng::Vec2(3, 4));
}

}  // namespace
