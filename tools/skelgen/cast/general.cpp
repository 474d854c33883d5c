/// @file general.cpp The General: the costly hero, a big armoured commander (three soldiers
/// tall) with a cape and a greatsword. Skins "default" (battle) and "general" (the shop's,
/// with the house emblem on the cape).
#include <cmath>

#include "cast/cast.h"
#include "core/paint.h"
#include "rig/motions.h"
#include "rig/soldier_kit.h"

namespace skelgen {

namespace {

// Both versions come from one painter, so the outline stays the same and just the emblem differs
// between the skins.
Painter cape(bool emblem) {
  return [=](cairo_t* cr) {
    blob(cr, {{-14, -62},
              {14, -62},
              {30, -10},
              {38, 56},
              {20, 64},
              {0, 58},
              {-20, 64},
              {-34, 54},
              {-26, -10}});
    fillOutline(cr, hex(0x2f4f9f), kInk, 2.2);
    for (double x : {-12.0, 4.0, 18.0}) {
      // Folds fan out from the collar: the one for x = 18 runs through 7.2, 14.4 and 18.
      curve(cr, {{x * 0.4, -50}, {x * 0.8, 0}, {x, 52}});
      stroke(cr, hex(0x1f3470), 1.8, 0.8);
    }
    box(cr, 0, -60, 34, 8, 3);
    fillOutline(cr, hex(0xd8b048), kInk, 1.6);
    if (emblem) {
      ellipse(cr, 2, 10, 15, 15);
      fillOutline(cr, hex(0xd8b048), kInk, 1.6);
      star(cr, 2, 10, 11, 5, 5);
      fillOutline(cr, hex(0x2f4f9f), kInk, 1.0);
    }
  };
}

Painter greatsword() {
  return [](cairo_t* cr) {
    box(cr, -6, 0, 24, 7, 3);
    fillOutline(cr, hex(0x4a2e1e), kInk, 1.6);
    ellipse(cr, -19, 0, 5, 5);
    fillOutline(cr, hex(0xd8b048), kInk, 1.4);
    box(cr, 8, 0, 6, 30, 2);
    fillOutline(cr, hex(0xd8b048), kInk, 1.6);
    // The blade starts at x = 11, exactly where the crossguard's right edge ends (8 plus half of
    // 6), so a change to the guard's place or width must move these points as well.
    polygon(cr, {{11, -5}, {112, -4.5}, {124, 0}, {112, 4.5}, {11, 5}});
    fillOutline(cr, hex(0xdde4ec), kInk, 1.8);
    cairo_move_to(cr, 14, -0.5);
    cairo_line_to(cr, 110, -0.5);
    stroke(cr, hex(0x9aa4b0), 1.4);
  };
}

}  // namespace

void addGeneral(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "general");
  SoldierLook l;
  l.uniform = hex(0x4a5a7a);
  l.trim = hex(0xd8b048);
  l.gear = hex(0xd8b048);
  l.gloves = hex(0x8a6a3a);
  l.boots = hex(0x3a2e28);
  l.headgear = Headgear::Crested;
  l.trim = hex(0xd8b048);
  l.plate = true;
  l.headR = 24;
  l.headLift = 20;
  l.torsoTop = 66;
  l.torsoBottom = 54;
  l.scale = 1.6;
  // About three soldiers high, and within the shop's stage at the 0.7 the shop shows it at.
  l.size = 0.7;
  const BodyPlan plan{.thigh = 42,
                      .shin = 42,
                      .torso = 66,
                      .upperArm = 34,
                      .foreArm = 32,
                      .shoulderDrop = 10,
                      .hipSpread = 7,
                      .shoulderSpread = 8,
                      .legW = 25,
                      .armW = 21};
  // This has to come first: it makes the torso, arm and hand bones that the cape and sword are
  // hung on below.
  soldierBody(b, plan, {.torso = -3, .armF = 45, .foreF = 55, .armB = 20, .foreB = 30}, l);
  b.bone("cape", "torso", -10, 60, -4);
  b.part("cape", "cape", {84, 136, cape(false), -4, -58});
  // Drawing the cape ahead of the back arm puts it beneath the arm and so behind the body.
  b.drawBefore("cape", "arm_b");
  b.part("sword", "hand_f", {150, 36, greatsword(), 48, 0});
  // The hand is painted over the grip, so the fingers seem to close round it.
  b.drawBefore("sword", "hand_f");
  // Walk and attack lengths come from this one table row, so retiming the unit there retimes its
  // animations.
  const SoldierTiming t = kSoldierTiming[5];
  auto move = b.anim("move");
  walkCycle(move, {.period = t.move,
                   .legSwing = 18,
                   .knee = 24,
                   .armSwing = 6,
                   .bob = 4,
                   .torsoSway = 1.5,
                   .headNod = 2});
  // The cape swings twice in each walk cycle. The period must divide the cycle evenly or the cloth
  // would jump at the loop.
  move.wave("cape", Channel::Rotate, t.move, t.move / 2, 4, 0.2, 3);
  // One routine makes both strokes. With up = 0 the arm goes from 110 to -50; with up = 40 it goes
  // from 70 to 10, a shorter swing that ends 60 degrees higher, for targets in the air. Wind-up
  // and blow fall at 0.4 and 0.62 of the attack time, and the cape turns against the torso so that
  // it trails.
  auto slash = [&](const char* name, double up) {
    const Beats beat{t.attack, 0.4, 0.62};
    b.anim(name)
        .rotate("arm_f", beat.swing(110 - up, -50 + up * 1.5))
        .rotate("fore_f", beat.swing(-20, 10))
        .rotate("arm_b", beat.swing(50, -20))
        .rotate("torso", beat.swing(8, -12))
        .rotate("cape", beat.swing(-4, 10))
        .translate("hip", beat.shift(-6, 0, 10, -6))
        .rotate("leg_f", beat.atBlow(18))
        .rotate("shin_f", beat.atBlow(-18))
        .rotate("leg_b", beat.atBlow(-12));
  };
  slash("attack", 0);
  slash("attack_air", 40);
  soldierDie(b, 18);
  // The skin begins as a copy of what has been built so far, and the next call then replaces just
  // the cape in it. The size and offset there must match the first cape, or the cloth would shift
  // between battle and shop.
  b.copySkin("general");
  b.skinPart("general", "cape", {84, 136, cape(true), -4, -58});
  b.finish();
}

}  // namespace skelgen
