/// @file oddities.cpp Zombie kinds 5 - 9: the bat-winged flyer, the spitter, the axe brute,
/// the shielded tank and the lantern-carrying doctor who heals the horde.
#include <cmath>

#include "cast/cast.h"
#include "core/paint.h"
#include "rig/zombie_kit.h"

namespace skelgen {

namespace {

// The walk period is read from the timing table, so the animation keeps the pace set there. The
// kind is used as an index without a check and must be a valid row. The callers that walk replace
// the rest of the gait.
ZombieMoves movesFor(int kind) {
  ZombieMoves m;
  m.kind = kind;
  m.gait.period = kZombieTiming[kind].move;
  m.fall = {.fallEnd = 0.55, .fadeStart = 0.95, .fadeEnd = 1.4};
  return m;
}

/// A leathery wing whose joint is the bone origin; it spreads back (-x) and up.
Part wingPart(double span, Rgb skin, Rgb bones) {
  // The region is 4 larger than the wing on each side to leave room for outlines. For a span of 60
  // it is 68 by 44, the joint is painted at (30, 18) from the middle, and the offset returned at
  // the end, (-30, 18), brings that joint back onto the bone.
  const double w = span + 8, h = span * 0.6 + 8;
  return {w, h,
          [=](cairo_t* cr) {
            // Joint at the region's lower right.
            cairo_translate(cr, w / 2 - 4, h / 2 - 4);
            Pts edge = {{0, 0},
                        {-span * 0.3, -span * 0.38},
                        {-span * 0.62, -span * 0.46},
                        {-span, -span * 0.34}};
            // The outline runs out along the bony front edge and returns along the scalloped rear.
            // The front edge is kept as its own list because it is stroked again as the wing's
            // bone.
            Pts wing = edge;
            wing.push_back({-span * 0.86, -span * 0.08});
            wing.push_back({-span * 0.7, -span * 0.14});
            wing.push_back({-span * 0.56, span * 0.04});
            wing.push_back({-span * 0.4, -span * 0.04});
            wing.push_back({-span * 0.2, span * 0.08});
            polygon(cr, wing);
            fillOutline(cr, skin, kZombieInk);
            curve(cr, edge);
            stroke(cr, bones, 2.2);
            // Thin finger bones run from the wing's highest point to the three tips of the rear
            // edge. The two rear points left out, at 0.7 and 0.4 of the span, are the notches
            // between the tips.
            for (auto [x, y] : Pts{{-span * 0.86, -span * 0.08},
                                   {-span * 0.56, span * 0.04},
                                   {-span * 0.2, span * 0.08}}) {
              cairo_move_to(cr, -span * 0.62, -span * 0.46);
              cairo_line_to(cr, x, y);
              stroke(cr, bones, 1.0, 0.8);
            }
          },
          -(w / 2 - 4), h / 2 - 4};
}

/// Kind 5: a small bat-winged zombie hovering about 165 above its cell.
void flyer(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "zombie_06", true);
  ZombieBody z;
  z.plan = {
      .thigh = 9, .shin = 9, .torso = 17, .upperArm = 9, .foreArm = 9, .legW = 6.5, .armW = 5.5};
  z.pose = {.torso = -28,
            .head = 20,
            .armF = 70,
            .foreF = 30,
            .armB = 55,
            .foreB = 30,
            .legF = 25,
            .shinF = -45,
            .legB = 10,
            .shinB = -50};
  z.skin = hex(0x7d6a8f);
  z.skinDark = hex(0x53466a);
  z.pants = hex(0x3b3347);
  z.shirt = hex(0x463c52);
  z.headR = 8.5;
  z.headLift = 7;
  z.torsoTop = 16;
  z.torsoBottom = 13;
  z.sleeve = 0;
  z.claws = true;
  z.face.hair_ = false;
  z.face.eyeScale = 1.25;
  z.shin = shinPainter(9, 5.5, z.skin, z.skinDark, kZombieInk, 4, true);
  zombieBody(b, z);
  // Raising the hip lifts the whole body while root and shadow stay on the ground. It must come
  // after zombieBody, which makes the bone. The death's sideways shifts depend on this height:
  // turned by 88 degrees about the feet, a hip at 158 swings about 158 back, and the shift of 152
  // brings it nearly home. Change one and the other must follow.
  for (BoneDef& bone : b.def().bones)
    if (bone.name == "hip") bone.y = 158;
  b.bone("wing_b", "torso", -2, 14, 40);
  b.bone("wing_f", "torso", 1, 14, 22);
  // The far wing is smaller (54 against 60) and darker and lies beneath the back arm, which gives
  // depth.
  b.part("wing_b", "wing_b", wingPart(54, shade(z.skinDark, 0.75), hex(0x2c2236)));
  b.drawBefore("wing_b", "arm_b");
  b.part("wing_f", "wing_f", wingPart(60, z.skinDark, hex(0x2c2236)));
  addShadow(b, 30);
  const double T = 0.35;  // one wing beat; four in a move step
  // The loop closes when this time is a whole multiple of the leg period, which is two wing beats
  // or 0.7 s. Change the table's move time and the beat has to be fitted again.
  const double moveDur = kZombieTiming[5].move;
  auto move = b.anim("move");
  // The front wing swings 40 either way about -10, so from -50 to 30. The back wing is slightly
  // out of step with it, and the body bobs a quarter beat off, so that it seems to be carried by
  // the strokes.
  move.wave("wing_f", Channel::Rotate, moveDur, T, 40, 0, -10)
      .wave("wing_b", Channel::Rotate, moveDur, T, 36, -0.05, -10)
      .wave("body", Channel::Translate, moveDur, T, 3, 0.25, 0, 1)
      .wave("leg_f", Channel::Rotate, moveDur, T * 2, 8)
      .wave("leg_b", Channel::Rotate, moveDur, T * 2, 8, 0.3)
      .wave("torso", Channel::Rotate, moveDur, T, 3, 0.5)
      .wave("shadow", Channel::Scale, moveDur, T, 0.08, 0.25, 1, 0);
  const Beats beat{kZombieTiming[5].attack, 0.3, 0.55};
  // The bat rises a little and draws back, then drops 18 and lunges forward at the blow, with both
  // wings swept the other way.
  b.anim("attack")
      .translate("body", beat.shift(-3, 6, 8, -18))
      .rotate("torso", beat.swing(10, -20))
      .rotate("arm_f", beat.swing(50, -30))
      .rotate("arm_b", beat.swing(40, -25))
      .rotate("wing_f", beat.swing(35, -40))
      .rotate("wing_b", beat.swing(30, -35))
      .rotate("leg_f", beat.atBlow(-20));
  // The body turns about its feet, far below the hip: the shift keeps the hip falling
  // straight down, so the bat lands on the ground under the spot where it flew.
  b.anim("die")
      .translate("body", {{0, 0, 0}, {0.15, 0, 8}, {0.6, 150, -16}, {0.7, 150, -12}, {0.8, 152, 3}})
      .rotate("body", {{0, 0}, {0.6, 80}, {0.8, 88}})
      .rotate("wing_f", {{0, 0}, {0.3, 50}, {0.6, -60}})
      .rotate("wing_b", {{0, 0}, {0.3, 40}, {0.6, -50}})
      .rotate("arm_f", {{0, 0}, {0.6, 60}})
      .fadeAll(0.95, 1.4, 1, 0);
  // Used just for sinkAndRise. The shared walkAndDie is not called here, because this kind has its
  // own flying move and its own fall, built above.
  ZombieMoves m = movesFor(5);
  m.flyer = true;
  sinkAndRise(b, m);
  b.finish();
}

/// A head with swollen cheeks and a bulging throat sac.
Painter spitterHead(double r, const FaceStyle& f) {
  Painter face = zombieHead(r, f);
  return [=](cairo_t* cr) {
    face(cr);
    // The swelling is painted over the finished face and hides its jaw. It bulges forward to 1.2 r
    // and hangs as far below the centre, so about 13 for the radius of 11 used here.
    blob(cr, {{r * 0.1, r * 0.1},
              {r * 0.8, -r * 0.05},
              {r * 1.2, r * 0.35},
              {r * 1.05, r * 0.95},
              {r * 0.45, r * 1.2},
              {-r * 0.2, r * 0.8}});
    fillOutline(cr, hex(0xc9c46a), kZombieInk);
    ellipse(cr, r * 0.75, r * 0.35, r * 0.22, r * 0.14);
    fillFlat(cr, hex(0xfffbd0), 0.8);
    for (auto [x, y] : Pts{{r * 0.35, r * 0.7}, {r * 0.8, r * 0.8}, {r * 0.55, r * 0.45}}) {
      ellipse(cr, x, y, r * 0.07, r * 0.07);
      fillFlat(cr, hex(0x8a8a30));
    }
  };
}

/// Kind 6: the spitter, swollen cheeks, throws a glob five columns.
void spitter(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "zombie_07", true);
  ZombieBody z;
  z.plan = {.thigh = 15, .shin = 14, .torso = 24, .upperArm = 12, .foreArm = 12};
  z.pose = {.torso = 4, .head = -6, .armF = 25, .foreF = 20, .armB = 15, .foreB = 15};
  z.skin = hex(0x9aa67e);
  z.skinDark = hex(0x6a7452);
  z.shirt = hex(0x6e5a4a);
  z.pants = hex(0x3f4a52);
  z.headR = 11;
  z.torsoTop = 22;
  z.torsoBottom = 24;
  FaceStyle face;
  face.skin = z.skin;
  face.skinDark = z.skinDark;
  face.jawOpen = false;
  // The radius is written out a second time and must match the headR set above.
  z.head = spitterHead(11, face);
  zombieBody(b, z);
  // The glob hangs on the root at about mouth height, so once spat it flies its own way and does
  // not follow the head.
  b.bone("glob", "root", 14, 64);
  b.hiddenPart("glob", "glob",
               {22, 18, [](cairo_t* cr) {
                  blob(cr, {{-8, -1}, {-2, -6}, {6, -5}, {9, 0}, {5, 5}, {-4, 5}});
                  fillOutline(cr, hex(0xc9c46a), kZombieInk, 1.2);
                  for (auto [x, y, r] : {std::array{-6.0, 6.0, 2.0}, {2.0, 7.0, 1.5}})
                    ellipse(cr, x, y, r, r), fillFlat(cr, hex(0xb6b050));
                  ellipse(cr, 2, -2, 2.5, 1.5);
                  fillFlat(cr, hex(0xfffbd0), 0.9);
                }});
  addShadow(b, 36);
  addDirt(b, 34);
  ZombieMoves m = movesFor(6);
  // The old period is read before the assignment takes place, so the table's value survives. Gait
  // fields not listed here fall back to their defaults.
  m.gait = {.period = m.gait.period,
            .legSwing = 18,
            .knee = 22,
            .armSwing = 12,
            .bob = 1.6,
            .torsoSway = 2,
            .headNod = 4};
  walkAndDie(b, m);
  const double d = kZombieTiming[6].attack;
  // The head leans back and swells until 0.4 of the attack and snaps forward by 0.55. The glob
  // appears at 0.5, in the middle of the snap. It is taken away at 0.98, before the next cycle, so
  // it cannot show while the head winds up again.
  const Beats beat{d, 0.4, 0.55};
  b.anim("attack")
      .rotate("head", beat.swing(18, -16))
      .scale("head", {{0, 1, 1}, {d * 0.4, 1.12, 1.12}, {d * 0.55, 0.95, 0.95}, {d, 1, 1}})
      .rotate("torso", beat.swing(10, -10))
      .attach("glob", {{0, nullptr}, {d * 0.5, "glob"}, {d * 0.98, nullptr}})
      .translate("glob", {{d * 0.5, 0, 0}, {d * 0.75, 50, 4}, {d * 0.98, 95, -10}})
      .rotate("glob", {{d * 0.5, 0}, {d * 0.98, -40}});
  sinkAndRise(b, m);
  b.finish();
}

Painter axe() {
  return [](cairo_t* cr) {
    capsule(cr, 24, 0, -20, 0, 3.6);
    fillOutline(cr, hex(0x7a5a3a), kZombieInk, 1.2);
    // Blade at the top end (+x), its edge forward (-y in the hand's frame is forward).
    blob(cr, {{14, -2}, {12, -12}, {18, -17}, {26, -14}, {24, -2}});
    fillOutline(cr, hex(0x8a9096), kZombieInk, 1.4);
    // A light line just inside the blade's outer points, which makes the edge look ground.
    curve(cr, {{13, -12}, {18, -16}, {25, -13}});
    stroke(cr, hex(0xd8dcde), 1.1, 0.8);
  };
}

/// Kind 7: a broad-shouldered brute with an axe.
void brute(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "zombie_08", true);
  ZombieBody z;
  z.plan = {.thigh = 17,
            .shin = 16,
            .torso = 30,
            .upperArm = 15,
            .foreArm = 14,
            .shoulderDrop = 5,
            .hipSpread = 4,
            .shoulderSpread = 6,
            .legW = 12,
            .armW = 11};
  z.pose = {.torso = -10, .head = 8, .armF = 40, .foreF = 50, .armB = 25, .foreB = 20};
  z.skin = hex(0x7a6260);
  z.skinDark = hex(0x54403f);
  z.shirt = hex(0x3b3a44);
  z.pants = hex(0x4a3b30);
  z.headR = 9.5;
  z.headLift = 6;
  z.torsoTop = 38;
  z.torsoBottom = 24;
  z.sleeve = 0;
  z.face.hair_ = false;
  z.face.stitches = true;
  zombieBody(b, z);
  // The axe is held like the shovel: grip at the hand, blade at the hand's +x end.
  b.part("axe", "hand_f", {56, 40, axe(), 4, 0, 0});
  // The hand is drawn over the shaft so that it seems to grip it.
  b.drawBefore("axe", "hand_f");
  addShadow(b, 46);
  addDirt(b, 42);
  ZombieMoves m = movesFor(7);
  m.gait = {.period = m.gait.period,
            .legSwing = 18,
            .knee = 22,
            .armSwing = 8,
            .bob = 2.2,
            .torsoSway = 4,
            .headNod = 3};
  walkAndDie(b, m);
  const double d = kZombieTiming[7].attack;
  // The arm below has its own keys with one more in between: it falls 70 degrees from 0.38 to 0.52
  // and 90 from 0.52 to 0.64, so the axe speeds up into the blow. The fractions 0.38 and 0.64 are
  // repeated there and must stay equal to these, or arm and body part company.
  const Beats beat{d, 0.38, 0.64};
  b.anim("attack")
      .rotate("arm_f", {{0, 0}, {d * 0.38, 120}, {d * 0.52, 50}, {d * 0.64, -40}, {d, 0}})
      .rotate("fore_f", beat.swing(30, -30))
      .rotate("arm_b", beat.swing(80, -20))
      .rotate("torso", beat.swing(16, -20))
      .translate("hip", beat.shift(-3, 1, 4, -4))
      .rotate("leg_f", beat.atBlow(18))
      .rotate("shin_f", beat.atBlow(-20));
  sinkAndRise(b, m);
  b.finish();
}

Painter helmetVisor(double r, const FaceStyle& f) {
  Painter face = zombieHead(r, f);
  return [=](cairo_t* cr) {
    face(cr);
    cairo_new_path(cr);
    // The helmet covers the crown and the back of the head. The two lines after the curve step
    // back in under the brow, which leaves the lower front of the face open. The visor is then
    // laid across the brow.
    cairo_move_to(cr, -r * 1.0, r * 0.1);
    cairo_curve_to(cr, -r * 1.05, -r * 1.5, r * 1.05, -r * 1.5, r * 1.0, -r * 0.2);
    cairo_line_to(cr, r * 0.2, -r * 0.2);
    cairo_line_to(cr, -r * 0.1, r * 0.15);
    cairo_close_path(cr);
    fillOutline(cr, hex(0x6c7278), kZombieInk);
    box(cr, r * 0.55, -r * 0.32, r * 1.0, r * 0.22, r * 0.08);
    fillOutline(cr, hex(0x30363c), kZombieInk, 0.9);
  };
}

Painter armourTorso(double len, double top, double bottom) {
  return [=](cairo_t* cr) {
    torsoPainter(len, top, bottom, hex(0x4a4e44), kZombieInk)(cr);
    for (int i = 0; i < 3; ++i) {
      // Three overlapping rows of armour, measured from the torso length. For 27 the plates centre
      // at about -8.3, -0.7 and 6.9 and are 7 high, so about half a unit of the darker torso shows
      // as a seam. Their width falls from 26.6 to 22.7, and the rivets keep one distance from the
      // middle.
      const double y = -len / 2 + 2 + i * len * 0.28;
      box(cr, 0, y + len * 0.12, top * (0.95 - i * 0.07), len * 0.26, 2);
      fillOutline(cr, hex(0x7d8288), kZombieInk, 1.2);
      for (double x : {-top * 0.3, top * 0.3}) {
        ellipse(cr, x, y + len * 0.12, 1, 1);
        fillFlat(cr, hex(0xc8ccd0));
      }
    }
  };
}

Painter riotShield() {
  return [](cairo_t* cr) {
    box(cr, 0, 0, 24, 50, 5);
    fillOutline(cr, hex(0x4a5058), kZombieInk, 1.8);
    box(cr, 0, -13, 16, 7, 2);
    fillOutline(cr, hex(0x9aa8b4), kZombieInk, 1.0);
    for (auto [x0, y0, x1, y1] : {std::array{-8.0, 2.0, 6.0, 10.0}, {-6.0, 16.0, 4.0, 12.0}}) {
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, x1, y1);
      stroke(cr, hex(0x8a9098), 0.9);
    }
    box(cr, 0, 6, 18, 3, 1);
    fillFlat(cr, hex(0xd8c060));
  };
}

/// Kind 8: the tank, armour plates and a riot shield held before it.
void tank(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "zombie_09", true);
  ZombieBody z;
  z.plan = {.thigh = 16,
            .shin = 15,
            .torso = 27,
            .upperArm = 13,
            .foreArm = 12,
            .hipSpread = 3,
            .shoulderSpread = 4,
            .legW = 11,
            .armW = 9};
  z.pose = {.torso = -6, .head = 4, .armF = 60, .foreF = 50, .armB = 30, .foreB = 30};
  z.skin = hex(0x7d8a6a);
  z.skinDark = hex(0x56604a);
  z.shirt = hex(0x4a4e44);
  z.pants = hex(0x45484c);
  z.shoe = hex(0x2a2c30);
  z.torsoTop = 28;
  z.torsoBottom = 22;
  z.sleeve = 8;
  FaceStyle face;
  face.skin = z.skin;
  face.skinDark = z.skinDark;
  face.hair_ = false;
  z.head = helmetVisor(10, face);
  // These numbers repeat the torso length and the two widths set above. The painter gets its sizes
  // from here alone, so they have to be changed in both places.
  z.torso = armourTorso(27, 28, 22);
  zombieBody(b, z);
  // The pose turns the upper arm by 60 and the forearm by 50. The -110 takes both off again, so
  // the shield stands in line with the torso. Another arm pose needs another angle here.
  b.bone("shield", "fore_f", 4, -10, -110);
  b.part("shield", "shield", {30, 56, riotShield(), 0, 0});
  addShadow(b, 42);
  addDirt(b, 40);
  ZombieMoves m = movesFor(8);
  m.gait = {.period = m.gait.period,
            .legSwing = 16,
            .knee = 20,
            .armSwing = 4,
            .bob = 2.0,
            .torsoSway = 2,
            .headNod = 2};
  walkAndDie(b, m);
  // The blow is a shove with the whole body: the hip goes from 4 back to 7 forward while the arm
  // turns little, which keeps the shield in front.
  const Beats beat{kZombieTiming[8].attack, 0.4, 0.56};
  b.anim("attack")
      .translate("hip", beat.shift(-4, 0, 7, -1))
      .rotate("torso", beat.swing(8, -12))
      .rotate("arm_f", beat.swing(10, -12))
      .rotate("leg_f", beat.atBlow(20))
      .rotate("leg_b", beat.atBlow(-15));
  sinkAndRise(b, m);
  b.finish();
}

Painter doctorHead(double r, const FaceStyle& f) {
  Painter face = zombieHead(r, f);
  return [=](cairo_t* cr) {
    face(cr);
    // Head mirror on a band, round spectacles.
    curve(cr, {{-r * 0.9, -r * 0.4}, {0, -r * 0.75}, {r * 0.9, -r * 0.55}});
    stroke(cr, hex(0x3a3a3a), 1.6);
    ellipse(cr, r * 0.2, -r * 0.8, r * 0.38, r * 0.38);
    fillOutline(cr, hex(0xcfd6dc), kZombieInk, 1.0);
    ellipse(cr, r * 0.12, -r * 0.88, r * 0.12, r * 0.12);
    fillFlat(cr, hex(0xffffff), 0.9);
    ellipse(cr, r * 0.56, -r * 0.18, r * 0.3, r * 0.3);
    stroke(cr, hex(0x2a2a2a), 1.2);
  };
}

Painter labCoat(double len, double top, double bottom) {
  return [=](cairo_t* cr) {
    // Grimy grey-green: far darker than the Gunner's sky-blue uniform, also to a deuteranope.
    const Rgb coat = hex(0x6e7060);
    // The coat ends 12 below the torso and so hangs over the thighs. For a torso of 25 it runs
    // from -13.5 to 24.5.
    const double y0 = -len / 2 - 1, y1 = len / 2 + 12;
    blob(cr, {{-top / 2, y0},
              {top / 2, y0},
              {bottom / 2 + 3, y1 - 4},
              {bottom / 2 + 4, y1},
              {-bottom / 2 - 4, y1},
              {-bottom / 2 - 3, y1 - 4}});
    fillOutline(cr, coat, kZombieInk);
    cairo_move_to(cr, top * 0.15, y0 + 1);
    cairo_line_to(cr, top * 0.05, y1 - 1);
    stroke(cr, shade(coat, 0.7), 1.0);
    // Stains at fixed spots: their places and sizes do not scale with the torso, so a much smaller
    // coat would need new ones.
    for (auto [x, y, rr] : {std::array{-3.0, 2.0, 3.0}, {4.0, 9.0, 2.2}, {-5.0, 11.0, 1.6}})
      ellipse(cr, x, y, rr, rr * 0.8), fillFlat(cr, hex(0x6a7a50), 0.6);
    box(cr, top * 0.28, y0 + len * 0.35, 5, 6, 1);
    fillOutline(cr, shade(coat, 0.85), kZombieInk, 0.8);
  };
}

Painter syringe() {
  return [](cairo_t* cr) {
    box(cr, 2, 0, 22, 7, 2);
    fillOutline(cr, hex(0xdfe8ea), kZombieInk, 1.2);
    box(cr, 4, 0, 14, 4, 1);
    fillFlat(cr, hex(0x9ad04a));
    cairo_move_to(cr, 13, 0);
    cairo_line_to(cr, 22, 0);
    stroke(cr, hex(0x9aa0a4), 1.2);
    box(cr, -10, 0, 3, 10, 1);
    fillOutline(cr, hex(0x9aa0a4), kZombieInk, 0.8);
  };
}

Painter lantern(bool lit) {
  return [=](cairo_t* cr) {
    // The glow is painted first and lies behind the frame. Otherwise the lit and unlit lanterns
    // differ in the colour of the glass alone, so swapping them does not shift the shape.
    if (lit) glow(cr, 0, 4, 16, hex(0xb8f070), 0.7);
    cairo_move_to(cr, -3, -8);
    cairo_curve_to(cr, -3, -13, 3, -13, 3, -8);
    stroke(cr, hex(0x3a3a3a), 1.2);
    box(cr, 0, 3, 10, 13, 2);
    fillOutline(cr, lit ? hex(0xe8ffc0) : hex(0xa8c880), kZombieInk, 1.2);
    for (double x : {-3.5, 3.5}) {
      cairo_move_to(cr, x, -3);
      cairo_line_to(cr, x, 9);
      stroke(cr, hex(0x3a3a3a), 1.0);
    }
    box(cr, 0, -4, 12, 3, 1);
    fillOutline(cr, hex(0x4a4a4a), kZombieInk, 0.8);
  };
}

/// Kind 9: the doctor, lab coat and syringe; the lantern's pulse heals the horde.
void doctor(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "zombie_10", true);
  ZombieBody z;
  z.plan = {.thigh = 16, .shin = 15, .torso = 25, .upperArm = 12, .foreArm = 12};
  z.pose = {.torso = -6, .head = 4, .armF = 60, .foreF = 30, .armB = 20, .foreB = 60};
  z.skin = hex(0xa3ab93);
  z.skinDark = hex(0x727a64);
  z.shirt = hex(0x6e7060);
  z.pants = hex(0x3c3f4c);
  z.torsoTop = 21;
  z.torsoBottom = 20;
  z.sleeve = 12;
  FaceStyle face;
  face.skin = z.skin;
  face.skinDark = z.skinDark;
  face.hair = hex(0x9a9a90);
  z.head = doctorHead(10, face);
  z.torso = labCoat(25, 21, 20);
  zombieBody(b, z);
  // The syringe is painted along the x axis with its needle at +x, and the last value, 90, turns
  // it in the hand.
  b.part("syringe", "hand_f", {36, 14, syringe(), 0, 0, 90});
  b.part("lantern", "hand_b", {34, 34, lantern(false), 0, -7, 0});
  // A second picture for the same place as the unlit lantern, with the same size and offset. The
  // attack picks one of the two by name.
  b.alt("lantern", "lantern_lit", {34, 34, lantern(true), 0, -7, 0});
  b.drawBefore("lantern", "leg_b");
  // The pulse hangs on the root, so it spreads from a fixed point near the body while the raised
  // lantern sways.
  b.bone("pulse", "root", 0, 30);
  b.hiddenPart("pulse", "pulse", {120, 120, [](cairo_t* cr) {
                                    glow(cr, 0, 0, 58, hex(0x9ae860), 0.35);
                                    ellipse(cr, 0, 0, 54, 54);
                                    stroke(cr, hex(0xc8ff90), 3, 0.9);
                                    for (int i = 0; i < 6; ++i) {
                                      // 1.047 is close to a third of pi, so the six sparkles sit
                                      // 60 degrees apart, on a circle of 44 inside the ring of 54.
                                      const double a = i * 1.047;
                                      sparkle(cr, 44 * std::cos(a), 44 * std::sin(a), 5,
                                              hex(0xd8ffa0));
                                    }
                                  }});
  addShadow(b, 36);
  addDirt(b, 34);
  ZombieMoves m = movesFor(9);
  m.gait = {.period = m.gait.period,
            .legSwing = 16,
            .knee = 20,
            .armSwing = 6,
            .bob = 1.4,
            .torsoSway = 2,
            .headNod = 3};
  walkAndDie(b, m);
  // Raise the lantern, let it swell, the pulse lands at 2.7 s, then lower it.
  const double d = kZombieTiming[9].attack, hit = kZombieTiming[9].hit;
  // The lantern lights up at 0.8 s, when the arm is up, and stays lit until 0.8 s after the hit.
  // The pulse starts 0.1 s early at a fifth of its size, so it is already spreading when the heal
  // lands, and it stays nearly opaque until 0.4 s after the hit.
  b.anim("attack")
      .rotate("arm_b", {{0, 0},
                        {0.8, 130},
                        {hit - 0.3, 140},
                        {hit, 150},
                        {hit + 0.6, 130},
                        {d - 0.3, 20},
                        {d, 0}})
      .rotate("fore_b", {{0, 0}, {0.8, -40}, {hit + 0.6, -40}, {d - 0.3, 0}, {d, 0}})
      .rotate("arm_f", {{0, 0}, {0.8, 20}, {hit, 30}, {d, 0}})
      .rotate("head", {{0, 0}, {0.8, 14}, {hit + 0.6, 14}, {d, 0}})
      .rotate("torso", {{0, 0}, {0.8, 6}, {hit, 10}, {d, 0}})
      .attach("lantern", {{0, "lantern"}, {0.8, "lantern_lit"}, {hit + 0.8, "lantern"}})
      .attach("pulse", {{0, nullptr}, {hit - 0.1, "pulse"}, {hit + 0.7, nullptr}})
      .scale("pulse", {{hit - 0.1, 0.2, 0.2}, {hit + 0.7, 1.2, 1.2}})
      .alpha("pulse", {{hit - 0.1, 1}, {hit + 0.4, 0.9}, {hit + 0.7, 0}});
  sinkAndRise(b, m);
  b.finish();
}

}  // namespace

void addOddities(AtlasDef& atlas) {
  flyer(atlas);
  spitter(atlas);
  brute(atlas);
  tank(atlas);
  doctor(atlas);
}

}  // namespace skelgen
