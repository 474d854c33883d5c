/// @file brood.cpp Zombie kinds 10 and 11: the bloated mother with her egg sac, and the small
/// crawling child she bursts into.
#include <cmath>

#include "cast/cast.h"
#include "core/paint.h"
#include "rig/zombie_kit.h"

namespace skelgen {

namespace {

// The painter draws with y growing downward, so y0 is the shoulder edge and y1 the hem, each a
// little past `len` to overlap its neighbours. The belly bulges toward +x, the front. For len 30
// and belly 36, y0 is -16 and the belly ellipse is centred at (6.48, 2.6), reaching x = 19.44,
// just inside the dress edge at 20. `[=]` copies every argument, so the painter stays valid after
// this function returns.
Painter bellyTorso(double len, double top, double belly, Rgb dress, Rgb skin) {
  return [=](cairo_t* cr) {
    const double y0 = -len / 2 - 1, y1 = len / 2 + 2;
    blob(cr, {{-top / 2, y0},
              {top / 2, y0},
              {belly / 2 + 2, y0 + len * 0.55},
              {belly / 2 - 1, y1},
              {-belly / 2 + 3, y1},
              {-top / 2 - 1, y0 + len * 0.5}});
    fillOutline(cr, dress, kZombieInk);
    // The swollen belly bulges out of the torn dress.
    ellipse(cr, belly * 0.18, y0 + len * 0.62, belly * 0.36, len * 0.32);
    fillOutline(cr, skin, kZombieInk);
    curve(cr, {{belly * 0.05, y0 + len * 0.45},
               {belly * 0.25, y0 + len * 0.6},
               {belly * 0.12, y0 + len * 0.8}});
    stroke(cr, shade(skin, 0.65), 1.0);
    // Three short slanted creases, each 0.06 of the belly width further forward than the last; for
    // belly 36 they start at x = 10.8, 12.96 and 15.12.
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, belly * (0.3 + 0.06 * i), y0 + len * 0.42);
      cairo_line_to(cr, belly * (0.22 + 0.06 * i), y0 + len * 0.5);
      stroke(cr, shade(dress, 0.6), 0.8);
    }
  };
}

// The outline spans -14 to 16 across and -17 to 17 down, which leaves about two units for the ink
// inside the 36 x 38 picture the mother gives it. Enlarge both together.
Painter eggSac() {
  return [](cairo_t* cr) {
    blob(cr, {{-14, -8}, {-4, -17}, {10, -15}, {16, -2}, {12, 13}, {-2, 17}, {-14, 10}});
    fillOutline(cr, hex(0xa898b4), kZombieInk);
    // Curled shapes of children inside.
    for (auto [x, y, r] : {std::array{-5.0, -4.0, 5.5}, {6.0, 4.0, 5.0}, {-4.0, 9.0, 4.0}}) {
      ellipse(cr, x, y, r, r * 0.8);
      fillFlat(cr, hex(0x6a5878), 0.55);
    }
    curve(cr, {{-8, -11}, {0, -14}, {8, -12}});
    stroke(cr, hex(0xf0e8f8), 1.6, 0.7);
    for (auto [x, y] : Pts{{-10, 2}, {2, -8}, {10, 8}}) {
      curve(cr, {{x, y}, {x + 3, y + 2}, {x + 2, y + 5}});
      stroke(cr, hex(0x6a4a6a), 0.8);
    }
  };
}

/// Kind 10: the mother, bloated, an egg sac on her back.
void mother(AtlasDef& atlas) {
  // Skeleton names count from 1 and kinds from 0, so zombie_11 goes with kind 10 and with
  // kZombieTiming[10] below.
  SkeletonBuilder b(atlas, "zombie_11", true);
  ZombieBody z;
  z.plan = {.thigh = 14,
            .shin = 13,
            .torso = 30,
            .upperArm = 12,
            .foreArm = 12,
            .hipSpread = 4,
            .shoulderSpread = 3,
            .legW = 11,
            .armW = 7};
  z.pose = {.torso = 6, .head = -4, .armF = 40, .foreF = 30, .armB = 25, .foreB = 30};
  z.skin = hex(0x9a7f8f);
  z.skinDark = hex(0x6a5262);
  z.shirt = hex(0x4e6a6a);
  z.pants = hex(0x4e6a6a);
  z.headR = 10;
  z.headLift = 7;
  z.torsoTop = 24;
  z.torsoBottom = 36;
  z.sleeve = 4;
  z.face.hair = hex(0x5a4a3a);
  // 30, 24 and 36 repeat plan.torso, torsoTop and torsoBottom, so change them together. The
  // colours are copied here, so shirt and skin must be set first.
  z.torso = bellyTorso(30, 24, 36, z.shirt, z.skin);
  z.shin = shinPainter(13, 10, z.skin, hex(0x3a2e30), kZombieInk, 6, true);
  zombieBody(b, z);
  // Needs the torso bone, so it follows zombieBody. The sac's picture is centred on this bone, so
  // the scaling in "move" and "die" swells it about its own middle.
  b.bone("sac", "torso", -16, 18, 8);
  b.part("sac", "sac", {36, 38, eggSac(), 0, 0});
  b.drawBefore("sac", "arm_b");
  addShadow(b, 46);
  addDirt(b, 42);
  ZombieMoves m;
  m.kind = 10;
  m.gait = {.period = kZombieTiming[10].move,
            .legSwing = 14,
            .knee = 16,
            .armSwing = 10,
            .bob = 2.2,
            .torsoSway = 6,
            .headNod = 4};
  m.fall = {.fallEnd = 0.6, .fadeStart = 0.95, .fadeEnd = 1.4, .angle = 80, .lift = 8};
  walkAndDie(b, m);
  const double T = kZombieTiming[10].move;
  // Two pulses per walk cycle. Width and height move oppositely to keep the area nearly constant:
  // at t = T / 8 the sine is 1, giving 1.04 by 0.96. It is 0 at both 0 and T, so the loop closes
  // without a jump.
  b.anim("move").sample("sac", Channel::Scale, 0, T, 8, [T](double t) {
    const double s = std::sin(2 * 3.14159265 * 2 * t / T);
    return std::pair{1 + 0.04 * s, 1 - 0.04 * s};
  });
  // Dying, the sac swells and bursts.
  b.anim("die")
      .scale("sac", {{0, 1, 1}, {0.45, 1.35, 1.35}, {0.55, 1.5, 1.5}})
      .alpha("sac", {{0, 1}, {0.45, 1}, {0.56, 0}});
  clawAttack(b, kZombieTiming[10].attack, 0.7);
  sinkAndRise(b, m);
  b.finish();
}

/// Kind 11: the child, a small crawler on all fours.
void child(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "zombie_12", true);
  ZombieBody z;
  z.plan = {.thigh = 8,
            .shin = 9,
            .torso = 15,
            .upperArm = 7.5,
            .foreArm = 7.5,
            .shoulderDrop = 2,
            .hipSpread = 1.5,
            .shoulderSpread = 1,
            .legW = 6.5,
            .armW = 5.5};
  // The torso is pitched to -72 and the head and arms turn the opposite way, the front arm by
  // exactly 72, while the shins fold to nearly a right angle, making the crawling stance.
  z.pose = {.torso = -72,
            .head = 58,
            .armF = 72,
            .foreF = -10,
            .armB = 66,
            .foreB = -10,
            .legF = 8,
            .shinF = -88,
            .legB = -4,
            .shinB = -84};
  z.skin = hex(0xa88d9c);
  z.skinDark = hex(0x765e6c);
  z.shirt = hex(0x5a6a6a);
  z.pants = hex(0x5a6a6a);
  z.headR = 8.5;
  z.headLift = 6;
  z.torsoTop = 14;
  z.torsoBottom = 13;
  z.sleeve = 0;
  z.claws = true;
  z.face.eyeScale = 1.3;
  z.face.hair_ = false;
  z.shin = shinPainter(9, 5.5, z.skin, z.skinDark, kZombieInk, 3, true);
  z.thigh = limbPainter(8, 6.5, z.shirt, kZombieInk);
  zombieBody(b, z);
  // Overrides the hip height set by the body, so it must come after zombieBody; with no bone
  // called "hip" it would change nothing.
  for (BoneDef& bone : b.def().bones)
    if (bone.name == "hip") bone.y = 9;
  addShadow(b, 34);
  addDirt(b, 32);
  ZombieMoves m;
  m.kind = 11;
  m.gait = {.period = kZombieTiming[11].move,
            .legSwing = 14,
            .knee = 10,
            .armSwing = 26,
            .bob = 1.4,
            .torsoSway = 3,
            .headNod = 6};
  m.fall = {.fallEnd = 0.45, .fadeStart = 0.9, .fadeEnd = 1.35, .angle = 30, .lift = 2};
  walkAndDie(b, m);
  const double d = kZombieTiming[11].attack;
  const Beats beat{d, 0.4, 0.6};
  // The back arm is keyed by hand at 0.45 and 0.65 of the attack, 0.05 later than the beat's 0.4
  // and 0.6, so the two arms do not strike as one. It returns to 0 at d, the rest pose.
  b.anim("attack")
      .translate("body", beat.shift(-3, 1, 7, 3))
      .rotate("torso", beat.swing(8, -6))
      .rotate("head", beat.swing(10, -18))
      .rotate("arm_f", beat.swing(50, -20))
      .rotate("arm_b", {{0, 0}, {d * 0.45, 40}, {d * 0.65, -10}, {d, 0}});
  sinkAndRise(b, m);
  b.finish();
}

}  // namespace

// Each function finishes its own builder before the next starts, so bone and animation names may
// repeat between the two; only the atlas is shared.
void addBrood(AtlasDef& atlas) {
  mother(atlas);
  child(atlas);
}

}  // namespace skelgen
