// The wave clock and the births it drives, children, and soldier placement. The wave lists are
// written by hand on a quiet battle and updateBornZombie is called directly, so no unit moves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "shell/battle_random.h"
#include "shell/control_data.h"
#include "support/battle_fixture.h"

namespace {

using Records = std::vector<WaveRecord>;

// Checks when units appear, of which kind and in which cell, by calling the birth methods of the
// battle directly. script() writes the two record lists and resets the clock, births() advances it
// at twenty steps to the second, and born() lists the zombies on the field. The first list runs to
// its end before the loop list starts and repeats. A record that starts sets a pending kind and
// count, and births are taken from these only while a pool slot is free. Several tests therefore
// fill the pool to hold a birth back and empty one slot to let it through.
class SpawningTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // Seeded before the battle starts, so that every run draws the same random rows.
    seedBattleRandom(7);
    startBattle();
  }

  /// Replaces the script and restarts the wave clock as a freshly read file would.
  void script(const Records& first, const Records& loop) {
    // Clearing both lists first keeps records of the loaded level from following the scripted
    // ones. A record is written as second, kind code and count.
    battle->arrWaveFirst.fill(WaveRecord{});
    battle->arrWaveLoop.fill(WaveRecord{});
    for (std::size_t i = 0; i < first.size(); ++i) battle->arrWaveFirst[i] = first[i];
    for (std::size_t i = 0; i < loop.size(); ++i) battle->arrWaveLoop[i] = loop[i];
    battle->isWaveFirst = true;
    battle->indexWaveFirst = battle->indexWaveLoop = battle->varWaveSecond = 0;
    battle->timeWave = battle->timeBornZombie = 0;
    battle->kindBornZombie = battle->countBornZombie = 0;
  }
  /// Runs the birth step alone, n times with the battle's 0.05 s.
  void births(int n) {
    for (int i = 0; i < n; ++i) battle->updateBornZombie(0.05f);
  }
  // The result is in slot order, which is also birth order as long as nobody dies, because a birth
  // takes the first free slot.
  std::vector<ObjectZombie*> born() {
    std::vector<ObjectZombie*> out;
    for (ObjectZombie* z : battle->arrZombie) {
      if (z->isExits()) out.push_back(z);
    }
    return out;
  }
  void fillPool() {
    for (int i = 0; i < ScenePlay::POOL; ++i) putZombie(i, 0, 10, float(i % 6));
  }
  /// Kills the zombie of a slot and lets its death run out, so the slot is free again.
  void freeSlot(int slot) {
    ObjectZombie* z = battle->arrZombie[static_cast<std::size_t>(slot)];
    // The damage exceeds the largest blood value used here, 200000, so one hit kills any kind.
    z->subDamage(1'000'000);
    z->updateSchedule(2.0f);
    ASSERT_FALSE(z->isExits());
  }
};

TEST_F(SpawningTest, ABossCodeIsBornOnceThenItsBaseKindEveryHalfSecond) {
  // Code 24 stands for a boss of kind 4. Of the three births at second 3 the first has 50000
  // blood, and the other two have the ordinary blood of kind 4.
  script({{3, 24, 3}}, {});
  std::vector<int> bornAtStep;
  for (int step = 1; step <= 200; ++step) {
    const std::size_t before = born().size();
    births(1);
    if (born().size() != before) bornAtStep.push_back(step);
  }
  const auto zombies = born();
  ASSERT_EQ(zombies.size(), 3u);
  EXPECT_EQ(zombies[0]->kindZombie, 4);
  EXPECT_EQ(zombies[0]->varBloodMax, 50000);
  EXPECT_EQ(zombies[0]->posMatrix.y, 3.0f);  // bosses stand in row 3
  EXPECT_EQ(zombies[1]->varBloodMax, ControlData::arrZombieBlood[4]);
  EXPECT_EQ(zombies[2]->varBloodMax, ControlData::arrZombieBlood[4]);
  ASSERT_EQ(bornAtStep.size(), 3u);
  // Ten steps of 0.05 s are the half second between two births of one record.
  EXPECT_EQ(bornAtStep[1] - bornAtStep[0], 10);
  EXPECT_EQ(bornAtStep[2] - bornAtStep[1], 10);
  EXPECT_EQ(battle->kindBornZombie, 4);
  EXPECT_EQ(battle->arrWaveFirst[0].kind, 24);  // first-phase records are never rewritten
}

TEST_F(SpawningTest, CodeThirtyThreeGivesOneBossAndEmptyBirthsAndKeepsCodeFifty) {
  // The first of the five births is the boss of kind 13. The record then turns into code 50, which
  // bears nothing, so the other four are used up without a zombie.
  script({}, {{1, 33, 5}});
  births(400);
  const auto zombies = born();
  ASSERT_EQ(zombies.size(), 1u);
  EXPECT_EQ(zombies[0]->kindZombie, 13);
  EXPECT_EQ(zombies[0]->varBloodMax, 200000);
  EXPECT_EQ(battle->arrWaveLoop[0].kind, 50);
  EXPECT_FALSE(battle->isWaveFirst);
}

TEST_F(SpawningTest, ALoopRecordLearnsItsPlainKindForLaterCycles) {
  // Ten seconds are enough for the loop to come round: the first pass bears the boss, and later
  // passes find the record rewritten to plain kind 4.
  script({}, {{1, 0, 1}, {3, 24, 1}});
  births(200);
  EXPECT_EQ(battle->arrWaveLoop[0].kind, 0);
  EXPECT_EQ(battle->arrWaveLoop[1].kind, 4);
  int bosses = 0;
  int plain = 0;
  for (ObjectZombie* z : born()) {
    if (z->kindZombie != 4) continue;
    (z->varBloodMax == 50000 ? bosses : plain) += 1;
  }
  EXPECT_EQ(bosses, 1);
  EXPECT_GE(plain, 1);
}

TEST_F(SpawningTest, TheBossSizedChildGoesOnAsKindEleven) {
  // Code 21 gives one kind 11 with 15000 blood, then the same kind with its ordinary blood.
  script({}, {{1, 21, 2}});
  births(60);
  const auto zombies = born();
  ASSERT_EQ(zombies.size(), 2u);
  EXPECT_EQ(zombies[0]->kindZombie, 11);
  EXPECT_EQ(zombies[0]->varBloodMax, 15000);
  EXPECT_EQ(zombies[1]->kindZombie, 11);
  EXPECT_EQ(zombies[1]->varBloodMax, ControlData::arrZombieBlood[11]);
  EXPECT_EQ(battle->arrWaveLoop[0].kind, 11);
}

TEST_F(SpawningTest, AFirstPhaseBossBornInTheLoopPhaseRewritesNoLoopRecord) {
  // Second 20 is never reached here, so a change to this record could only come from the boss of
  // the other list.
  const Records loop{{20, 2, 1}};
  script({{1, 24, 1}}, loop);
  fillPool();
  births(60);  // the record started, the first list ended, the loop phase runs
  ASSERT_FALSE(battle->isWaveFirst);
  ASSERT_EQ(battle->countBornZombie, 1);
  freeSlot(5);
  // The boss is born only now, in the loop phase, though its record came from the first list.
  // Going by the current phase would rewrite the wrong list.
  births(20);
  EXPECT_EQ(battle->arrZombie[5]->varBloodMax, 50000);
  EXPECT_EQ(battle->arrWaveLoop[0], loop[0]);
  EXPECT_EQ(battle->arrWaveFirst[0].kind, 24);
  EXPECT_EQ(battle->kindBornZombie, 4);
}

TEST_F(SpawningTest, ABossWaitingWhileTheLoopWrapsRewritesTheRecordThatStartedIt) {
  script({}, {{1, 24, 1}});
  fillPool();
  births(65);  // started at second 1, the cycle wrapped at second 2
  ASSERT_EQ(battle->indexWaveLoop, 0);
  ASSERT_EQ(battle->countBornZombie, 1);
  freeSlot(0);
  births(12);
  EXPECT_EQ(battle->arrZombie[0]->varBloodMax, 50000);
  // The rewrite follows the record that started the boss, not the position the loop has reached by
  // the time of the birth.
  EXPECT_EQ(battle->arrWaveLoop[0].kind, 4);
}

class UnlistedCodeTest : public SpawningTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnlistedCodeTest, StartsNothingAndKeepsItsCode) {
  const int code = GetParam();
  // The second record keeps the list from wrapping at second 2 and starting the code under test
  // again.
  script({}, {{1, code, 3}, {5, 50, 0}});
  births(100);
  EXPECT_TRUE(born().empty());
  EXPECT_EQ(battle->kindBornZombie, code);
  EXPECT_EQ(battle->arrWaveLoop[0].kind, code);
  EXPECT_EQ(battle->countBornZombie, 0);  // the births were used up
}

// 50 is also the code that 33 leaves behind in its record; the negative values check that a code
// is not used as an index unchecked.
INSTANTIATE_TEST_SUITE_P(Codes, UnlistedCodeTest,
                         ::testing::Values(15, 16, 19, 35, 40, 49, 50, 51, -1, -2147483647));

TEST_F(SpawningTest, BirthsWaitOnAFullPoolUntilTheNextRecordReplacesThem) {
  script({{1, 0, 4}, {6, 3, 2}}, {});
  fillPool();
  births(60);  // the first record started at second 1
  EXPECT_EQ(battle->countBornZombie, 4);
  EXPECT_EQ(battle->kindBornZombie, 0);
  // 130 steps make 6.5 seconds, so the record of second 6 has started and replaced the four
  // waiting births instead of adding to them.
  births(70);  // second 6: the next record drops what was left
  EXPECT_EQ(battle->kindBornZombie, 3);
  EXPECT_EQ(battle->countBornZombie, 2);
  freeSlot(9);
  // Eleven steps are just over half a second, time for one birth; the pool is then full again and
  // the other one keeps waiting.
  births(11);
  EXPECT_EQ(battle->arrZombie[9]->kindZombie, 3);
  EXPECT_EQ(battle->countBornZombie, 1);
}

TEST_F(SpawningTest, ARecordWhoseSecondHasPassedBlocksItsList) {
  script({{3, 0, 1}, {2, 0, 1}, {9, 0, 1}}, {{1, 0, 1}});
  // After the record of second 3 the list waits for second 2, which does not come again. Twenty
  // seconds later it still stands at index 1, so neither second 9 nor the loop list is reached.
  births(400);
  EXPECT_EQ(born().size(), 1u);
  EXPECT_TRUE(battle->isWaveFirst);
  EXPECT_EQ(battle->indexWaveFirst, 1);
}

TEST_F(SpawningTest, TheWaveClockStandsStillInAStepWithABirth) {
  script({{1, 0, 2}}, {});
  int birthSteps = 0;
  for (int step = 0; step < 100; ++step) {
    const std::size_t before = born().size();
    const float wave = battle->timeWave;
    births(1);
    if (born().size() != before) {
      ++birthSteps;
      // Exact equality is right here, because a step with a birth does not touch the clock at all.
      EXPECT_EQ(battle->timeWave, wave);
    }
  }
  EXPECT_EQ(birthSteps, 2);
}

TEST_F(SpawningTest, ZombiesAreBornInTheGateColumnAndNotOnceTheGateIsDown) {
  script({{1, 0, 3}}, {});
  // 1.75 seconds bring the first birth but leave part of the record pending, so the later check
  // shows that the fallen gate stops births already due.
  births(35);
  const std::size_t n = born().size();
  ASSERT_GE(n, 1u);
  EXPECT_EQ(born()[0]->posMatrix.x, 20.0f);
  battle->castleZombie->setBloodCastle(battle->castleZombie->varBlood);
  births(100);
  EXPECT_EQ(born().size(), n);
}

TEST_F(SpawningTest, ADefenceScriptStopsBirthsWhenItsFirstListEnds) {
  battle->isModeDefense = 1;
  script({{1, 0, 1}}, {{1, 0, 1}});
  // In five seconds the loop record would have added more zombies; in defence mode the single one
  // of the first list remains.
  births(100);
  EXPECT_TRUE(battle->isBornZombieEnd);
  EXPECT_EQ(born().size(), 1u);
}

TEST_F(SpawningTest, AMotherChildTakesTheFirstFreeSlotOrNothing) {
  putZombie(0, 0, 10, 1);
  battle->bornZombieChild(11, {7, 2});
  ObjectZombie* child = battle->arrZombie[1];
  ASSERT_TRUE(child->isExits());
  EXPECT_EQ(child->kindZombie, 11);
  EXPECT_EQ(child->posMatrix, eng::Vec2(7, 2));
  // Refills every slot, including the one the child took, so the count afterwards is exactly the
  // pool size of 30.
  fillPool();
  battle->bornZombieChild(11, {7, 2});  // no free slot: nothing, and no crash
  EXPECT_EQ(born().size(), 30u);
}

// --- soldier placement -------------------------------------------------------------------

struct PlacementCase {
  const char* name;
  bool autoPlay;
  bool byTouch;
  int energy;
  bool baseDown;
  bool poolFull;
  bool placed;
};

class PlacementTest : public SpawningTest, public ::testing::WithParamInterface<PlacementCase> {};

// Energy is checked along with the count, so a refused placement must cost nothing and a
// successful one exactly 100.
TEST_P(PlacementTest, PlacesOneSoldierOrNothingAtAll) {
  const PlacementCase& c = GetParam();
  battle->isAutoPlay = c.autoPlay;
  battle->varEnergy = c.energy;
  if (c.poolFull) {
    for (int i = 0; i < ScenePlay::POOL; ++i) putRobot(i, 0, 5, 0);
  }
  if (c.baseDown) battle->castleRobot->setBloodCastle(battle->castleRobot->varBlood);
  int before = 0;
  for (ObjectRobot* r : battle->arrRobot) before += r->isExits();
  battle->updateBornRobot(1, c.byTouch);
  int after = 0;
  for (ObjectRobot* r : battle->arrRobot) after += r->isExits();
  EXPECT_EQ(after - before, c.placed ? 1 : 0);
  EXPECT_EQ(battle->varEnergy, c.placed ? c.energy - 100 : c.energy);
}

// The energies 100 and 99 sit on both sides of the price: the first is spent down to 0, the second
// is refused even for a touch. The tick without auto mode has 500, so a shortage cannot be its
// reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    ::testing::Values(PlacementCase{"Touch", false, true, 150, false, false, true},
                      PlacementCase{"TickWithoutAutoMode", false, false, 500, false, false, false},
                      PlacementCase{"AutoTick", true, false, 100, false, false, true},
                      PlacementCase{"AutoTickShort", true, false, 99, false, false, false},
                      PlacementCase{"AutoTouchShort", true, true, 99, false, false, false},
                      PlacementCase{"BaseDown", false, true, 150, true, false, false},
                      PlacementCase{"PoolFull", false, true, 150, false, true, false}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(SpawningTest, ABoughtSoldierEntersColumnZeroOfARandomRow) {
  battle->varEnergy = 1000;
  // The first draw after this seed predicts the row, and seeding again makes the purchase draw the
  // same number. This holds only while the row is the first number a purchase draws.
  seedBattleRandom(3);
  const int row = battleRandom() % 6;
  seedBattleRandom(3);
  battle->updateBornRobot(2, true);
  ObjectRobot* robot = battle->arrRobot[0];
  ASSERT_TRUE(robot->isExits());
  EXPECT_EQ(robot->kindRobot, 2);
  EXPECT_EQ(robot->posMatrix, eng::Vec2(0, float(row)));
}

TEST_F(SpawningTest, TheGeneralEntersRowThreeAtExactlySixtySeconds) {
  ControlData::varMoneyGame = 1000;
  // The limit includes sixty itself: 59.99 is refused and 60.0 accepted.
  battle->timeGeneral = 59.99f;
  battle->updateBornRobot(5, true);
  EXPECT_FALSE(battle->arrRobot[0]->isExits());
  battle->timeGeneral = 60.0f;
  battle->updateBornRobot(5, true);
  ObjectRobot* general = battle->arrRobot[0];
  ASSERT_TRUE(general->isExits());
  EXPECT_EQ(general->kindRobot, 5);
  EXPECT_EQ(general->posMatrix, eng::Vec2(0, 3));
  // The general is paid in coins, 1000 - 300 = 700. The purchase also raises the next price to 500
  // and empties the charge.
  EXPECT_EQ(ControlData::varMoneyGame, 700);
  EXPECT_EQ(battle->varCostGeneral, 500);
  EXPECT_EQ(battle->timeGeneral, 0.0f);
  EXPECT_EQ(battle->labelCostGeneral->getString(), "500");
}

}  // namespace
