// The simulation step as a whole: the staged set-up, the order of the running sub-steps as far
// as it shows, the match states and what an ended battle stores.
#include <gtest/gtest.h>

#include <cstdlib>

#include "eng/director.h"
#include "scenes/load/scene_load.h"
#include "scenes/map/scene_maps.h"
#include "shell/battle_random.h"
#include "shell/control_data.h"
#include "support/battle_fixture.h"

namespace {

// Runs whole battles step by step and checks what one step leaves for the next. Each test starts a
// battle of a given mode and stage, changes its public state or touches its buttons, then advances
// it by a number of steps or until a condition holds. A simulation step is 0.05 s, so 20 steps
// make a second. Fallen castles lead into a six-second ending, after which progress and coins are
// stored. The random seed is fixed in SetUp, before any battle starts, so that runs repeat.
class BattleLoopTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    seedBattleRandom(3);
  }
  // setBloodCastle takes an amount of damage, so passing the hit points that are left brings the
  // castle down in one call.
  void fellGate() { battle->castleZombie->setBloodCastle(battle->castleZombie->varBlood); }
  void fellBase() { battle->castleRobot->setBloodCastle(battle->castleRobot->varBlood); }
  /// Steps through the 6 s ending; true when it was applied (the battle counted as finished).
  bool runEnding() {
    // The counter changes when the ending is applied, which makes it a marker that works for wins
    // and defeats alike. The limit of 200 steps is 10 s, well past the 6 s needed.
    const int finished = ControlData::varNumRate;
    return stepsUntil([&] { return ControlData::varNumRate != finished; }, 200) > 0;
  }
  bool battleRuns() { return ScenePlay::running() == battle; }
  // The purchase buttons stand 170 apart starting at x = 385, so kind 1 is touched at x = 555.
  void touchBuy(int kind) { touch(385.0f + 170.0f * static_cast<float>(kind), 190); }
};

TEST_F(BattleLoopTest, SetUpTakesOneStagePerStepAndTheBattleRunsFromTheSeventh) {
  store().setIntegerForKey("h", 0);
  store().setIntegerForKey("b", 900);
  store().setBoolForKey("m6", false);
  runner().director().runWithScene(ScenePlay::createScene());
  battle = ScenePlay::running();
  ASSERT_NE(battle, nullptr);
  // The pools are waited for first, with a limit, so that the stage count below starts from a
  // battle that exists but has not yet taken a stage.
  for (int i = 0; i < 40 && battle->arrRobot[0] == nullptr; ++i) runner().step(1);
  ASSERT_NE(battle->arrZombie[29], nullptr);  // initStart made the pools at once
  EXPECT_EQ(battle->varLoadStep, 0);
  EXPECT_EQ(battle->labelEnergy, nullptr);

  std::vector<int> loadSteps;
  int running = 0;
  for (int n = 1; n <= 8 && running == 0; ++n) {
    // The wait ends on either change. The seventh step leaves varLoadStep at 6 and shows itself
    // only through timeEnergy, so waiting for the counter alone would never end.
    const int before = battle->varLoadStep;
    while (battle->varLoadStep == before && battle->timeEnergy == 0) runner().step(1);
    loadSteps.push_back(battle->varLoadStep);
    if (n == 1) {
      EXPECT_NE(battle->labelEnergy, nullptr);
      EXPECT_EQ(battle->arrObjectBuy[0], nullptr);
    }
    if (n == 2) {
      EXPECT_NE(battle->arrObjectBuy[0], nullptr);
    }
    if (battle->timeEnergy > 0) running = n;
  }
  // The second 6 belongs to the first running step, which adds time to the energy timer but takes
  // no further stage.
  EXPECT_EQ(loadSteps, (std::vector<int>{1, 2, 3, 4, 5, 6, 6}));
  EXPECT_EQ(running, 7);
  EXPECT_FALSE(battle->isLoadGames);
}

TEST_F(BattleLoopTest, UnitsBornEarlyInAStepAreInItsGridAndGetTheirFirstOrder) {
  startBattle(0, 901);  // first zombie at second 2
  battle->isAutoPlay = true;
  battle->varEnergy = 1000;
  ObjectRobot& soldier = *battle->arrRobot[0];
  ASSERT_GT(stepsUntil([&] { return soldier.isExits(); }, 20), 0);
  // Placed by the auto-buy tick, entered in the grid, then sent one cell on.
  const int row = static_cast<int>(soldier.posMatrix.y);
  // The grid still holds the soldier in column 0 while its own position already says column 1: the
  // grid was filled after the birth and before the order to move.
  EXPECT_EQ(battle->arrMatrixRobot[0][row], soldier.kindRobot);
  EXPECT_EQ(soldier.posMatrix.x, 1.0f);
  EXPECT_EQ(soldier.varStatus, 1);

  battle->isAutoPlay = false;
  ObjectZombie& zombie = *battle->arrZombie[0];
  ASSERT_GT(stepsUntil([&] { return zombie.isExits(); }, 100), 0);
  // Zombies mirror this from the other end: entered in column 20, then sent on to column 19 within
  // the same step.
  EXPECT_EQ(battle->arrMatrixZombie[20][static_cast<int>(zombie.posMatrix.y)], 0);
  EXPECT_EQ(zombie.posMatrix.x, 19.0f);
  EXPECT_EQ(zombie.varStatus, 1);
}

TEST_F(BattleLoopTest, BomberDamageIsTakenInTheStepItIsDealtAndTheGridCleared) {
  startBattle();
  ObjectRobot& bomber = putRobot(0, 3, 5, 2);
  ObjectZombie& target = putZombie(0, 4, 5, 2);
  bomber.setRobotAttack();
  // Stops at the first step that shows damage, so the grid read below is the one that this very
  // step left behind.
  const int n = stepsUntil([&] { return target.varBlood < target.varBloodMax; }, 20);
  ASSERT_GT(n, 0);
  EXPECT_EQ(target.varBlood, target.varBloodMax - ControlData::arrRobotDamage[3]);
  for (const auto& column : battle->arrFlagDamageZombie) {
    for (bool marked : column) EXPECT_FALSE(marked);
  }
}

TEST_F(BattleLoopTest, ZombieAreaDamageIsTakenByTheSoldiersInTheNextStep) {
  startBattle();
  ObjectRobot& tanker = putRobot(0, 2, 6, 2);
  ObjectZombie& area = putZombie(0, 3, 7, 2);
  area.setZombieAttack();
  // The mark outlives the step that made it, and the tanker is still at full hit points. Soldiers
  // take it one step later, unlike zombies hit by a bomber.
  const int n = stepsUntil([&] { return battle->arrFlagDamageRobot[6][2]; }, 20);
  ASSERT_GT(n, 0);
  EXPECT_EQ(tanker.varBlood, tanker.varBloodMax);
  steps(1);
  EXPECT_EQ(tanker.varBlood, tanker.varBloodMax - ControlData::arrZombieDamage[3]);
}

TEST_F(BattleLoopTest, AHealersPulseIsMarkedAndTakenInTheNextStep) {
  startBattle();
  ObjectRobot& hurt = putRobot(0, 2, 6, 2);
  hurt.subDamage(100);
  // The call only records a pulse. The next step marks the area around column 5 and heals the
  // soldier in column 6: 100 lost and 10 regained leaves 90 missing.
  battle->subBloodZombie(4, {5, 2}, 10);
  ASSERT_TRUE(battle->isHealRobot);
  steps(1);
  EXPECT_FALSE(battle->isHealRobot);
  EXPECT_EQ(hurt.varBlood, hurt.varBloodMax - 90);
}

TEST_F(BattleLoopTest, PauseAndTutorialStopBirthsEnergyAndTheGeneral) {
  startBattle(0, 901);
  battle->layerPause->setVisible(true);
  const float adTimer = ControlData::timeShowAdd;
  // 200 steps are 10 s, long enough for the income and the first zombie to come if the pause did
  // not hold them back.
  steps(200);
  EXPECT_EQ(battle->varWaveSecond, 0);
  EXPECT_EQ(battle->timeEnergy, 0.0f);
  EXPECT_EQ(battle->timeGeneral, 0.0f);
  EXPECT_GT(ControlData::timeShowAdd, adTimer);  // the paused battle still counts its time

  battle->layerPause->setVisible(false);
  battle->isTutorialPlay = true;
  // The tutorial also freezes the ad timer, which kept counting under the pause panel.
  const float frozenAt = ControlData::timeShowAdd;
  steps(40);
  EXPECT_EQ(ControlData::timeShowAdd, frozenAt);
  EXPECT_EQ(battle->timeEnergy, 0.0f);

  battle->isTutorialPlay = false;
  steps(60);
  EXPECT_GT(battle->varWaveSecond, 0);
  EXPECT_GT(battle->timeGeneral, 0.0f);
}

// The stage played equals the stored frontier of 4, so a win would have moved it to 5; the
// unchanged value shows that the defeat takes precedence.
TEST_F(BattleLoopTest, BothCastlesFallingInOneStepIsADefeat) {
  store().setIntegerForKey("x", 4);
  startBattle(0, 4);
  fellGate();
  fellBase();
  ASSERT_TRUE(runEnding());
  steps(1);
  EXPECT_FALSE(battleRuns());
  EXPECT_FALSE(SceneLoad::isClearMaps);
  EXPECT_EQ(store().getIntegerForKey("x", 0), 4);
  EXPECT_FALSE(SceneMaps::isNextMaps);
}

TEST_F(BattleLoopTest, TheEndingLastsSixSecondsWithoutBirthsOrIncomeEvenWhenPaused) {
  startBattle(0, 901);
  // Five seconds of normal battle come first, so the energy and wave counters are already in
  // motion when the ending has to stop them.
  steps(100);
  fellGate();
  const int energy = battle->varEnergy;
  const int second = battle->varWaveSecond;
  battle->layerPause->setVisible(true);
  const int n = stepsUntil([&] { return battle->isShowReward; }, 200);
  // 6 s are 120 steps of 0.05 s; the two extra steps leave room for rounding in the summed time.
  EXPECT_GE(n, 120);
  EXPECT_LE(n, 122);
  EXPECT_EQ(battle->varEnergy, energy);
  EXPECT_EQ(battle->varWaveSecond, second);
}

TEST_F(BattleLoopTest, DuringTheEndingTouchesStillBuyUnlessTheBaseFell) {
  startBattle();
  battle->varEnergy = 300;
  fellGate();
  steps(2);
  // One purchase costs 100 and fills pool slot 0. After the base falls, the same touch must leave
  // both the energy and slot 1 unchanged.
  touchBuy(1);
  EXPECT_EQ(battle->varEnergy, 200);
  EXPECT_TRUE(battle->arrRobot[0]->isExits());
  fellBase();
  steps(4);
  touchBuy(1);
  EXPECT_EQ(battle->varEnergy, 200);
  EXPECT_FALSE(battle->arrRobot[1]->isExits());
}

TEST_F(BattleLoopTest, TheDefenceVictoryEndsTheBattleAsAWin) {
  startBattle(1, 901);
  ASSERT_EQ(battle->varEnergy, 500);  // the stage's starting energy
  // Five purchases at 100 use up the starting 500 exactly, giving the base defenders for the wait
  // of up to 90 s.
  for (int i = 0; i < 5; ++i) {
    touchBuy(1);
    steps(3);
  }
  ASSERT_EQ(battle->varEnergy, 0);
  const int n = stepsUntil([&] { return battle->isDefenseWin; }, 20 * 90);
  ASSERT_GT(n, 0);
  EXPECT_GT(battle->indexWaveFirst, 10);
  EXPECT_TRUE(battle->isBornZombieEnd);
  ASSERT_TRUE(runEnding());
  EXPECT_TRUE(battle->isShowReward);
}

TEST_F(BattleLoopTest, ADefenceStageOfTenRecordsIsNeverWon) {
  startBattle(1, 902);
  ASSERT_GT(stepsUntil([&] { return battle->isBornZombieEnd; }, 20 * 10), 0);
  // Kills the whole pool once births are over, so no zombie is left that could be what holds the
  // victory back. The missing win then comes from the wave index, which has to pass 10.
  for (ObjectZombie* z : battle->arrZombie) z->subDamage(1'000'000);
  steps(60);
  for (ObjectZombie* z : battle->arrZombie) EXPECT_FALSE(z->isExits());
  EXPECT_FALSE(battle->isDefenseWin);
}

// One finished battle: the stage played, the frontier stored before it, and the frontier and
// next-map flag expected after it.
struct ProgressCase {
  const char* name;
  int mode;
  int played;
  int frontier;
  int stored;
  bool nextMaps;
};

class ProgressTest : public BattleLoopTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressTest, AWinAtTheFrontierMovesItByOne) {
  const ProgressCase& c = GetParam();
  // The two modes keep separate frontiers: "x" for mode 0 and "g" for mode 1.
  const char* key = c.mode == 0 ? "x" : "g";
  store().setIntegerForKey(key, c.frontier);
  startBattle(c.mode, c.played);
  ControlData::varMoneyGame = 345;
  // Mode 0 is won by felling the gate, while in mode 1 the victory flag is set directly instead of
  // playing out the waves.
  if (c.mode == 0) {
    fellGate();
  } else {
    battle->isDefenseWin = true;
  }
  ASSERT_TRUE(runEnding());
  EXPECT_EQ(store().getIntegerForKey(key, -1), c.stored);
  EXPECT_EQ(store().getIntegerForKey("z", -1), 345);
  EXPECT_EQ(SceneMaps::isNextMaps, c.nextMaps);
  EXPECT_TRUE(battle->isShowReward);
}

// In mode 0 the frontier stops at 46: winning 45 moves it there, and winning 46 leaves it. Mode 1
// has no such stop, so 120 becomes 121, and it does not set the next-map flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressTest,
    ::testing::Values(ProgressCase{"FrontierLevel", 0, 3, 3, 4, true},
                      ProgressCase{"BelowTheFrontier", 0, 2, 3, 3, false},
                      ProgressCase{"LastLevel", 0, 45, 45, 46, true},
                      ProgressCase{"EveryLevelWon", 0, 46, 46, 46, false},
                      ProgressCase{"DefenceFrontier", 1, 7, 7, 8, false},
                      ProgressCase{"DefenceIsNotCapped", 1, 120, 120, 121, false},
                      ProgressCase{"DefenceBelowTheFrontier", 1, 3, 7, 7, false}),
    [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
