// The castles: their buildings, bars and hit points in both modes, the base's gun, and what
// happens when one falls.
#include "battle/units/object_castle.h"

#include <gtest/gtest.h>

#include "game/battle/units/units_fixture.h"
#include "shell/control_data.h"

namespace {

using unitstest::UnitsTest;

// Builds castles on the fixture's layer, for the base or the gate and for campaign or defence, and
// checks what they put on that layer and how they react to damage and time. Stored progress and
// upgrades must be in place before a castle is created, since its hit points and stage text come
// from them. Damage goes through setBloodCastle, which also starts the fall; the gun advances
// through updateSchedule, and the bounce and banner advance with the frames of the running scene.
class CastleTest : public UnitsTest {
 protected:
  ObjectCastle* make(bool robotSide, int mode = 0) {
    // The mode is one static field for the class, not a property of a castle, so it is written
    // before create, and on each call, to keep a defence run from leaking into a later campaign
    // castle.
    ObjectCastle::varModeGames = mode;
    return ObjectCastle::create(layer_, robotSide);
  }
  static int percent(const ObjectCastle* c) {
    // Cuts off the fraction, so comparisons are made in whole percent.
    return static_cast<int>(c->progressBlood->getPercentage());
  }
  eng::SkeletonAnimation* skeletonAt(eng::Vec2 pos) const {
    for (const auto& child : layer_->getChildren()) {
      auto* s = dynamic_cast<eng::SkeletonAnimation*>(child.get());
      if (s && s->getPosition() == pos) return s;
    }
    return nullptr;
  }
  int music(const std::string& op) { return runner().audio().count(op); }
};

TEST_F(CastleTest, CampaignGateGrowsWithTheFrontierAndShowsItsBar) {
  store().setIntegerForKey("x", 12);
  ObjectCastle* gate = make(false);
  EXPECT_FALSE(gate->isRobot);
  EXPECT_EQ(gate->varBlood, 11000);
  EXPECT_EQ(gate->varBloodMax, 11000);
  ASSERT_TRUE(isChildOf(gate->skeletonFront, layer_));
  EXPECT_EQ(sourceOf(gate->skeletonFront), "spine/skull.json");
  EXPECT_EQ(gate->skeletonFront->getAnimationName(), "idle");
  EXPECT_TRUE(gate->skeletonFront->isLooping());
  EXPECT_EQ(gate->skeletonFront->getPosition(), (eng::Vec2{1200, 400}));
  EXPECT_EQ(gate->skeletonFront->getLocalZOrder(), 20);

  ASSERT_TRUE(isChildOf(gate->spriteBloodFrame, layer_));
  EXPECT_EQ(gate->spriteBloodFrame->getFileName(), "play/zhb.png");
  EXPECT_EQ(gate->spriteBloodFrame->getAnchorPoint(), (eng::Vec2{1, 1}));
  EXPECT_EQ(gate->spriteBloodFrame->getPosition(), (eng::Vec2{1280, 768}));
  ASSERT_TRUE(isChildOf(gate->progressBlood, layer_));
  EXPECT_EQ(gate->progressBlood->getSprite()->getFileName(), "play/zh.png");
  EXPECT_TRUE(gate->progressBlood->getSprite()->isFlippedX());
  EXPECT_EQ(gate->progressBlood->getPosition(), (eng::Vec2{1197, 727}));
  // The gate's bar mirrors the base's: a flipped sprite with its midpoint at x 1, where the base
  // has an unflipped one with its midpoint at x 0.
  EXPECT_EQ(gate->progressBlood->getMidpoint(), (eng::Vec2{1, 0}));
  EXPECT_EQ(gate->progressBlood->getBarChangeRate(), (eng::Vec2{1, 0}));
  EXPECT_EQ(percent(gate), 100);
  EXPECT_EQ(gate->labelStage, nullptr);

  // The argument is the damage dealt, not the new amount: 11000 - 2750 = 8250, which is 75 % of
  // the maximum.
  gate->setBloodCastle(2750);
  EXPECT_EQ(percent(gate), 75);
}

TEST_F(CastleTest, DefenceGateHasAMillionHitPointsAndShowsTheStageNotABar) {
  struct Case {
    int stage;
    const char* text;
  };
  // Stage 7 shows the padding to two digits; stage 12 already has two and stays as it is.
  for (const Case c : {Case{7, "07"}, Case{12, "12"}}) {
    SCOPED_TRACE(c.stage);
    store().setIntegerForKey("g", c.stage);
    ObjectCastle* gate = make(false, 1);
    EXPECT_EQ(gate->varBlood, 1000000);
    EXPECT_EQ(gate->progressBlood, nullptr);
    EXPECT_EQ(gate->spriteBloodFrame, nullptr);
    ASSERT_TRUE(isChildOf(gate->spriteStageText, layer_));
    EXPECT_EQ(gate->spriteStageText->getFileName(), "play/text_md.png");
    EXPECT_EQ(gate->spriteStageText->getPosition(), (eng::Vec2{1070, 730}));
    ASSERT_TRUE(isChildOf(gate->labelStage, layer_));
    EXPECT_EQ(gate->labelStage->getString(), c.text);
    EXPECT_EQ(gate->labelStage->getPosition(), (eng::Vec2{1235, 728}));
    EXPECT_EQ(gate->labelStage->getColor(), (eng::Color3B{79, 188, 255}));
    // Damage must still count when progressBlood is null: 1000000 - 1000 = 999000.
    gate->setBloodCastle(1000);  // no bar to update
    EXPECT_EQ(gate->varBlood, 999000);
  }
}

TEST_F(CastleTest, CampaignBaseHasTheUpgradedHitPointsBuildingsAndTurret) {
  store().setIntegerForKey("c5", 3);
  // Takes the stored upgrade level into ControlData; it has to run after the store is written and
  // before the base is made.
  ControlData::loadObject();
  ObjectCastle* base = make(true);
  EXPECT_TRUE(base->isRobot);
  EXPECT_EQ(base->varBlood, 5400);
  // Status 3 is the idle gun, the same value setGunIdle leaves behind.
  EXPECT_EQ(base->varStatusGun, 3);
  ASSERT_TRUE(isChildOf(base->skeletonGun, layer_));
  EXPECT_EQ(sourceOf(base->skeletonGun), "spine/turret.json");
  EXPECT_EQ(base->skeletonGun->getPosition(), (eng::Vec2{80, 480}));
  EXPECT_EQ(base->skeletonGun->getLocalZOrder(), 21);
  struct Building {
    eng::SkeletonAnimation* node;
    const char* file;
    eng::Vec2 pos;
  };
  for (const Building& b :
       {Building{base->skeletonFront, "spine/gate.json", {110, 400}},
        Building{base->skeletonMain, "spine/main_building.json", {450, 450}},
        Building{base->skeletonEnergy, "spine/enegy_building.json", {750, 450}}}) {
    SCOPED_TRACE(b.file);
    ASSERT_TRUE(isChildOf(b.node, layer_));
    EXPECT_EQ(sourceOf(b.node), b.file);
    EXPECT_EQ(b.node->getPosition(), b.pos);
    EXPECT_EQ(b.node->getLocalZOrder(), 0);
    EXPECT_EQ(b.node->getAnimationName(), "idle");
  }
  EXPECT_EQ(base->spriteBloodFrame->getFileName(), "play/rhb.png");
  EXPECT_EQ(base->spriteBloodFrame->getLocalZOrder(), 8);
  EXPECT_EQ(base->progressBlood->getPosition(), (eng::Vec2{70, 723}));
  EXPECT_EQ(base->progressBlood->getMidpoint(), (eng::Vec2{0, 0}));
  EXPECT_FALSE(base->progressBlood->getSprite()->isFlippedX());
}

TEST_F(CastleTest, BaseBarShowsTheIntegerPercentage) {
  ObjectCastle* base = make(true);
  ASSERT_EQ(base->varBloodMax, 5000);
  base->setBloodCastle(2500);
  EXPECT_EQ(percent(base), 50);
  // 5000 - 2500 - 2451 = 49, and 49 * 100 / 5000 is 0 in integers, so the bar can look empty while
  // the base still stands.
  base->setBloodCastle(2451);  // 49 left: 0.98 % shows as 0
  EXPECT_EQ(percent(base), 0);
  EXPECT_EQ(base->varBlood, 49);
}

TEST_F(CastleTest, DefenceBaseHasThreeCommandBuildingsAndASilentGun) {
  ObjectCastle* base = make(true, 1);
  EXPECT_EQ(base->skeletonGun, nullptr);
  EXPECT_EQ(countSkeletons("idle"), 3);
  const struct {
    eng::SkeletonAnimation* node;
    eng::Vec2 pos;
    float scale;
  } buildings[] = {{base->skeletonFront, {-50, 330}, 1.0f},
                   {base->skeletonMain, {250, 420}, 0.8f},
                   {base->skeletonEnergy, {500, 410}, 0.6f}};
  for (const auto& b : buildings) {
    ASSERT_TRUE(isChildOf(b.node, layer_));
    EXPECT_EQ(sourceOf(b.node), "spine/command_building.json");
    EXPECT_EQ(b.node->getPosition(), b.pos);
    EXPECT_FLOAT_EQ(b.node->getScale(), b.scale);
  }
  ASSERT_TRUE(isChildOf(base->progressBlood, layer_));
  // Five seconds of updates, ten times the 0.5 s a campaign gun needs to become ready. With no gun
  // node the timer must stay at 0 and no shot may be raised.
  for (int i = 0; i < 100; ++i) base->updateSchedule(0.05f);
  EXPECT_EQ(base->varStatusGun, 3);
  EXPECT_FLOAT_EQ(base->timeGun, 0.0f);
  EXPECT_FALSE(base->isFire);
}

TEST_F(CastleTest, GunIdlesOrAimsAndFiresOnItsTimers) {
  ObjectCastle* base = make(true);
  // Steps the base until the condition holds and returns the time that took, so each wait below
  // starts from the state the previous one left.
  auto run = [base](const std::function<bool()>& pred) { return runUntil(base, pred); };
  // Ten float steps of 0.05 already exceed 0.5.
  EXPECT_NEAR(run([base] { return base->isUpdateNextTurn(); }), 0.5f, 1e-4f);
  base->setGunAttackGround();
  // Status 0 is an attack, on the ground or in the air; the animation tells which.
  EXPECT_EQ(base->varStatusGun, 0);
  EXPECT_EQ(base->skeletonGun->getAnimationName(), "attack_land");
  EXPECT_TRUE(base->skeletonGun->isLooping());
  base->setGunAttackAir();  // only a ready gun takes a turn
  EXPECT_EQ(base->skeletonGun->getAnimationName(), "attack_land");
  EXPECT_NEAR(run([base] { return base->isFire; }), 0.5f, 1e-4f);
  // The shot and the readiness for a new turn come together, 0.5 s after the attack began.
  EXPECT_TRUE(base->isUpdateNextTurn());

  // The flag stays up after a shot until the user of the gun clears it; left set, it would end the
  // next wait at once.
  base->isFire = false;
  base->setGunAttackAir();
  EXPECT_EQ(base->skeletonGun->getAnimationName(), "attack_air");
  run([base] { return base->isFire; });
  base->isFire = false;
  base->setGunIdle();
  EXPECT_EQ(base->varStatusGun, 3);
  EXPECT_EQ(base->skeletonGun->getAnimationName(), "idle");
  // An idle turn also takes 0.5 s before the gun is ready again, but it raises no shot.
  EXPECT_NEAR(run([base] { return base->isUpdateNextTurn(); }), 0.5f, 1e-4f);
  EXPECT_FALSE(base->isFire);
}

struct FallCase {
  const char* name;
  bool robotSide;
  int mode;
  const char* banner;
  const char* sound;
  // The campaign base has 4: three buildings and the gun. The defence base has no gun, so 3, and a
  // gate has just its front skeleton.
  int dying;  // skeletons playing "die" once it has fallen
};

class CastleFallTest : public CastleTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(CastleFallTest, FallsOnceWithItsSoundsAnimationsAndBanner) {
  const FallCase& c = GetParam();
  ObjectCastle* castle = make(c.robotSide, c.mode);
  // Forgets the sounds made so far, so the counts below belong to the fall alone.
  runner().clearAudioCalls();
  // 100 more than is left, so the hit overshoots. The check below asks just for less than 1 and
  // does not fix the exact remainder.
  castle->setBloodCastle(castle->varBlood + 100);
  EXPECT_LT(castle->varBlood, 1);
  EXPECT_EQ(effects("explo_big.mp3"), 1);
  EXPECT_EQ(music("stopMusic"), 1);
  EXPECT_EQ(countSkeletons("die"), c.dying);
  for (const auto& child : layer_->getChildren()) {
    auto* s = dynamic_cast<eng::SkeletonAnimation*>(child.get());
    if (s && s->getAnimationName() == "die") {
      EXPECT_FALSE(s->isLooping());
    }
  }
  if (c.robotSide) {
    // Status 2 is the wrecked gun, with its timer restarted from 0. The defence base takes it too,
    // although it has no gun node.
    EXPECT_EQ(castle->varStatusGun, 2);
    EXPECT_FLOAT_EQ(castle->timeGun, 0.0f);
  }
  // Kept so that the later hit can be shown to change nothing: neither the hit points nor the
  // number of explosions.
  const int left = castle->varBlood;
  castle->setBloodCastle(50);  // later hits are ignored
  EXPECT_EQ(castle->varBlood, left);
  EXPECT_EQ(effects("explo_big.mp3"), 1);

  // The battle layer bounces.
  frames(0.1);
  EXPECT_GT(layer_->getScale(), 1.0f);
  // 0.1 + 0.85 = 0.95 s after the fall the bounce is over and the scale is back at exactly 1.
  frames(0.85);
  EXPECT_FLOAT_EQ(layer_->getScale(), 1.0f);

  // The banner after 2.0 s.
  EXPECT_EQ(countSkeletons(c.banner), 0);
  // 0.95 + 1.1 = 2.05 s in total, just past the 2.0 s delay; the check before it proves the banner
  // was not there early.
  frames(1.1);
  ASSERT_EQ(countSkeletons(c.banner), 1);
  eng::SkeletonAnimation* banner = findSkeleton(c.banner);
  EXPECT_EQ(sourceOf(banner), "spine/ui_end_game.json");
  EXPECT_EQ(banner->getPosition(), (eng::Vec2{640, 384}));
  EXPECT_EQ(banner->getLocalZOrder(), 30);
  EXPECT_FALSE(banner->isLooping());
  EXPECT_EQ(effects(c.sound), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Castle, CastleFallTest,
    ::testing::Values(FallCase{"Gate", false, 0, "complete", "mission_complete.mp3", 1},
                      FallCase{"DefenceGate", false, 1, "complete", "mission_complete.mp3", 1},
                      FallCase{"Base", true, 0, "defeated", "mission_failed.mp3", 4},
                      FallCase{"DefenceBase", true, 1, "defeated", "mission_failed.mp3", 3}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(CastleTest, AWreckedGunIsFinishedAfterASecond) {
  ObjectCastle* base = make(true);
  base->setBloodCastle(base->varBlood);
  ASSERT_EQ(base->varStatusGun, 2);
  const float t = runUntil(base, [base] { return base->varStatusGun != 2; });
  // The tolerance is a little over one 0.05 s step, as the status can change only on a step.
  EXPECT_NEAR(t, 1.0f, 0.051f);
  EXPECT_EQ(base->varStatusGun, 5);
  EXPECT_FALSE(base->isUpdateNextTurn());
  base->setGunAttackGround();
  // Status 5 is final for the gun: it never reports a free turn here, and the attack order leaves
  // the status as it was.
  EXPECT_EQ(base->varStatusGun, 5);
}

}  // namespace

// Every battle builds both castles anew; their skeletons are parsed once for the process, so
// battle after battle (a simulator plays hundreds) reads no skeleton file again.
TEST_F(CastleTest, CastlesBuiltAgainShareTheSkeletonsParsedTheFirstTime) {
  ObjectCastle* base = make(true);
  ObjectCastle* gate = make(false);
  ObjectCastle* baseAgain = make(true);
  ObjectCastle* gateAgain = make(false);
  // Compares each node of the first pair of castles with its counterpart in the second pair.
  for (const auto& [first, again] : {std::pair{base->skeletonMain, baseAgain->skeletonMain},
                                     std::pair{base->skeletonGun, baseAgain->skeletonGun},
                                     std::pair{gate->skeletonFront, gateAgain->skeletonFront}}) {
    ASSERT_NE(first, nullptr);
    ASSERT_NE(again, nullptr);
    // Two null data pointers would also be equal, so the skeleton must have loaded for the
    // comparison to mean something.
    ASSERT_TRUE(first->isValid());
    // The nodes must differ, since each castle plays its own animations; only the parsed data is
    // the same object.
    EXPECT_NE(first, again);
    EXPECT_EQ(first->getSkeletonData(), again->getSkeletonData());
  }
}
