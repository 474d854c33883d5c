/*
 * Runs the stage generator for the stage numbers up to kStageCount and compares the scripts with
 * the committed files, the wave rules and neighbouring stages. A number goes into generateStage
 * and comes back as a WaveScript; formatWaveScript turns it into the text a file should hold, and
 * stageHitPoints weighs its first-phase records for the growth tests. The tests share no state and
 * generate stages afresh, so they count on equal numbers giving equal scripts.
 */
#include "levelgen/stage_generator.h"

#include <gtest/gtest.h>

#include <string>

#include "data_files.h"
#include "levelgen/wave_rules.h"
#include "levelgen/zombie_codes.h"
#include "shell/unit_kinds.h"

namespace levelgen {
namespace {

// Hit points of the ordinary waves, or of the bosses themselves.
long stageHitPoints(const WaveScript& s, bool bosses) {
  long hp = 0;
  for (const WaveRecord& r : s.first) {
    // Keeps only the group asked for. A boss record then adds one boss's hit points and ignores
    // its count.
    if (kinds::isScriptBossCode(r.kind) != bosses) continue;
    hp += bosses ? effectiveHitPoints(r.kind, true) : recordHitPoints(r.kind, r.count);
  }
  return hp;
}

TEST(StageGenerator, CommittedStagesAreTheGeneratorsOutputAndPlayAsWritten) {
  for (int stage = 1; stage <= kStageCount; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const std::string committed = testing::readDataFile("dmode/d" + std::to_string(stage) + ".txt");
    // Run the levelgen_stages target after changing the generator.
    EXPECT_EQ(committed, formatWaveScript(generateStage(stage), Mode::Defence));
    for (const std::string& problem : checkWaveFile(committed, Mode::Defence))
      ADD_FAILURE() << problem;
  }
}

TEST(StageGenerator, StagesGrowHarderFasterThanTheirEnergy) {
  // Ten-stage blocks smooth out the kind picks: each block carries more hit points per unit of
  // starting energy than the block before it.
  double previous = 0.0;
  // Block 0 covers stages 1 to 10, block 1 stages 11 to 20. The ten ratios are added without
  // dividing, which compares fairly because each block has ten.
  for (int block = 0; block < kStageCount / 10; ++block) {
    double ratio = 0.0;
    for (int stage = block * 10 + 1; stage <= block * 10 + 10; ++stage) {
      const WaveScript s = generateStage(stage);
      ratio += static_cast<double>(stageHitPoints(s, false)) / s.energy;
      if (stage > 1) {
        // Energy may stay level but never fall; stage 1 has nothing before it.
        EXPECT_GE(s.energy, generateStage(stage - 1).energy);
      }
    }
    EXPECT_GT(ratio, previous) << "stages " << block * 10 + 1 << ".." << block * 10 + 10;
    previous = ratio;
  }
}

TEST(StageGenerator, EachBossStageIsAtLeastAsHeavyAsTheOneBefore) {
  long previous = 0;
  for (int stage = 10; stage <= kStageCount; stage += 10) {
    const long bosses = stageHitPoints(generateStage(stage), true);
    EXPECT_GE(bosses, previous) << "stage " << stage;
    previous = bosses;
  }
}

TEST(StageGenerator, BossesOnEveryTenthStageAndFlyersOnlyLater) {
  for (int stage = 1; stage <= kStageCount; ++stage) {
    bool boss = false;
    for (const WaveRecord& r : generateStage(stage).first) {
      boss = boss || kinds::isScriptBossCode(r.kind);
      // Stages 1 to 19 have no flyers.
      if (stage < 20) {
        EXPECT_FALSE(kinds::isFlyerCode(r.kind)) << "stage " << stage;
      }
    }
    EXPECT_EQ(boss, stage % 10 == 0) << "stage " << stage;
  }
}

TEST(StageGenerator, OutOfRangeNumbersAreClamped) {
  // Whole scripts are compared: 0 must give stage 1, and numbers past the end the last stage.
  EXPECT_EQ(generateStage(0), generateStage(1));
  EXPECT_EQ(generateStage(kStageCount + 5), generateStage(kStageCount));
}

}  // namespace
}  // namespace levelgen
