// The battle reading its level or stage file in set-up step 2: which file, the starting energy
// of a defence stage, and hostile files that must neither crash nor overfill the lists.
#include <gtest/gtest.h>

#include "support/battle_fixture.h"

namespace {

class InitReadFileTest : public BattleFixture {
 protected:
  int records(const std::array<WaveRecord, WAVE_SLOTS>& list) const {
    int n = 0;
    while (n < WAVE_SLOTS && list[static_cast<std::size_t>(n)].second != -1) ++n;
    return n;
  }
};

TEST_F(InitReadFileTest, ADefenceStageSetsTheStartingEnergy) {
  startBattle(1, 901);
  EXPECT_EQ(battle->varEnergy, 500);
  EXPECT_EQ(records(battle->arrWaveFirst), 11);
  EXPECT_EQ(records(battle->arrWaveLoop), 0);
}

TEST_F(InitReadFileTest, AMissingFileGivesNoWavesAndKeepsTheEnergy) {
  startBattle(1, 4242);
  EXPECT_EQ(battle->varEnergy, 150);
  EXPECT_EQ(records(battle->arrWaveFirst), 0);
  steps(200);
  for (const ObjectZombie* z : battle->arrZombie) EXPECT_FALSE(z->isExits());
}

TEST_F(InitReadFileTest, AnOverlongFileFillsTwentyFourRecordsAndDropsACutRecord) {
  startBattle(0, 903);
  EXPECT_EQ(records(battle->arrWaveFirst), 24);
  EXPECT_EQ(battle->arrWaveFirst[23], (WaveRecord{24, 0, 1}));
  EXPECT_EQ(battle->arrWaveFirst[24], WaveRecord{});
  ASSERT_EQ(records(battle->arrWaveLoop), 2);
  EXPECT_EQ(battle->arrWaveLoop[0], (WaveRecord{4, 40, 2}));
  EXPECT_EQ(battle->arrWaveLoop[1], (WaveRecord{9, 21, 1}));
  EXPECT_EQ(battle->varEnergy, 150);  // a campaign level has no energy token
}

}  // namespace
