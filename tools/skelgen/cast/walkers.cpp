/// @file walkers.cpp Zombie kinds 0 - 4: the walker, the burrower, the barrel bomber, the
/// shovel swinger and the long-armed reacher.
#include <cmath>

#include "cast/cast.h"
#include "core/paint.h"
#include "rig/zombie_kit.h"

namespace skelgen {

namespace {

// Shared starting point for the five kinds. The kind indexes kZombieTiming unchecked, so it must
// be a valid row. The body lies still from 0.55 to 0.95 before it fades out by 1.4.
ZombieMoves movesFor(int kind) {
  ZombieMoves m;
  m.kind = kind;
  m.gait.period = kZombieTiming[kind].move;
  m.fall = {.fallEnd = 0.55, .fadeStart = 0.95, .fadeEnd = 1.4};
  return m;
}

/// Kind 0: the plain shambler, arms forward, torn shirt.
void walker(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "zombie", true);
  ZombieBody z;
  z.plan = {.thigh = 15, .shin = 15, .torso = 24, .upperArm = 13, .foreArm = 12};
  z.pose = {.torso = -10, .head = 6, .armF = 78, .foreF = 12, .armB = 68, .foreB = 14};
  // The body goes in before anything else because later steps refer to the bones and slots it sets
  // up; finish() closes the skeleton and stays last.
  zombieBody(b, z);
  addShadow(b, 34);
  addDirt(b, 34);
  ZombieMoves m = movesFor(0);
  // This assignment replaces the whole gait, so the period that movesFor took from the timing
  // table must be passed through by hand. Fields left out, such as foreSwing here, fall back to
  // their defaults.
  m.gait = {.period = m.gait.period,
            .legSwing = 20,
            .knee = 24,
            .armSwing = 7,
            .bob = 1.8,
            .torsoSway = 3,
            .headNod = 6,
            .drag = 0.6};
  walkAndDie(b, m);
  clawAttack(b, kZombieTiming[0].attack);
  sinkAndRise(b, m);
  b.finish();
}

/// A miner's helmet with a lamp over the standard head.
Painter helmetHead(double r, const FaceStyle& f) {
  // The face painter is made once and copied into the lambda, so the result does not depend on f
  // staying alive. All helmet sizes are multiples of r and follow the head's size.
  Painter face = zombieHead(r, f);
  return [=](cairo_t* cr) {
    face(cr);
    // Clears whatever path the face may have left, which would otherwise be filled as part of the
    // dome.
    cairo_new_path(cr);
    cairo_move_to(cr, -r * 1.05, -r * 0.35);
    // The control points lie above the real crown of the dome: the curve peaks at a quarter of
    // -0.35r plus three quarters of -1.45r, which is -1.175r, or 11.75 above the centre for r =
    // 10.
    cairo_curve_to(cr, -r * 1.0, -r * 1.45, r * 1.0, -r * 1.45, r * 1.05, -r * 0.35);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xb8963a), kZombieInk);
    box(cr, r * 0.1, -r * 0.35, r * 2.5, r * 0.25, r * 0.1);
    fillOutline(cr, hex(0x8c6e28), kZombieInk, 1.0);
    box(cr, r * 0.75, -r * 0.85, r * 0.4, r * 0.4, r * 0.1);
    fillOutline(cr, hex(0x5a5a5a), kZombieInk, 1.0);
    // Centred just ahead of the lamp housing, whose front edge is at 0.95r, so the light seems to
    // leave the lamp forwards.
    glow(cr, r * 1.05, -r * 0.85, r * 0.55, hex(0xfff3a0), 0.9);
  };
}

/// Kind 1: hunched digger with helmet and claws; sinks into and rises out of the ground.
void burrower(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "zombie_02", true);
  ZombieBody z;
  z.plan = {
      .thigh = 14, .shin = 14, .torso = 24, .upperArm = 12, .foreArm = 12, .legW = 10, .armW = 8.5};
  z.pose = {.torso = -32,
            .head = 26,
            .armF = 45,
            .foreF = 30,
            .armB = 35,
            .foreB = 35,
            .legF = 20,
            .shinF = -28,
            .legB = -6,
            .shinB = -12};
  z.skin = hex(0x8b7565);
  z.skinDark = hex(0x5e4a3e);
  z.shirt = hex(0x56503a);
  z.pants = hex(0x4d4634);
  z.shoe = hex(0x2e2620);
  z.sleeve = 9;
  z.claws = true;
  z.torsoTop = 24;
  z.torsoBottom = 20;
  FaceStyle face;
  // A custom head brings its own FaceStyle, so the skin colours set on the body are copied over;
  // without this the face would keep the style's defaults. Set z.skin and z.skinDark before this
  // point.
  face.skin = z.skin;
  face.skinDark = z.skinDark;
  face.hair_ = false;
  z.head = helmetHead(10, face);
  z.hand = handPainter(5, z.skin, kZombieInk, true);
  zombieBody(b, z);
  addShadow(b, 40);
  addDirt(b, 46);
  ZombieMoves m = movesFor(1);
  m.gait = {.period = m.gait.period,
            .legSwing = 16,
            .knee = 22,
            .armSwing = 14,
            .bob = 1.2,
            .torsoSway = 3,
            .headNod = 4};
  walkAndDie(b, m);
  clawAttack(b, kZombieTiming[1].attack, 0.8);
  sinkAndRise(b, m);
  b.finish();
}

/// Kind 2: a small runner with a powder barrel and a lit fuse on its back.
void bomber(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "zombie_03", true);
  ZombieBody z;
  // The legs add up to 22 against the walker's 30, which makes this the short one.
  z.plan = {.thigh = 11,
            .shin = 11,
            .torso = 17,
            .upperArm = 10,
            .foreArm = 9,
            .shoulderDrop = 3,
            .legW = 7.5,
            .armW = 6};
  z.pose = {.torso = -18, .head = 12, .armF = 25, .foreF = 70, .armB = -15, .foreB = 70};
  z.skin = hex(0x7e9180);
  z.skinDark = hex(0x56665a);
  z.shirt = hex(0x706450);  // darker than any soldier's uniform, as every zombie's clothes
  z.pants = hex(0x4f5560);
  z.headR = 8.5;
  z.headLift = 7;
  z.torsoTop = 17;
  z.torsoBottom = 15;
  z.sleeve = 4;
  zombieBody(b, z);
  // The barrel rides on the back, behind the body; the fuse spark flickers.
  b.bone("barrel", "torso", -9, 11, 10);
  b.part(
      "barrel", "barrel",
      {20, 28,
       [](cairo_t* cr) {
         blob(cr, {{-7, -11}, {0, -12}, {7, -11}, {8.5, 0}, {7, 11}, {0, 12}, {-7, 11}, {-8.5, 0}});
         fillOutline(cr, hex(0x7a5434), kZombieInk);
         for (double y : {-6.5, 6.5}) {
           box(cr, 0, y, 17, 2.4, 1);
           fillOutline(cr, hex(0x3a3a40), kZombieInk, 0.8);
         }
         star(cr, 0, 0, 3.6, 1.6, 5);
         fillFlat(cr, hex(0xf0e6c8));
       },
       0, 0});
  // Moves the barrel below the back arm in the draw order; a newly added part would otherwise lie
  // over the body.
  b.drawBefore("barrel", "arm_b");
  // This bone carries only the spark. The cord's slot, also called "fuse", sits on the barrel
  // bone, so scaling the fuse bone in "move" and "attack" swells the spark and leaves the cord
  // alone.
  b.bone("fuse", "barrel", 2, 14);
  b.part("fuse", "barrel",
         {10, 12,
          [](cairo_t* cr) {
            curve(cr, {{-1, 5}, {1, 1}, {0, -2}, {2, -5}});
            stroke(cr, hex(0x2a2420), 1.4);
          },
          2, 13});
  b.drawBefore("fuse", "arm_b");
  // Not moved back in the draw order like the barrel and cord, so the spark stays visible in front
  // of the body.
  b.part("spark", "fuse", {12, 12, [](cairo_t* cr) { sparkle(cr, 0, 0, 4, hex(0xffc840)); }, 2, 4});
  // Hangs from the root rather than the body, so the shaking and sinking crouch in "attack" does
  // not drag the explosion along.
  b.bone("blast", "root", 0, 28);
  b.hiddenPart("blast", "blast", {96, 96, [](cairo_t* cr) {
                                    // Six smoke puffs on a ring of radius 30. The step of 1.05
                                    // radians is about 60 degrees, so they go once round; they are
                                    // drawn first and lie beneath the glow and stars.
                                    for (int i = 0; i < 6; ++i) {
                                      const double a = i * 1.05 + 0.3;
                                      ellipse(cr, 30 * std::cos(a), 30 * std::sin(a), 11, 9);
                                      fillFlat(cr, hex(0x6a6068), 0.55);
                                    }
                                    glow(cr, 0, 0, 48, hex(0xffe8a0), 0.9);
                                    star(cr, 0, 0, 40, 22, 9);
                                    fillFlat(cr, hex(0xffa030), 0.9);
                                    star(cr, 0, 0, 26, 14, 7, -70);
                                    fillFlat(cr, hex(0xfff2b0));
                                  }});
  addShadow(b, 28);
  addDirt(b, 30);
  ZombieMoves m = movesFor(2);
  // Half the table's period gives quick, short strides. Code below that reads m.gait.period gets
  // this halved value.
  m.gait = {.period = m.gait.period / 2,
            .legSwing = 34,
            .knee = 55,
            .armSwing = 32,
            .bob = 2.4,
            .torsoSway = 2,
            .headNod = 5,
            .foreSwing = false};
  walkAndDie(b, m);
  // The fuse spark flickers in every stride.
  b.anim("move").sample("fuse", Channel::Scale, 0, m.gait.period, 6, [](double t) {
    const double s = 1.0 + 0.35 * std::sin(t * 60);
    return std::pair{s, s};
  });
  // The blast: a shaking crouch, a flash that swallows the body, then smoke clears.
  const double boom = kZombieTiming[2].attack * 0.8;
  // The blast is attached at a quarter of its size 0.02 s before the boom, and the other slots
  // fade out behind it within 0.03 s. It is exempt from fadeAll since it has its own alpha keys.
  // These run to boom + 0.45: an attack time of 1 s puts the boom at 0.8 and the last key at 1.25,
  // beyond the attack time itself.
  b.anim("attack")
      .sample("body", Channel::Translate, 0, boom, 8,
              [](double t) {
                // A sideways tremble of up to 1.5 units, while the body sinks steadily by 6 units
                // per second.
                return std::pair{std::sin(t * 90) * 1.5, -t * 6};
              })
      .scale("fuse", {{0, 1, 1}, {boom, 2.4, 2.4}})
      .attach("blast", {{0, nullptr}, {boom - 0.02, "blast"}})
      .scale("blast",
             {{boom - 0.02, 0.25, 0.25}, {boom + 0.15, 1.25, 1.25}, {boom + 0.4, 1.4, 1.4}})
      .alpha("blast", {{boom - 0.02, 1}, {boom + 0.2, 1}, {boom + 0.45, 0}})
      .fadeAll(boom - 0.01, boom + 0.02, 1, 0, {"blast"});
  sinkAndRise(b, m);
  b.finish();
}

/// A long shovel gripped at the top; the blade hangs at the hand's -x end.
Painter shovel() {
  return [](cairo_t* cr) {
    capsule(cr, 28, 0, -22, 0, 3.2);
    fillOutline(cr, hex(0x8a6a48), kZombieInk, 1.2);
    box(cr, 30, 0, 4, 7, 1.5);
    fillOutline(cr, hex(0x6a5038), kZombieInk, 1.0);
    blob(cr, {{-20, -5}, {-30, -7.5}, {-41, -5}, {-44, 0}, {-41, 5}, {-30, 7.5}, {-20, 5}});
    fillOutline(cr, hex(0x8e949a), kZombieInk, 1.4);
    curve(cr, {{-24, -3}, {-34, -4}, {-40, -1}});
    stroke(cr, hex(0xd0d4d8), 1.0, 0.7);
  };
}

// A straw hat over the standard head, sized in multiples of r. The crown is painted over the brim
// and the dark band over both, so the order matters. For r = 10.5 the brim reaches about 15 to
// each side.
Painter strawHat(double r, const FaceStyle& f) {
  Painter face = zombieHead(r, f);
  return [=](cairo_t* cr) {
    face(cr);
    ellipse(cr, 0, -r * 0.55, r * 1.45, r * 0.28);
    fillOutline(cr, hex(0xb8a268), kZombieInk);
    blob(cr,
         {{-r * 0.7, -r * 0.6}, {-r * 0.55, -r * 1.15}, {r * 0.5, -r * 1.2}, {r * 0.7, -r * 0.6}});
    fillOutline(cr, hex(0xc4ae74), kZombieInk);
    box(cr, 0, -r * 0.68, r * 1.4, r * 0.18, 1);
    fillFlat(cr, hex(0x6a4e58));
  };
}

/// Kind 3: a gravedigger swinging a long shovel in a wide arc.
void shoveller(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "zombie_04", true);
  ZombieBody z;
  z.plan = {
      .thigh = 16, .shin = 16, .torso = 26, .upperArm = 13, .foreArm = 13, .legW = 10, .armW = 8};
  z.pose = {.torso = -8, .head = 4, .armF = 70, .foreF = 40, .armB = 40, .foreB = 20};
  z.skin = hex(0xa9a68c);
  z.skinDark = hex(0x77745e);
  z.shirt = hex(0x6a5a78);
  z.pants = hex(0x4e5a6e);
  z.torsoTop = 24;
  z.torsoBottom = 21;
  FaceStyle face;
  face.skin = z.skin;
  face.skinDark = z.skinDark;
  face.hair_ = false;
  z.head = strawHat(10.5, face);
  // The same radius as the one given to strawHat above; change the two together.
  z.headR = 10.5;
  zombieBody(b, z);
  // The picture reaches 47 to each side of its centre, which leaves little room beyond the blade's
  // tip at -44.
  b.part("shovel", "hand_f", {94, 20, shovel(), -8, 0, 0});
  // Draws the shovel beneath the hand, so the fingers close over the shaft.
  b.drawBefore("shovel", "hand_f");
  addShadow(b, 38);
  addDirt(b, 36);
  ZombieMoves m = movesFor(3);
  m.gait = {.period = m.gait.period,
            .legSwing = 20,
            .knee = 24,
            .armSwing = 6,
            .bob = 1.5,
            .torsoSway = 2,
            .headNod = 4,
            .drag = 0.8};
  walkAndDie(b, m);
  const double d = kZombieTiming[3].attack;
  // Wind-up and blow as fractions of the attack time. The front arm below writes 0.36 and 0.62 out
  // itself because it needs an extra key at 0.5, so a change here must be repeated there.
  const Beats beat{d, 0.36, 0.62};
  // The front arm sweeps 135 degrees, from 95 to -40, in about a quarter of the attack; the other
  // tracks peak on the same two beats to put the whole body behind the swing.
  b.anim("attack")
      .rotate("arm_f", {{0, 0}, {d * 0.36, 95}, {d * 0.5, 40}, {d * 0.62, -40}, {d, 0}})
      .rotate("fore_f", beat.swing(40, -20))
      .rotate("arm_b", beat.swing(60, -30))
      .rotate("torso", beat.swing(14, -22))
      .rotate("head", beat.swing(8, -8))
      .translate("hip", beat.shift(-3, 0, 4, -3))
      .rotate("leg_f", beat.atBlow(16))
      .rotate("leg_b", beat.atBlow(-14));
  sinkAndRise(b, m);
  b.finish();
}

/// Bare, bony torso for the reacher.
Painter bonyTorso(double len, double w, Rgb skin, Rgb shorts) {
  return [=](cairo_t* cr) {
    // The outline runs 1 unit past the nominal length at the top and 2 at the bottom. For len 25
    // that is -13.5 to 14.5.
    const double y0 = -len / 2 - 1, y1 = len / 2 + 2;
    blob(cr, {{-w / 2, y0},
              {w / 2, y0},
              {w * 0.42, y1 - len * 0.3},
              {w * 0.35, y1},
              {-w * 0.35, y1},
              {-w * 0.42, y1 - len * 0.3}});
    fillOutline(cr, skin, kZombieInk);
    // Four ribs, 0.12 of the length apart: for len 25 they sit at -8.5, -5.5, -2.5 and 0.5, clear
    // of the shorts.
    for (int i = 0; i < 4; ++i) {
      const double y = y0 + len * (0.2 + 0.12 * i);
      curve(cr, {{-w * 0.3, y + 1}, {0, y - 1}, {w * 0.35, y + 1}});
      stroke(cr, shade(skin, 0.6), 0.9);
    }
    box(cr, 0, y1 - 2, w * 0.8, 6, 2);
    fillOutline(cr, shorts, kZombieInk);
  };
}

/// Kind 4: a gaunt reacher whose arms nearly drag on the ground.
void reacher(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "zombie_05", true);
  ZombieBody z;
  // The arms measure 54 against legs of 34, which brings the hands close to the ground.
  z.plan = {.thigh = 17,
            .shin = 17,
            .torso = 25,
            .upperArm = 27,
            .foreArm = 27,
            .shoulderDrop = 3,
            .legW = 7.5,
            .armW = 6};
  z.pose = {.torso = -18, .head = 14, .armF = 32, .foreF = 12, .armB = 22, .foreB = 10};
  z.skin = hex(0x786e88);  // bare to the waist: as dark as the others' clothes
  z.skinDark = hex(0x544e62);
  z.pants = hex(0x3f4452);
  z.headR = 9;
  z.claws = true;
  z.torsoTop = 18;
  z.torsoBottom = 14;
  // The custom painters repeat lengths from z.plan: 25 for the torso, 27 for each arm segment, 17
  // for each leg segment. A change to the plan must be made here too, or pictures and bones no
  // longer match.
  z.torso = bonyTorso(25, 18, z.skin, z.pants);
  z.armUpper = limbPainter(27, 5.5, z.skin, kZombieInk);
  z.armLower = limbPainter(27, 5, z.skin, kZombieInk);
  z.thigh = limbPainter(17, 7.5, z.pants, kZombieInk);
  z.shin = shinPainter(17, 6.5, z.skin, shade(z.skinDark, 0.9), kZombieInk, 6, true);
  z.hand = handPainter(4, z.skin, kZombieInk, true);
  zombieBody(b, z);
  addShadow(b, 40);
  addDirt(b, 36);
  ZombieMoves m = movesFor(4);
  m.gait = {.period = m.gait.period,
            .legSwing = 22,
            .knee = 28,
            .armSwing = 10,
            .bob = 2.0,
            .torsoSway = 3,
            .headNod = 5,
            .drag = 0.8};
  walkAndDie(b, m);
  const double d = kZombieTiming[4].attack;
  const Beats beat{d, 0.35, 0.6};
  // The back arm peaks at 0.4 and strikes at 0.66 of the attack, a little after the front arm's
  // 0.35 and 0.6, so the two claws land one after the other.
  b.anim("attack")
      .rotate("arm_f", beat.swing(120, 20))
      .rotate("arm_b", {{0, 0}, {d * 0.4, 110}, {d * 0.66, 15}, {d, 0}})
      .rotate("fore_f", beat.swing(30, -10))
      .rotate("fore_b", {{0, 0}, {d * 0.4, 30}, {d * 0.66, -8}, {d, 0}})
      .rotate("torso", beat.swing(16, -14))
      .translate("hip", beat.shiftAtBlow(4, -2));
  sinkAndRise(b, m);
  b.finish();
}

}  // namespace

// The one entry point to these builders. Each makes and finishes its own SkeletonBuilder, so they
// share nothing but the atlas.
void addWalkers(AtlasDef& atlas) {
  walker(atlas);
  burrower(atlas);
  bomber(atlas);
  shoveller(atlas);
  reacher(atlas);
}

}  // namespace skelgen
