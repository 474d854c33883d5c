// The soldier: its start per kind, its state machine and timings, the Bomber's blast, the
// Healer's delayed heal, hits and healing and their effects.
#include "battle/units/object_robot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "audio/control_audio.h"
#include "battle/scene_play.h"
#include "game/battle/units/units_fixture.h"
#include "shell/control_data.h"
#include "shell/skeleton_cache.h"

namespace {

using unitstest::UnitsTest;

// Drives real soldiers in the fixture's layer and reads back their fields, body node and recorded
// sounds. Two clocks run apart: runUntil steps updateSchedule by 0.05 s and advances the unit's
// state, while frames advances the engine, which plays slides, tracks and delayed calls. Advancing
// one leaves the other where it was, so the choice of call decides what a test proves. The state
// codes seen are 0 attacking, 1 moving, 2 dying and 3 waiting for an order. The layer owns the
// units, so a raw pointer holds only while its unit stays a child.
class RobotTest : public UnitsTest {
 protected:
  ObjectRobot* start(int kind, eng::Vec2 cell = {3, 2}) {
    ObjectRobot* r = ObjectRobot::create(layer_);
    r->setRobotBegin(kind, ScenePlay::screenPointOfCell(cell), cell);
    return r;
  }
  static std::string animation(const ObjectRobot* r) {
    return r->skeletonRobot ? r->skeletonRobot->getAnimationName() : "";
  }
  /// Lets the next attack sound through the rate limit.
  static void openSoundWindow() { ControlAudio::isAudioSoldierAttack = false; }
};

struct StartCase {
  int kind;
  int blood;
  const char* skin;
};

TEST_F(RobotTest, StartTakesTheTablesSkinAndDepthOfItsKind) {
  const StartCase cases[] = {
      {0, 100, "soldier_01"}, {1, 200, "soldier_02"}, {2, 600, "soldier_03"},
      {3, 20, "soldier_04"},  {4, 80, "default"},     {5, 2500, "default"},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto k = static_cast<std::size_t>(c.kind);
    ObjectRobot* r = start(c.kind, {4, 1});
    EXPECT_TRUE(r->isUpdateNext());
    EXPECT_TRUE(r->isOnMatrix);
    EXPECT_EQ(r->kindRobot, c.kind);
    EXPECT_EQ(r->varBlood, c.blood);
    EXPECT_EQ(r->varBloodMax, c.blood);
    EXPECT_FLOAT_EQ(r->timeAttack, ControlData::arrRobotTimeAttack[k]);
    EXPECT_FLOAT_EQ(r->timeMove, ControlData::arrRobotTimeMove[k]);
    ASSERT_TRUE(isChildOf(r->skeletonRobot, layer_));
    EXPECT_EQ(sourceOf(r->skeletonRobot), SkeletonCache::skeletonFile(c.kind));
    EXPECT_EQ(r->skeletonRobot->getSkinName(), c.skin);
    EXPECT_EQ(animation(r), "move");
    EXPECT_TRUE(r->skeletonRobot->isLooping());
    // Row 1 gives (9 - 1) * 2 = 16. A lower row gets a greater depth and is drawn in front;
    // soldiers take the even numbers and zombies the odd one just above.
    EXPECT_EQ(r->skeletonRobot->getLocalZOrder(), (9 - 1) * 2);
    EXPECT_EQ(r->skeletonRobot->getPosition(), ScenePlay::screenPointOfCell({4, 1}));
  }
  // A kind the game does not have starts nothing.
  for (int kind : {-1, 6}) {
    ObjectRobot* r = ObjectRobot::create(layer_);
    r->setRobotBegin(kind, {0, 0}, {1, 1});
    EXPECT_FALSE(r->isExits()) << kind;
    EXPECT_EQ(r->skeletonRobot, nullptr) << kind;
  }
}

TEST_F(RobotTest, ARestartedSlotDropsItsOldBody) {
  ObjectRobot* r = start(0);
  r->subDamage(1000);
  runUntil(r, [r] { return !r->isExits(); });
  EXPECT_TRUE(isChildOf(r->skeletonRobot, layer_));  // a gone soldier's body stays
  EXPECT_EQ(countSkeletons("die"), 1);
  // Restarting the same object is what removes the old body, so no dying skeleton is left and one
  // moving body takes its place.
  r->setRobotBegin(1, {50, 300}, {1, 0});
  EXPECT_EQ(countSkeletons("die"), 0);
  EXPECT_EQ(countSkeletons("move"), 1);
  EXPECT_EQ(r->varStatus, 3);
  EXPECT_EQ(r->varBlood, 200);
}

// stateAfter is 3 for a kind that goes back to waiting and 2 for the bomber, which dies of its own
// attack. The healer has hit false because its heal comes from an engine delay, and no frames run
// in this test.
struct AttackCase {
  int kind;
  int stateAfter;
  bool hit;
  bool looped;
  const char* sound;  // "" when the kind has no attack sound
};

TEST_F(RobotTest, AttackEndsAfterItsTimeWithAHitOrNot) {
  const AttackCase cases[] = {
      {0, 3, true, true, "s0.mp3"},  {1, 3, true, true, "s1.mp3"}, {2, 3, true, true, "s2.mp3"},
      {3, 2, true, false, "s3.mp3"}, {4, 3, false, true, ""},      {5, 3, true, true, "s5.mp3"},
  };
  for (const AttackCase& c : cases) {
    SCOPED_TRACE(c.kind);
    runner().clearAudioCalls();
    openSoundWindow();
    ObjectRobot* r = start(c.kind);
    r->setRobotAttack();
    EXPECT_EQ(r->varStatus, 0);
    EXPECT_EQ(animation(r), "attack");
    EXPECT_EQ(r->skeletonRobot->isLooping(), c.looped);
    EXPECT_EQ(effects(), *c.sound ? 1 : 0);
    if (*c.sound) {
      EXPECT_EQ(effects(c.sound), 1);
    }
    const float t = runUntil(r, [r] { return r->varStatus != 0; });
    // The clock moves in steps of 0.05 s, so the end is seen up to one step late; 0.051 leaves a
    // little for float error. The next check is strict because the state changes only once the
    // time is exceeded.
    EXPECT_NEAR(t, r->timeAttack, 0.051f);
    EXPECT_GT(t, r->timeAttack);
    EXPECT_EQ(r->varStatus, c.stateAfter);
    EXPECT_EQ(r->isAttackHit, c.hit);
    EXPECT_EQ(r->isOnMatrix, c.stateAfter != 2);
  }
}

TEST_F(RobotTest, GunnerSwitchesBetweenAirAndGroundAttacksSilentlyForTheAir) {
  ObjectRobot* r = start(0);
  runner().clearAudioCalls();
  openSoundWindow();
  // The sound window is open here, so the silence belongs to the air attack itself and not to the
  // rate limit.
  r->setRobotAttackAir();
  EXPECT_EQ(r->varStatus, 0);
  EXPECT_EQ(animation(r), "attack_air");
  EXPECT_TRUE(r->skeletonRobot->isLooping());
  EXPECT_EQ(effects(), 0);
  runUntil(r, [r] { return r->isUpdateNext(); });
  EXPECT_TRUE(r->isAttackHit);

  r->isAttackHit = false;
  r->setRobotAttack();
  EXPECT_EQ(animation(r), "attack");
  EXPECT_EQ(effects("s0.mp3"), 1);
  runUntil(r, [r] { return r->isUpdateNext(); });
  r->setRobotAttackAir();
  EXPECT_EQ(animation(r), "attack_air");
  EXPECT_EQ(effects("s0.mp3"), 1);
}

// Only engine frames run here, so the healer stays in its attacking state. 3.0 s is just short of
// the 3.03 s delay and 3.1 s just past it.
TEST_F(RobotTest, HealerHealsOnFrameTimeOnlyWhileStillAttacking) {
  ObjectRobot* healer = start(4);
  healer->setRobotAttack();
  frames(3.0);
  EXPECT_FALSE(healer->isAttackHit);
  frames(0.1);
  EXPECT_TRUE(healer->isAttackHit);

  // Killed inside the first 3.03 s of its cycle: no heal.
  ObjectRobot* killed = start(4);
  killed->setRobotAttack();
  frames(1.0);
  killed->subDamage(1000);
  EXPECT_EQ(killed->varStatus, 2);
  // 1.0 + 2.2 = 3.2 s, past the moment the heal would land, so a false flag means that death
  // stopped it and not that it is still to come.
  frames(2.2);
  EXPECT_FALSE(killed->isAttackHit);
}

TEST_F(RobotTest, ABomberHitWhileMovingBlastsWhereItWasGoingThenDies) {
  ObjectRobot* r = start(3, {3, 2});
  r->setDirector({4, 2}, ScenePlay::screenPointOfCell({4, 2}));
  r->updateSchedule(0.05f);
  // A hit of 5 out of 20 would leave 15 on a plain soldier. Here it empties the blood, breaks off
  // the move and starts the blast on the cell the move was heading for, which stays occupied until
  // the blast ends.
  r->subDamage(5);
  EXPECT_EQ(r->varBlood, 0);
  EXPECT_EQ(r->varStatus, 0);
  EXPECT_EQ(r->posMatrix, (eng::Vec2{4, 2}));
  EXPECT_TRUE(r->isOnMatrix);
  r->subDamage(5);  // ignored: nothing left to take
  EXPECT_EQ(r->varStatus, 0);
  EXPECT_NEAR(runUntil(r, [r] { return r->varStatus != 0; }), 0.4f, 0.051f);
  EXPECT_TRUE(r->isAttackHit);
  EXPECT_EQ(r->varStatus, 2);
  EXPECT_FALSE(r->isOnMatrix);
  EXPECT_EQ(animation(r), "attack");  // it goes up with its blast, without playing "die"
  EXPECT_NEAR(runUntil(r, [r] { return !r->isExits(); }), 3.0f, 0.051f);
}

TEST_F(RobotTest, MoveTakesItsTimeAndReordersOnlyWhenItEnds) {
  ObjectRobot* r = start(1, {3, 2});
  // The attack changes the animation first, so the later check for "move" shows that setDirector
  // set it.
  r->setRobotAttack();
  runUntil(r, [r] { return r->isUpdateNext(); });
  const eng::Vec2 target = ScenePlay::screenPointOfCell({4, 1});
  r->setDirector({4, 1}, target);
  EXPECT_EQ(r->varStatus, 1);
  EXPECT_EQ(r->posMatrix, (eng::Vec2{4, 1}));
  EXPECT_EQ(animation(r), "move");
  EXPECT_TRUE(r->isReorder);
  // Going from row 2 to row 1 raises the depth from 14 to 16, but the body keeps 14 on the way;
  // isReorder marks the change as still due.
  EXPECT_EQ(r->skeletonRobot->getLocalZOrder(), (9 - 2) * 2);
  // The frames finish the body's slide, yet the unit's own clock hasn't moved, so the wait below
  // still takes the full 0.6 s.
  frames(0.7);
  EXPECT_EQ(r->skeletonRobot->getPosition(), target);
  EXPECT_NEAR(runUntil(r, [r] { return r->isUpdateNext(); }), 0.6f, 0.051f);
  EXPECT_FALSE(r->isReorder);
  EXPECT_EQ(r->skeletonRobot->getLocalZOrder(), (9 - 1) * 2);

  // Same row: no reorder.
  r->setDirector({5, 1}, ScenePlay::screenPointOfCell({5, 1}));
  EXPECT_FALSE(r->isReorder);
}

TEST_F(RobotTest, KilledItDiesForThreeSecondsThenIsGone) {
  ObjectRobot* r = start(2);
  r->subDamage(599);
  EXPECT_EQ(r->varStatus, 3);
  r->subDamage(1);
  EXPECT_EQ(r->varStatus, 2);
  EXPECT_FALSE(r->isOnMatrix);
  EXPECT_EQ(animation(r), "die");
  EXPECT_FALSE(r->skeletonRobot->isLooping());
  r->subDamage(-50);  // the dead are not healed
  EXPECT_EQ(r->varBlood, 0);
  EXPECT_NEAR(runUntil(r, [r] { return !r->isExits(); }), 3.0f, 0.051f);
}

TEST_F(RobotTest, HealingHasNoCapButOnlyHelpsTheWounded) {
  ObjectRobot* r = start(0);
  r->subDamage(-30);
  EXPECT_EQ(r->varBlood, 100);
  EXPECT_EQ(r->skeletonHeal, nullptr);

  r->subDamage(10);
  // 100 - 10 = 90, then 90 + 30 = 120, above the maximum of 100.
  r->subDamage(-30);
  EXPECT_EQ(r->varBlood, 120);
  ASSERT_TRUE(isChildOf(r->skeletonHeal, layer_));
  EXPECT_EQ(sourceOf(r->skeletonHeal), SkeletonCache::skeletonFile(21));
  EXPECT_EQ(r->skeletonHeal->getAnimationName(), "heal_ally");
  EXPECT_TRUE(r->skeletonHeal->isLooping());
  EXPECT_EQ(r->skeletonHeal->getLocalZOrder(), r->varZOrder);
  EXPECT_EQ(r->skeletonHeal->getPosition(), r->skeletonRobot->getPosition());
  frames(0.95);
  EXPECT_FALSE(r->isRemoveHeal);
  frames(0.1);
  EXPECT_TRUE(r->isRemoveHeal);
  // The engine delay of about 1 s only raises isRemoveHeal; the effect itself comes down in the
  // next updateSchedule, so both clocks are needed.
  r->updateSchedule(0.05f);
  EXPECT_EQ(r->skeletonHeal, nullptr);
  EXPECT_EQ(countSkeletons("heal_ally"), 0);
}

TEST_F(RobotTest, SplashPopsAboveTheBodyAndGoesAfterItsTime) {
  ObjectRobot* r = start(2);
  r->subDamage(10);
  ASSERT_TRUE(isChildOf(r->spriteBlood, layer_));
  eng::Sprite* splash = r->spriteBlood;
  EXPECT_EQ(splash->getFileName(), "br.png");
  EXPECT_EQ(splash->getPosition(), (r->skeletonRobot->getPosition() + eng::Vec2{0, 40}));
  EXPECT_EQ(splash->getLocalZOrder(), r->varZOrder);
  EXPECT_FLOAT_EQ(splash->getScale(), 0.1f);
  // The growth to 1.5 runs on engine time, while the splash's lifetime counts on the unit's clock,
  // so this wait uses up none of the 0.35 s.
  frames(0.1);
  EXPECT_NEAR(splash->getScale(), 1.5f, 0.01f);
  r->subDamage(10);  // one splash at a time
  EXPECT_EQ(r->spriteBlood, splash);
  // Seven float steps of 0.05 exceed the double 0.35.
  for (int i = 0; i < 6; ++i) r->updateSchedule(0.05f);
  EXPECT_EQ(r->spriteBlood, splash);
  r->updateSchedule(0.05f);
  EXPECT_EQ(r->spriteBlood, nullptr);
  EXPECT_FLOAT_EQ(r->timeBloodEffect, 0.0f);
}

TEST_F(RobotTest, ALaterHitOrHealShowsItsEffectAfreshWithoutANewNode) {
  ObjectRobot* r = start(0);
  r->subDamage(10);
  r->subDamage(-5);
  eng::Sprite* splash = r->spriteBlood;
  eng::SkeletonAnimation* heal = r->skeletonHeal;
  // The frames let the heal effect's delay run out. Eight steps, 0.4 s, then outlast the splash
  // and also take the heal effect down.
  frames(1.1);
  for (int i = 0; i < 8; ++i) r->updateSchedule(0.05f);
  ASSERT_EQ(r->spriteBlood, nullptr);
  ASSERT_EQ(r->skeletonHeal, nullptr);
  EXPECT_FALSE(splash->isVisible());
  EXPECT_FALSE(heal->isVisible());
  const std::size_t nodes = layerChildren();

  // The soldier has moved a row down meanwhile: its effects follow it to its new depth, in
  // front of everything else there, as newly added nodes would be.
  r->setDirector({4, 1}, ScenePlay::screenPointOfCell({4, 1}));
  frames(1.1);
  r->updateSchedule(1.1f);
  // This soldier shares row 1's depth and is added later, so the reused effects must move past it
  // in the child list to be drawn in front.
  ObjectRobot* other = start(1, {6, 1});
  r->subDamage(10);
  r->subDamage(-5);
  EXPECT_EQ(layerChildren(), nodes + 2);  // only the other soldier's own nodes
  ASSERT_EQ(r->spriteBlood, splash);
  ASSERT_EQ(r->skeletonHeal, heal);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_FLOAT_EQ(splash->getScale(), 0.1f);
  EXPECT_EQ(splash->getPosition(), (r->skeletonRobot->getPosition() + eng::Vec2{0, 40}));
  EXPECT_EQ(splash->getLocalZOrder(), r->varZOrder);
  frames(0.1);
  EXPECT_NEAR(splash->getScale(), 1.5f, 0.01f);
  EXPECT_TRUE(heal->isVisible());
  EXPECT_EQ(heal->getAnimationName(), "heal_ally");
  // About 0.1 s is the time of the frames just run, so the animation began again instead of going
  // on from its first showing.
  EXPECT_NEAR(heal->getTrackTime(), 0.1f, 0.03f);
  const auto& children = layer_->getChildren();
  const auto at = [&](const eng::Node* n) {
    return std::find_if(children.begin(), children.end(),
                        [n](const auto& c) { return c.get() == n; }) -
           children.begin();
  };
  EXPECT_GT(at(splash), at(other->skeletonRobot));
  EXPECT_GT(at(heal), at(other->skeletonRobot));
}

TEST_F(RobotTest, ASoldierTakenOutOfTheLayerTakesItsNodesWithIt) {
  ObjectRobot* r = start(0);
  r->subDamage(10);
  r->subDamage(-5);
  const std::size_t before = layer_->getChildrenCount();
  // The four nodes that go are the soldier, its body, its splash and its heal effect. r dangles
  // from here on.
  r->removeFromParent();  // the layer held the only reference
  EXPECT_EQ(layer_->getChildrenCount(), before - 4);
  EXPECT_EQ(countSkeletons("move"), 0);
  EXPECT_EQ(countSkeletons("heal_ally"), 0);
  // This runs past the heal effect's 1 s removal delay; a call still pending would reach the
  // destroyed soldier.
  frames(1.1);  // its timed calls went with it
}

}  // namespace
