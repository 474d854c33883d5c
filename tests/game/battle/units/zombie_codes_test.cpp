// The special flag of the boss mother (30) and the boss bomb thrower (33): set by them, kept
// only through their own transformations, never inherited by a slot's next occupant.
#include <gtest/gtest.h>

#include "battle/scene_play.h"
#include "battle/units/object_zombie.h"
#include "game/battle/units/units_fixture.h"
#include "shell/control_data.h"
#include "shell/skeleton_cache.h"

namespace {

using unitstest::UnitsTest;

class BossChildTest : public UnitsTest {
 protected:
  ObjectZombie* slot() { return ObjectZombie::create(layer_); }
  static void begin(ObjectZombie* z, int code, eng::Vec2 cell = {15, 2}) {
    z->setZombieBegin(code, ScenePlay::screenPointOfCell(cell), cell);
  }
  static void dieFully(ObjectZombie* z) {
    ASSERT_TRUE(z->subDamage(z->varBlood));
    const int kind = z->kindZombie;
    runUntil(z, [z, kind] { return !z->isExits() || z->varStatus != 2 || z->kindZombie != kind; });
  }
};

TEST_F(BossChildTest, FlagBySlotHistoryAndCode) {
  struct Case {
    int previous;  // code that used the slot before, -1 for a fresh slot
    int code;
    bool flag;
  };
  const Case cases[] = {
      {-1, 30, true},  {-1, 33, true},  {0, 30, true},   {33, 10, false},
      {33, 13, false}, {30, 0, false},  {33, 24, false}, {30, 21, true},
      {33, 34, true},  {-1, 21, false}, {-1, 34, false}, {0, 21, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.previous << " then " << c.code);
    ObjectZombie* z = slot();
    if (c.previous >= 0) begin(z, c.previous);
    begin(z, c.code);
    EXPECT_EQ(z->isBossChild, c.flag);
  }
  // Code 50 changes nothing at all, the flag included.
  ObjectZombie* z = slot();
  begin(z, 33);
  z->setZombieBegin(50, {0, 0}, {0, 0});
  EXPECT_TRUE(z->isBossChild);
  EXPECT_EQ(z->kindZombie, 13);
}

TEST_F(BossChildTest, OrdinaryZombiesInABossSlotStayOrdinary) {
  // A slot last used by the bomb-thrower boss, then by an ordinary mother.
  ObjectZombie* mother = slot();
  begin(mother, 33);
  begin(mother, 10);
  dieFully(mother);
  EXPECT_TRUE(mother->isBornChild);
  EXPECT_EQ(mother->kindZombie, 11);
  EXPECT_EQ(mother->varBlood, 1500);
  EXPECT_FLOAT_EQ(mother->skeletonZombie->getScale(), 1.0f);
  EXPECT_EQ(mother->posMatrix, (eng::Vec2{15, 2}));

  // Then an ordinary bomb thrower: it does not rise again.
  ObjectZombie* thrower = slot();
  begin(thrower, 33);
  begin(thrower, 13);
  dieFully(thrower);
  EXPECT_FALSE(thrower->isExits());
  EXPECT_EQ(thrower->varBloodMax, 8000);
}

TEST_F(BossChildTest, BossMotherLeavesABossSizedChildWithTheFlag) {
  ObjectZombie* z = slot();
  begin(z, 30, {18, 0});
  EXPECT_EQ(z->varBlood, 26000);
  const int banners = countSkeletons("danger");
  runner().clearAudioCalls();
  dieFully(z);
  EXPECT_TRUE(z->isBornChild);
  EXPECT_TRUE(z->isBossChild);  // the scene clears it when it places the second child
  EXPECT_EQ(z->kindZombie, 11);
  EXPECT_EQ(z->varBlood, 15000);
  EXPECT_EQ(z->varStatus, 6);
  EXPECT_EQ(z->posMatrix, (eng::Vec2{18, 3}));
  EXPECT_FLOAT_EQ(z->skeletonZombie->getScale(), 2.0f);
  EXPECT_EQ(countSkeletons("danger"), banners);
  EXPECT_EQ(effects("call_boss.mp3"), 0);
}

TEST_F(BossChildTest, BossBombThrowerRisesAgainWithoutABanner) {
  ObjectZombie* z = slot();
  begin(z, 33, {10, 3});
  const int banners = countSkeletons("danger");
  runner().clearAudioCalls();
  ASSERT_TRUE(z->subDamage(z->varBlood));
  EXPECT_TRUE(z->isAttackHit);  // its death bomb
  z->isAttackHit = false;       // the scene throws it
  runUntil(z, [z] { return z->varStatus != 2; });
  // Code 34 is the heavy's boss: the thrower rises again as a heavy.
  EXPECT_EQ(z->varStatus, 3);
  EXPECT_EQ(z->kindZombie, 14);
  EXPECT_EQ(sourceOf(z->skeletonZombie), SkeletonCache::skeletonFile(20));
  EXPECT_FLOAT_EQ(z->timeMove, ControlData::arrZombieTimeMove[14]);
  EXPECT_EQ(z->varBlood, 200000);
  EXPECT_TRUE(z->isBossChild);
  EXPECT_FALSE(z->isAttackHit);  // the rise clears the second bomb again
  EXPECT_TRUE(z->isOnMatrix);
  EXPECT_EQ(z->posMatrix, (eng::Vec2{10, 3}));
  EXPECT_EQ(countSkeletons("danger"), banners);
  EXPECT_EQ(effects("call_boss.mp3"), 0);

  // The risen heavy throws no death bomb and does not rise a second time.
  ASSERT_TRUE(z->subDamage(z->varBlood));
  EXPECT_FALSE(z->isAttackHit);
  runUntil(z, [z] { return z->varStatus != 2; });
  EXPECT_FALSE(z->isExits());
  EXPECT_EQ(z->kindZombie, 14);
}

}  // namespace
