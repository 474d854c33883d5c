// The zombie: kind codes and bosses, its state machine and timings, the kinds with a
// behaviour of their own, and the flag a pool slot must not pass on.
#include "battle/units/object_zombie.h"

#include <gtest/gtest.h>

#include "battle/scene_play.h"
#include "game/battle/units/units_fixture.h"
#include "shell/control_data.h"

namespace {

using unitstest::UnitsTest;

// Starts real zombies in the layer by code, gives them orders and checks their states, hits and
// effects. A zombie waits in state 3 until told to attack (0) or move (1); death is 2, and the
// kinds that surface or burrow also pass through 6 and 7. subDamage answers whether a hit was
// accepted, which shows the states in which a zombie can't be hurt. updateSchedule drives the
// state, while engine frames drive slides, tracks and delayed hits, so a test advances just the
// clock it needs.
class ZombieTest : public UnitsTest {
 protected:
  ObjectZombie* make() { return ObjectZombie::create(layer_); }
  /// A zombie of a code started at a cell, at that cell's screen point.
  ObjectZombie* start(int code, eng::Vec2 cell = {15, 2}) {
    ObjectZombie* z = make();
    z->setZombieBegin(code, ScenePlay::screenPointOfCell(cell), cell);
    return z;
  }
  static std::string animation(const ObjectZombie* z) {
    return z->skeletonZombie ? z->skeletonZombie->getAnimationName() : "";
  }
  /// Kills the zombie with one hit of all its hit points.
  static void kill(ObjectZombie* z) { ASSERT_TRUE(z->subDamage(z->varBlood)); }
};

TEST_F(ZombieTest, CodesTheGameDoesNotListStartNothing) {
  for (int code : {-1, 15, 16, 19, 35, 49, 50, 51, 1000}) {
    EXPECT_FALSE(kinds::isKnownCode(code)) << code;
    EXPECT_EQ(kinds::baseKindOfCode(code), -1) << code;
    ObjectZombie* z = make();
    // Counted after make, because the slot itself is already a child; a refused start must not add
    // a body to it.
    const std::size_t children = layer_->getChildrenCount();
    z->setZombieBegin(code, {100, 300}, {20, 2});
    EXPECT_FALSE(z->isExits()) << code;
    EXPECT_FALSE(z->isOnMatrix) << code;
    EXPECT_EQ(z->skeletonZombie, nullptr) << code;
    EXPECT_EQ(layer_->getChildrenCount(), children) << code;
  }
  // Boss codes 20, 22 and 34 are their base kind plus 20, but 21 stands for kind 11 and not 1.
  const std::pair<int, int> known[] = {{0, 0}, {14, 14}, {20, 0}, {21, 11}, {22, 2}, {34, 14}};
  for (auto [code, base] : known) EXPECT_EQ(kinds::baseKindOfCode(code), base) << code;
}

TEST_F(ZombieTest, OrdinaryStartTakesTheTablesOfItsKind) {
  ObjectZombie* z = start(4, {20, 2});
  EXPECT_TRUE(z->isUpdateNext());
  EXPECT_TRUE(z->isOnMatrix);
  EXPECT_EQ(z->varBlood, 900);
  EXPECT_EQ(z->varBloodMax, 900);
  EXPECT_FLOAT_EQ(z->timeMove, 1.6f);
  EXPECT_FLOAT_EQ(z->timeAttack, 0.5f);
  ASSERT_TRUE(isChildOf(z->skeletonZombie, layer_));
  EXPECT_EQ(sourceOf(z->skeletonZombie), "spine/zombie_05.json");
  EXPECT_EQ(animation(z), "move");
  EXPECT_TRUE(z->skeletonZombie->isLooping());
  // (9 - 2) * 2 + 1 = 15, one above the 14 of a soldier on row 2, so the zombie is drawn in front
  // of it.
  EXPECT_EQ(z->skeletonZombie->getLocalZOrder(), (9 - 2) * 2 + 1);
  EXPECT_EQ(z->skeletonZombie->getPosition(), ScenePlay::screenPointOfCell({20, 2}));
  EXPECT_FLOAT_EQ(z->skeletonZombie->getScale(), 1.0f);

  // The child starts by surfacing.
  ObjectZombie* child = start(11);
  EXPECT_EQ(child->varStatus, 6);
  EXPECT_EQ(animation(child), "appear");
  // Eight float steps of 0.05 already exceed the double 0.4.
  EXPECT_NEAR(runUntil(child, [child] { return child->isUpdateNext(); }), 0.4f, 1e-4f);

  // A restarted slot drops its old body.
  EXPECT_EQ(countSkeletons("move"), 1);
  z->setZombieBegin(0, {100, 300}, {20, 0});
  EXPECT_EQ(countSkeletons("move"), 1);
  EXPECT_EQ(z->skeletonZombie->getPosition(), (eng::Vec2{100, 300}));
}

struct BossCase {
  int code;
  int blood;
  float scale;
  bool slowed;  // three times slower moves and faster attacks
  bool banner;
};

TEST_F(ZombieTest, EveryBossCodeStartsInRowThreeWithItsOwnStrength) {
  const BossCase cases[] = {
      {20, 50000, 2, true, true}, {21, 15000, 2, true, false},  {22, 50000, 2, true, true},
      {23, 4950, 2, true, true},  {24, 50000, 2, true, true},   {25, 50000, 2, true, true},
      {26, 7200, 2, true, true},  {27, 14000, 2, true, true},   {28, 14000, 2, true, true},
      {29, 25000, 2, true, true}, {30, 26000, 2, true, true},   {31, 50000, 2, true, true},
      {32, 40000, 1, true, true}, {33, 200000, 1, false, true}, {34, 200000, 1, false, false},
  };
  for (const BossCase& c : cases) {
    SCOPED_TRACE(c.code);
    runner().clearAudioCalls();
    // No engine frames run inside the loop, so the banners of earlier codes are still up; the
    // difference counts only this code's.
    const int banners = countSkeletons("danger");
    ObjectZombie* z = make();
    // A boss start overrides the given point and row. Column 20 stays, the row becomes 3, and the
    // body goes to x = 30 + 20 * 60 + 30 = 1260 and y = 270 + 3 * 16 = 318.
    z->setZombieBegin(c.code, {0, 0}, {20, 1});
    const int base = kinds::baseKindOfCode(c.code);
    const auto k = static_cast<std::size_t>(base);
    EXPECT_EQ(z->kindZombie, base);
    EXPECT_EQ(z->posMatrix, (eng::Vec2{20, 3}));
    EXPECT_EQ(z->skeletonZombie->getPosition(), (eng::Vec2{30 + 20 * 60 + 30, 270 + 3 * 16}));
    EXPECT_EQ(z->skeletonZombie->getLocalZOrder(), (9 - 3) * 2 + 1);
    EXPECT_EQ(z->varBlood, c.blood);
    EXPECT_EQ(z->varBloodMax, c.blood);
    EXPECT_FLOAT_EQ(z->skeletonZombie->getScale(), c.scale);
    // The factor multiplies the move time but divides the attack time, because a longer move is
    // slower and a shorter attack is faster.
    const float factor = c.slowed ? 3.0f : 1.0f;
    EXPECT_FLOAT_EQ(z->timeMove, ControlData::arrZombieTimeMove[k] * factor);
    EXPECT_FLOAT_EQ(z->timeAttack, ControlData::arrZombieTimeAttack[k] / factor);
    EXPECT_EQ(countSkeletons("danger") - banners, c.banner ? 1 : 0);
    EXPECT_EQ(effects("call_boss.mp3"), c.banner ? 1 : 0);
    // Zombie skeletons follow the six soldier records, so kind 0 uses record 6. Code 32 is the
    // exception and has a file of its own.
    EXPECT_EQ(sourceOf(z->skeletonZombie),
              c.code == 32 ? "spine/zombie_14.json" : SkeletonCache::skeletonFile(base + 6));
  }
  eng::SkeletonAnimation* banner = findSkeleton("danger");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getPosition(), (eng::Vec2{640, 384}));
  // 25 lies above the units' depths; a zombie on row 0 has (9 - 0) * 2 + 1 = 19.
  EXPECT_EQ(banner->getLocalZOrder(), 25);
  EXPECT_FALSE(banner->isLooping());
  frames(6.1);
  EXPECT_EQ(countSkeletons("danger"), 0);
}

// Kinds 9, 13 and 14 end their attack with hit false, since an engine delay raises theirs and no
// frames run in this test. Kind 2 blows itself up, so it hits but ends in state 2 and its
// animation doesn't loop.
struct TimingCase {
  int kind;
  int stateAfter;
  bool hit;
};

TEST_F(ZombieTest, AttackEndsAfterItsTimeWithAHitOrNot) {
  const TimingCase cases[] = {
      {0, 3, true},   {4, 3, true},   {12, 3, true}, {9, 3, false},
      {13, 3, false}, {14, 3, false}, {2, 2, true},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.kind);
    ObjectZombie* z = start(c.kind);
    z->setZombieAttack();
    EXPECT_EQ(z->varStatus, 0);
    EXPECT_EQ(animation(z), "attack");
    EXPECT_EQ(z->skeletonZombie->isLooping(), c.kind != 2);
    const float t = runUntil(z, [z] { return z->varStatus != 0; });
    EXPECT_NEAR(t, z->timeAttack, 0.051f);
    EXPECT_EQ(z->varStatus, c.stateAfter);
    EXPECT_EQ(z->isAttackHit, c.hit);
  }
}

TEST_F(ZombieTest, OnlyTheBombThrowerRestartsAnAttackAlreadyPlaying) {
  for (const int kind : {13, 0}) {
    SCOPED_TRACE(kind);
    ObjectZombie* z = start(kind);
    z->setZombieAttack();
    frames(0.3);
    const float played = z->skeletonZombie->getTrackTime();
    // The track must have moved first, or a reset to 0 and a kept position could not be told
    // apart.
    ASSERT_GT(played, 0.2f);
    // This ends the attack on the unit's clock alone. Without frames the track stays where it was,
    // so the next order finds the attack animation still set.
    runUntil(z, [z] { return z->isUpdateNext(); });
    z->setZombieAttack();
    EXPECT_EQ(animation(z), "attack");
    EXPECT_TRUE(z->skeletonZombie->isLooping());
    if (kind == 13) {
      EXPECT_FLOAT_EQ(z->skeletonZombie->getTrackTime(), 0.0f);
    } else {
      EXPECT_GE(z->skeletonZombie->getTrackTime(), played);
    }
  }
}

TEST_F(ZombieTest, MoveTakesItsTimeAndReordersOnlyWhenItEnds) {
  ObjectZombie* z = start(0, {15, 2});
  const eng::Vec2 target = ScenePlay::screenPointOfCell({14, 3});
  z->setDirector({14, 3}, target);
  EXPECT_EQ(z->varStatus, 1);
  EXPECT_EQ(z->posMatrix, (eng::Vec2{14, 3}));
  EXPECT_TRUE(z->isReorder);
  // The new depth, 13 for row 3, is stored at once, but the body keeps row 2's 15 until the move
  // ends and isReorder falls.
  EXPECT_EQ(z->varZOrder, (9 - 3) * 2 + 1);
  EXPECT_EQ(z->skeletonZombie->getLocalZOrder(), (9 - 2) * 2 + 1);
  frames(1.1);
  EXPECT_EQ(z->skeletonZombie->getPosition(), target);
  EXPECT_NEAR(runUntil(z, [z] { return z->isUpdateNext(); }), 1.0f, 0.051f);
  EXPECT_FALSE(z->isReorder);
  EXPECT_EQ(z->skeletonZombie->getLocalZOrder(), (9 - 3) * 2 + 1);

  // A dead zombie takes no more orders.
  kill(z);
  // The order is refused as a whole, so a dying zombie can't take a new cell.
  z->setDirector({13, 3}, {0, 0});
  EXPECT_EQ(z->varStatus, 2);
  EXPECT_EQ(z->posMatrix, (eng::Vec2{14, 3}));
}

TEST_F(ZombieTest, KilledItDiesForItsDeathTimeThenIsGone) {
  ObjectZombie* z = start(0);
  kill(z);
  EXPECT_EQ(z->varStatus, 2);
  EXPECT_FALSE(z->isOnMatrix);
  EXPECT_TRUE(z->isDeadReward);
  EXPECT_EQ(animation(z), "die");
  EXPECT_FALSE(z->skeletonZombie->isLooping());
  EXPECT_FALSE(z->subDamage(10));
  EXPECT_NEAR(runUntil(z, [z] { return !z->isExits(); }), 1.5f, 0.051f);
  // The body stays in the layer until the slot is used again.
  EXPECT_TRUE(isChildOf(z->skeletonZombie, layer_));
}

TEST_F(ZombieTest, BurrowerGoesUnderOnItsFirstHitAndSurfacesWhereTold) {
  ObjectZombie* z = start(1, {15, 2});
  // 200 - 50 = 150: the damage counts, and as the first hit it also sends the zombie under.
  EXPECT_TRUE(z->subDamage(50));
  EXPECT_EQ(z->varBlood, 150);
  EXPECT_EQ(z->varStatus, 7);
  EXPECT_EQ(animation(z), "disappear");
  EXPECT_FALSE(z->subDamage(10));  // under ground
  EXPECT_EQ(z->varBlood, 150);
  // isAppear only reports that the zombie is ready to come up. It has no new cell yet, so a caller
  // must choose one and pass it to setZombieAppear.
  EXPECT_NEAR(runUntil(z, [z] { return z->isAppear; }), 0.4f, 0.051f);

  const eng::Vec2 there = ScenePlay::screenPointOfCell({9, 4});
  z->setZombieAppear({9, 4}, there);
  EXPECT_EQ(z->varStatus, 6);
  EXPECT_EQ(z->posMatrix, (eng::Vec2{9, 4}));
  EXPECT_EQ(z->skeletonZombie->getPosition(), there);
  EXPECT_EQ(animation(z), "appear");
  EXPECT_FALSE(z->subDamage(10));
  EXPECT_NEAR(runUntil(z, [z] { return z->isUpdateNext(); }), 0.4f, 0.051f);
  z->setZombieAttack();
  EXPECT_TRUE(z->subDamage(10));
  EXPECT_EQ(z->varBlood, 140);
  EXPECT_EQ(z->varStatus, 0);  // later hits are plain damage

  // A first hit of 200 or more kills it outright.
  ObjectZombie* other = start(1);
  // The full 200 leaves no blood, so death takes the place of burrowing.
  EXPECT_TRUE(other->subDamage(200));
  EXPECT_EQ(other->varStatus, 2);
}

TEST_F(ZombieTest, BurrowingInterruptsAMoveAndSurfacingStopsIt) {
  ObjectZombie* z = start(1, {15, 2});
  z->setDirector({14, 2}, ScenePlay::screenPointOfCell({14, 2}));
  // The slide towards column 14 is now under way on the engine clock. If surfacing left it
  // running, the 1.0 s of frames below would drag the body away from its new cell.
  frames(0.1);
  z->subDamage(10);
  const eng::Vec2 there = ScenePlay::screenPointOfCell({5, 0});
  z->setZombieAppear({5, 0}, there);
  frames(1.0);
  EXPECT_EQ(z->skeletonZombie->getPosition(), there);
}

TEST_F(ZombieTest, BomberBlastsWhenHitAndDiesWithoutPlayingDie) {
  ObjectZombie* z = start(2, {12, 1});
  // One point is enough to empty the blood and start the blast. The zombie then refuses further
  // hits, and its reward and cell flags are checked only once the blast has ended.
  EXPECT_TRUE(z->subDamage(1));
  EXPECT_EQ(z->varBlood, 0);
  EXPECT_EQ(z->varStatus, 0);
  EXPECT_EQ(effects("z25.mp3"), 1);
  EXPECT_FALSE(z->subDamage(1));
  runUntil(z, [z] { return z->varStatus != 0; });
  EXPECT_TRUE(z->isAttackHit);
  EXPECT_TRUE(z->isDeadReward);
  EXPECT_FALSE(z->isOnMatrix);
  EXPECT_EQ(z->varStatus, 2);
  EXPECT_EQ(z->posMatrix, (eng::Vec2{12, 1}));
  EXPECT_EQ(animation(z), "attack");
  runUntil(z, [z] { return !z->isExits(); });
  EXPECT_EQ(animation(z), "attack");
}

TEST_F(ZombieTest, HighFlyerCannotBeHitWhileMoving) {
  ObjectZombie* z = start(12);
  // The flyer is out of reach right after its start too, with no move ordered yet. Attacking
  // brings it within reach, 3000 - 10 = 2990, and the next move order takes it out again.
  EXPECT_FALSE(z->subDamage(10));
  EXPECT_EQ(z->varBlood, 3000);
  z->setZombieAttack();
  EXPECT_TRUE(z->subDamage(10));
  EXPECT_EQ(z->varBlood, 2990);
  z->setDirector({14, 2}, {0, 0});
  EXPECT_FALSE(z->subDamage(10));
}

TEST_F(ZombieTest, MotherTurnsIntoAChildInItsOwnSlot) {
  ObjectZombie* z = start(10, {15, 2});
  kill(z);
  // The wait watches the kind because the same object goes on as kind 11 when the death time ends,
  // on the same cell and with the child's own 1500 blood.
  EXPECT_NEAR(runUntil(z, [z] { return z->kindZombie != 10; }), 1.5f, 0.051f);
  EXPECT_TRUE(z->isBornChild);
  EXPECT_EQ(z->kindZombie, 11);
  EXPECT_EQ(z->varStatus, 6);
  EXPECT_EQ(z->varBlood, 1500);
  EXPECT_EQ(z->posMatrix, (eng::Vec2{15, 2}));
  EXPECT_TRUE(z->isOnMatrix);
  EXPECT_EQ(z->skeletonZombie->getPosition(), ScenePlay::screenPointOfCell({15, 2}));
  EXPECT_FALSE(z->isBossChild);
}

TEST_F(ZombieTest, DelayedHitsLandOnFrameTimeWhileStillAttacking) {
  struct Case {
    int kind;
    double delay;
  };
  // Each delay is checked 0.05 s before and after: at 0.55 and 0.65 s for 0.6, at 2.65 and 2.75 s
  // for 2.7. The unit's clock stands still, so the attack doesn't end in between.
  for (const Case c : {Case{9, 2.7}, Case{13, 0.6}, Case{14, 0.6}}) {
    SCOPED_TRACE(c.kind);
    ObjectZombie* z = start(c.kind);
    z->setZombieAttack();
    frames(c.delay - 0.05);
    EXPECT_FALSE(z->isAttackHit);
    frames(0.1);
    EXPECT_TRUE(z->isAttackHit);

    // Dead before the delay: nothing lands (the bomb thrower's own death bomb aside).
    ObjectZombie* dead = start(c.kind);
    dead->setZombieAttack();
    kill(dead);
    // Kind 13 raises this flag by dying, so it is lowered here; if it were up again later, the
    // delayed hit would have come through.
    dead->isAttackHit = false;
    frames(c.delay + 0.1);
    EXPECT_FALSE(dead->isAttackHit);
  }
}

TEST_F(ZombieTest, HeavyDeathsThrowTheLastBombAndBounceTheLayer) {
  struct Case {
    int kind;
    bool bomb;
    const char* sound;
  };
  for (const Case c : {Case{13, true, "z_die_15.mp3"}, Case{14, false, "z_die_16.mp3"}}) {
    SCOPED_TRACE(c.kind);
    runner().clearAudioCalls();
    ObjectZombie* z = start(c.kind);
    kill(z);
    EXPECT_EQ(z->isAttackHit, c.bomb);
    EXPECT_EQ(effects(c.sound), 1);
    frames(0.1);
    EXPECT_GT(layer_->getScale(), 1.0f);
    // After 0.95 s in all the scale must be back at 1 with no action left, or repeated deaths
    // could leave the layer enlarged.
    frames(0.85);
    EXPECT_FLOAT_EQ(layer_->getScale(), 1.0f);
    EXPECT_EQ(layer_->getNumberOfRunningActions(), 0u);
    // Without the flag the bomb thrower stays dead.
    z->isAttackHit = false;
    runUntil(z, [z] { return !z->isExits(); });
    EXPECT_FALSE(z->isAttackHit);
  }
}

TEST_F(ZombieTest, HealingHasNoCapButOnlyHelpsTheWounded) {
  ObjectZombie* z = start(0);
  // The answer is true although the blood stays at its full 150 and no effect appears, so it
  // doesn't tell whether anything was gained.
  EXPECT_TRUE(z->subDamage(-60));
  EXPECT_EQ(z->varBlood, 150);
  EXPECT_EQ(z->skeletonHeal, nullptr);

  z->subDamage(50);
  // 150 - 50 = 100, and 100 + 60 = 160 passes the maximum of 150.
  EXPECT_TRUE(z->subDamage(-60));
  EXPECT_EQ(z->varBlood, 160);
  ASSERT_TRUE(isChildOf(z->skeletonHeal, layer_));
  EXPECT_EQ(z->skeletonHeal->getAnimationName(), "heal_zombie");
  EXPECT_TRUE(z->skeletonHeal->isLooping());
  EXPECT_EQ(z->skeletonHeal->getLocalZOrder(), z->varZOrder);
  EXPECT_EQ(z->skeletonHeal->getPosition(), z->skeletonZombie->getPosition());
  frames(1.45);
  EXPECT_FALSE(z->isRemoveHeal);
  frames(0.1);
  EXPECT_TRUE(z->isRemoveHeal);
  EXPECT_TRUE(isChildOf(z->skeletonHeal, layer_));
  z->updateSchedule(0.05f);
  EXPECT_EQ(z->skeletonHeal, nullptr);
  EXPECT_EQ(countSkeletons("heal_zombie"), 0);

  ObjectZombie* flyer = start(5);
  flyer->subDamage(50);
  // Kind 5 accepts the heal but gains nothing from it, even when wounded.
  EXPECT_TRUE(flyer->subDamage(-60));
  EXPECT_EQ(flyer->varBlood, 50);

  kill(z);
  EXPECT_FALSE(z->subDamage(-60));
}

TEST_F(ZombieTest, SplashStepsAFrameEverySixHundredthsAndGoes) {
  ObjectZombie* z = start(0);
  z->subDamage(10);
  ASSERT_TRUE(isChildOf(z->spriteBlood, layer_));
  EXPECT_EQ(z->spriteBlood->getFileName(), "bl_0.png");
  EXPECT_EQ(z->spriteBlood->getPosition(), (z->skeletonZombie->getPosition() + eng::Vec2{-10, 40}));
  EXPECT_EQ(z->spriteBlood->getLocalZOrder(), z->varZOrder);
  z->subDamage(10);  // one splash at a time
  EXPECT_EQ(z->spriteBlood->getFileName(), "bl_0.png");

  // Battle steps of 0.05 s: a frame as soon as 0.06 s have gathered, the excess carried over.
  const char* afterStep[] = {"bl_0.png", "bl_1.png", "bl_2.png", "bl_3.png"};
  // Step by step, 0.05 stays on frame 0; 0.10 shows frame 1 and keeps 0.04; 0.09 shows 2 and keeps
  // 0.03; 0.08 shows 3 and keeps 0.02. The fifth step gathers 0.07, which goes past the last frame
  // and ends the splash.
  for (const char* name : afterStep) {
    z->updateSchedule(0.05f);
    ASSERT_NE(z->spriteBlood, nullptr) << name;
    EXPECT_EQ(z->spriteBlood->getFileName(), name);
    EXPECT_EQ(z->spriteBlood->getTag(), name[3] - '0');
  }
  z->updateSchedule(0.05f);
  EXPECT_EQ(z->spriteBlood, nullptr);

  ObjectZombie* flyer = start(5);
  flyer->subDamage(10);
  EXPECT_EQ(flyer->spriteBlood->getPosition(),
            (flyer->skeletonZombie->getPosition() + eng::Vec2{-10, 170}));
}

TEST_F(ZombieTest, ALaterHitStartsTheSplashAgainFromItsFirstFrame) {
  ObjectZombie* z = start(0);
  z->subDamage(10);
  eng::Sprite* splash = z->spriteBlood;
  // Five steps are the splash's whole life. The node is then hidden but stays in the layer, and
  // the next hit takes it up again with picture and tag back at frame 0.
  for (int i = 0; i < 5; ++i) z->updateSchedule(0.05f);
  ASSERT_EQ(z->spriteBlood, nullptr);
  EXPECT_FALSE(splash->isVisible());
  const std::size_t nodes = layerChildren();
  z->subDamage(10);
  EXPECT_EQ(layerChildren(), nodes);
  ASSERT_EQ(z->spriteBlood, splash);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(splash->getFileName(), "bl_0.png");
  EXPECT_EQ(splash->getTag(), 0);
  z->updateSchedule(0.05f);
  z->updateSchedule(0.05f);
  EXPECT_EQ(splash->getFileName(), "bl_1.png");
}

TEST_F(ZombieTest, AZombieTakenOutOfTheLayerTakesItsNodesWithIt) {
  ObjectZombie* z = start(13);
  z->setZombieAttack();
  z->subDamage(10);
  z->subDamage(-5);
  const std::size_t before = layer_->getChildrenCount();
  z->removeFromParent();  // the layer held the only reference
  EXPECT_EQ(layer_->getChildrenCount(), before - 4);
  EXPECT_EQ(countSkeletons("attack"), 0);
  EXPECT_EQ(countSkeletons("heal_zombie"), 0);
  // 1.6 s covers both delays, 0.6 s for the bomb and about 1.5 s for the heal effect; a call left
  // over would reach a destroyed zombie.
  frames(1.6);  // its pending bomb and heal removal went with it
}

}  // namespace
