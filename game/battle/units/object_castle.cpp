/// @file object_castle.cpp The two castles' pictures, buildings and bars in both battle modes,
/// their hit points, and what happens when one falls.
#include "battle/units/object_castle.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "audio/control_audio.h"
#include "shell/control_data.h"
#include "shell/game_font.h"
#include "shell/palette.h"
#include "shell/safe_math.h"
#include "shell/store_keys.h"

namespace {

constexpr const char* kBuildingsAtlas = "spine/group_buildings.atlas";

// The mode is static and read while the castles are being built, so it has to be set before create
// is called.
bool isDefenceStage() {
  return ObjectCastle::varModeGames == 1;
}

/// The stage number as the gate shows it: two digits at least ("07", "12").
std::string stageText(int stage) {
  char text[24];
  std::snprintf(text, sizeof text, stage < 10 ? "0%d" : "%d", stage);
  return text;
}

}  // namespace

// Gives nullptr when no castle could be made in the layer. The side is stored as well as used
// here, because runDestroyed later reads it to choose between victory and defeat.
ObjectCastle* ObjectCastle::create(eng::Node* parent, bool isRobotSide) {
  ObjectCastle* castle = units::createInLayer<ObjectCastle>(parent);
  if (!castle) return nullptr;
  castle->isRobot = isRobotSide;
  if (isRobotSide) {
    castle->initBase();
  } else {
    castle->initGate();
  }
  return castle;
}

// The pieces were attached to nodeParent, not to the castle, so each one is taken down here by its
// holder. Any new piece needs its own line.
ObjectCastle::~ObjectCastle() {
  holdGun_.remove();
  holdBar_.remove();
  holdBarFrame_.remove();
  holdMain_.remove();
  holdEnergy_.remove();
  holdFront_.remove();
  holdStage_.remove();
  holdStageText_.remove();
}

void ObjectCastle::initGate() {
  auto skull = units::skeletonFromFiles("spine/skull.json", "spine/skull.atlas", "idle", true);
  skull->setPosition(1200, 400);
  skeletonFront = holdFront_.attach(nodeParent, std::move(skull), 20);

  if (isDefenceStage()) {
    // A defence gate has a fixed million hit points and gets no bar; progressBlood is not set on
    // this path, which is why setBloodCastle tests it.
    varBlood = 1000000;
    auto text = eng::Sprite::create("play/text_md.png");
    text->setPosition(1070, 730);
    spriteStageText = holdStageText_.attach(nodeParent, std::move(text), 20);
    auto label = eng::Label::createWithTTF(stageText(keys::read(keys::kDefenseFrontier)),
                                           shell::kGameFont, 32);
    label->setPosition(1235, 728);
    label->setColor(palette::kBlue);
    labelStage = holdStage_.attach(nodeParent, std::move(label), 20);
  } else {
    // The gate grows with the player's progress.
    varBlood = safe::satAdd(safe::satMul(keys::read(keys::kFrontier), 500), 5000);
    initBar("play/zhb.png", {1, 1}, {1280, 768}, 20, "play/zh.png", true, {1, 0}, {1197, 727});
  }
  // Taken after both branches, so the bar's percentage is measured against the starting value of
  // either mode. At frontier 12 the gate starts with 12 * 500 + 5000 = 11000.
  varBloodMax = varBlood;
}

void ObjectCastle::initBase() {
  timeGunAttack = 0.5f;
  // The gun starts idle (3). Once more than timeGunIdle has passed, updateSchedule makes it ready
  // (4), the only state in which the setGunAttack methods accept an order.
  varStatusGun = 3;
  timeGunIdle = 0.5f;
  timeGunDead = 1.0f;
  timeGun = 0;
  varBlood = varBloodMax = ControlData::varBloodCastle;

  std::shared_ptr<eng::SkeletonAnimation> front, main, energy;
  if (isDefenceStage()) {
    // Three command buildings and no turret: the gun stays silent in a defence stage.
    const char* json = "spine/command_building.json";
    // skeletonGun is not assigned in this branch; playOnce and playLoop skip a null node, so the
    // shared code needs no test for the mode.
    front = units::skeletonFromFiles(json, kBuildingsAtlas, "idle", true);
    front->setPosition(-50, 330);
    main = units::skeletonFromFiles(json, kBuildingsAtlas, "idle", true);
    main->setPosition(250, 420);
    main->setScale(0.8f);
    energy = units::skeletonFromFiles(json, kBuildingsAtlas, "idle", true);
    energy->setPosition(500, 410);
    energy->setScale(0.6f);
  } else {
    front = units::skeletonFromFiles("spine/gate.json", "spine/gate.atlas", "idle", true);
    front->setPosition(110, 400);
    auto gun = units::skeletonFromFiles("spine/turret.json", "spine/turret.atlas", "idle", true);
    gun->setPosition(80, 480);
    // At z 21 the turret is drawn over the gate, which is attached at 0 below.
    skeletonGun = holdGun_.attach(nodeParent, std::move(gun), 21);
    main = units::skeletonFromFiles("spine/main_building.json", kBuildingsAtlas, "idle", true);
    main->setPosition(450, 450);
    energy = units::skeletonFromFiles("spine/enegy_building.json", kBuildingsAtlas, "idle", true);
    energy->setPosition(750, 450);
  }
  skeletonFront = holdFront_.attach(nodeParent, std::move(front), 0);
  skeletonMain = holdMain_.attach(nodeParent, std::move(main), 0);
  skeletonEnergy = holdEnergy_.attach(nodeParent, std::move(energy), 0);
  initBar("play/rhb.png", {0, 1}, {0, 768}, 8, "play/rh.png", false, {0, 0}, {70, 723});
}

// Builds the frame and the fill for either side. The fill's anchor doubles as the bar's midpoint:
// {0, 0} pins the base's bar to its left end, {1, 0} the gate's to its right end.
void ObjectCastle::initBar(const char* frame, eng::Vec2 frameAnchor, eng::Vec2 framePos, int frameZ,
                           const char* fill, bool mirrored, eng::Vec2 fillAnchor,
                           eng::Vec2 fillPos) {
  auto frameSprite = eng::Sprite::create(frame);
  frameSprite->setAnchorPoint(frameAnchor);
  frameSprite->setPosition(framePos);
  spriteBloodFrame = holdBarFrame_.attach(nodeParent, std::move(frameSprite), frameZ);

  auto fillSprite = eng::Sprite::create(fill);
  fillSprite->setFlippedX(mirrored);
  auto bar = eng::ProgressTimer::create(std::move(fillSprite));
  bar->setAnchorPoint(fillAnchor);
  bar->setPosition(fillPos);
  // A bar grows from the castle's own side of the screen.
  bar->setMidpoint(fillAnchor);
  // Only the width follows the percentage; the height stays full.
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(100);
  progressBlood = holdBar_.attach(nodeParent, std::move(bar), 20);
}

// The early return keeps a castle that has already fallen from being destroyed twice, which would
// repeat the sound and schedule a second end banner.
void ObjectCastle::setBloodCastle(int damage) {
  if (varBlood <= 0) return;
  varBlood = safe::satSub(varBlood, damage);
  // The fatal hit leaves before the bar is updated, so the bar keeps its last percentage. varBlood
  // may end below zero; it is not clamped.
  if (varBlood < 1) {
    runDestroyed();
    return;
  }
  if (progressBlood) {
    // Whole percents; wide enough that a gate of a very high frontier cannot overflow.
    const std::int64_t percent =
        varBloodMax == 0 ? 0 : std::int64_t{varBlood} * 100 / std::int64_t{varBloodMax};
    // The division drops the fraction: 10999 of 11000 hit points already shows 99, and a nearly
    // dead castle can show 0 while it still stands.
    progressBlood->setPercentage(static_cast<float>(percent));
  }
}

// Reached once per castle, from setBloodCastle. Sound, music stop and shake come at once; the
// banner waits two seconds so that the collapse can be seen first.
void ObjectCastle::runDestroyed() {
  ControlAudio::runSoundExploBig();
  ControlAudio::stopBackGround();
  runEffectGameover();
  if (!isRobot) {
    playOnce(skeletonFront, "die");
    units::callAfter(*this, 2.0f, [this] { runActionMissionSucess(); });
    return;
  }
  // Wrecked (2) makes the gun refuse attack orders. Outside defence stages updateSchedule moves it
  // on to 5 after timeGunDead, and has no case that leaves 5.
  varStatusGun = 2;
  timeGun = 0;
  playOnce(skeletonGun, "die");
  playOnce(skeletonMain, "die");
  playOnce(skeletonEnergy, "die");
  playOnce(skeletonFront, "die");
  units::callAfter(*this, 2.0f, [this] { runActionMissionFaile(); });
}

// Track 0 also carries the idle loop, so the new animation replaces it instead of playing on top
// of it.
void ObjectCastle::playOnce(eng::SkeletonAnimation* node, const char* animation) {
  if (node) node->setAnimation(0, animation, false);
}

// Used for the gun's idle and aiming animations, which repeat until the next state change replaces
// them.
void ObjectCastle::playLoop(eng::SkeletonAnimation* node, const char* animation) {
  if (node) node->setAnimation(0, animation, true);
}

void ObjectCastle::runEffectGameover() {
  units::bounceLayer(nodeParent);
}

void ObjectCastle::runActionMissionSucess() {
  units::showEndBanner(nodeParent, "complete");
  ControlAudio::runSoundMissionComplete();
}

void ObjectCastle::runActionMissionFaile() {
  units::showEndBanner(nodeParent, "defeated");
  ControlAudio::runSoundMissionFaild();
}
