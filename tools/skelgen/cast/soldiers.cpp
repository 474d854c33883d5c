/// @file soldiers.cpp The five soldiers sent from the base: Gunner (rifle, aims up at flyers),
/// Blader (sword, fast), Tanker (shield and mace), Bomber (satchel, blasts once) and Healer
/// (staff, heals every 4 s). Each skeleton has its "default" skin and one named after it.
#include <cmath>
#include <string>

#include "cast/cast.h"
#include "core/paint.h"
#include "rig/motions.h"
#include "rig/soldier_kit.h"

namespace skelgen {

namespace {

// Shared by gunner, blader, bomberSoldier and healer, so a change to one length here reshapes four
// skeletons at once. The tanker has a plan of its own.
const BodyPlan kTrooper{
    .thigh = 15, .shin = 15, .torso = 23, .upperArm = 12, .foreArm = 11, .legW = 9, .armW = 7.5};

// Layers go down in paint order: stock, receiver, barrel, then magazine and sight, so each later
// outline overlaps the ones before it.
Painter rifle() {
  return [](cairo_t* cr) {
    // Stock at -x (the shoulder), barrel towards +x.
    blob(cr, {{-22, -2}, {-8, -3.5}, {-6, 3}, {-20, 5}});
    fillOutline(cr, hex(0x8a5a34), kInk, 1.2);
    box(cr, 6, -0.5, 28, 6, 1.5);
    fillOutline(cr, hex(0x3a3e46), kInk, 1.2);
    box(cr, 26, -1.5, 16, 2.6, 1);
    fillOutline(cr, hex(0x2a2e34), kInk, 1.0);
    box(cr, 4, 5, 4, 7, 1);
    fillOutline(cr, hex(0x2a2e34), kInk, 1.0);
    box(cr, 6, -4.5, 8, 2.4, 1);
    fillOutline(cr, hex(0x5a6270), kInk, 0.8);
  };
}

Painter muzzleFlash() {
  return [](cairo_t* cr) {
    glow(cr, 0, 0, 10, hex(0xfff0a0), 0.9);
    star(cr, 1, 0, 9, 3.5, 6, 0);
    fillFlat(cr, hex(0xffd050));
    ellipse(cr, 0, 0, 3, 2.4);
    fillFlat(cr, hex(0xffffff));
  };
}

// Each builder calls this after its last part and animation and just before finish(), passing the
// same string it gave to SkeletonBuilder. Keep the two strings equal, or the skin no longer
// carries its skeleton's name.
void finishSkins(SkeletonBuilder& b, const std::string& named) {
  b.copySkin(named);
}

/// Kind 0: rifleman; "attack_air" aims the rifle up.
void gunner(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "soldier_01");
  SoldierLook l;
  l.size = kSoldierSize;
  // A light sky blue: to a deuteranope the zombies' clothes turn blue-violet too, so the
  // uniform stays more than 20 L* lighter than any of them.
  l.uniform = hex(0x80c4ff);
  l.trim = hex(0x4a7ab8);
  l.gear = hex(0x4a80bc);
  l.headgear = Headgear::Helmet;
  // Creates the body whose bones and parts the later lines look up by name, such as "torso",
  // "arm_f" and "hand_f", so it has to run before any bone(), part() or drawBefore() that refers
  // to them.
  soldierBody(b, kTrooper, {.torso = -3, .armF = 80, .foreF = 50, .armB = 62, .foreB = 62}, l);
  // The gun hangs from the torso and not from a hand, so arm rotation does not move it. Whatever
  // turns the gun must turn the arms to match, as fire does below.
  b.bone("gun", "torso", 4, 13);
  b.part("rifle", "gun", {72, 18, rifle(), 10, 0});
  b.drawBefore("rifle", "arm_f");
  // Stays hidden until the attach keys in fire show it, which happens for the first 0.07 s of a
  // shot.
  b.hiddenPart("flash", "gun", {24, 22, muzzleFlash(), 51, 1.5});
  const SoldierTiming t = kSoldierTiming[0];
  auto move = b.anim("move");
  // Arm swing is off because the rifle follows the torso; swinging arms would slide the hands
  // along it.
  walkCycle(move, {.period = t.move,
                   .legSwing = 24,
                   .knee = 32,
                   .armSwing = 0,
                   .bob = 1.6,
                   .torsoSway = 1.5,
                   .headNod = 2,
                   .armsSwing = false});
  // Spreads one aim angle over the upper body. The front arm takes 0.7 and its forearm 0.3, which
  // add up to the whole angle, while the head takes 0.4 and the torso 0.1. For aim 45 that is 31.5
  // and 13.5 for the arm, 18 for the head and 4.5 for the torso, with the gun turned by the full
  // 45.
  auto fire = [&](const char* name, double aim) {
    const double d = t.attack;
    // Recoil sits on top of the aim: at 0.04 s the torso is 4 degrees past its aimed angle and the
    // gun is 3 units back, and both have returned by 0.15 s. First and last keys match, so the
    // shot can repeat without a jump.
    b.anim(name)
        .rotate("gun", {{0, aim}, {d, aim}})
        .rotate("arm_f", {{0, aim * 0.7}, {d, aim * 0.7}})
        .rotate("fore_f", {{0, aim * 0.3}, {d, aim * 0.3}})
        .rotate("arm_b", {{0, aim * 0.7}, {d, aim * 0.7}})
        .rotate("head", {{0, aim * 0.4}, {d, aim * 0.4}})
        .rotate("torso", {{0, aim * 0.1}, {0.04, aim * 0.1 + 4}, {0.15, aim * 0.1}, {d, aim * 0.1}})
        .translate("gun", {{0, 0, 0}, {0.04, -3, 0}, {0.15, 0, 0}, {d, 0, 0}})
        .attach("flash", {{0, "flash"}, {0.07, nullptr}})
        .scale("flash", {{0, 0.6, 0.6}, {0.04, 1.2, 1.2}, {0.07, 0.8, 0.8}});
  };
  // With aim 0 each aim product vanishes and only the recoil and the flash remain.
  fire("attack", 0);
  fire("attack_air", 45);
  soldierDie(b);
  finishSkins(b, "soldier_01");
  b.finish();
}

Painter sword() {
  return [](cairo_t* cr) {
    // Grip at the hand, blade towards +x.
    box(cr, -2, 0, 9, 3.6, 1.5);
    fillOutline(cr, hex(0x5a3a24), kInk, 1.0);
    box(cr, 3.5, 0, 2.6, 11, 1);
    fillOutline(cr, hex(0xe0b040), kInk, 1.0);
    // The blade keeps nearly the same width up to x = 35 and then narrows to its point at 40. The
    // white highlight drawn later ends at 34, short of that taper.
    polygon(cr, {{5, -2.2}, {35, -2}, {40, 0}, {35, 2}, {5, 2.2}});
    fillOutline(cr, hex(0xd8e0e8), kInk, 1.2);
    cairo_move_to(cr, 7, -0.3);
    cairo_line_to(cr, 34, -0.3);
    stroke(cr, hex(0xffffff), 0.8, 0.8);
  };
}

/// Kind 1: light armour, a sword and quick feet.
void blader(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "soldier_02");
  SoldierLook l;
  l.size = kSoldierSize;
  l.uniform = hex(0xe08a2e);
  l.trim = hex(0x9a5a1e);
  l.gear = hex(0xf4f0e8);
  l.headgear = Headgear::Bandana;
  l.plate = true;
  l.torsoTop = 21;
  l.torsoBottom = 17;
  soldierBody(b, kTrooper,
              {.torso = -6, .head = 3, .armF = 40, .foreF = 55, .armB = -20, .foreB = 40}, l);
  b.part("sword", "hand_f", {50, 14, sword(), 15, 0});
  // Puts the sword earlier in the draw order than the hand, so the fingers cover the grip.
  b.drawBefore("sword", "hand_f");
  const SoldierTiming t = kSoldierTiming[1];
  auto move = b.anim("move");
  walkCycle(move, {.period = t.move,
                   .legSwing = 30,
                   .knee = 45,
                   .armSwing = 12,
                   .bob = 2,
                   .torsoSway = 2,
                   .headNod = 2});
  // Raising up lifts the stroke and also shortens it. At 0 the upper arm goes between 110 and -40
  // degrees, at 40 between 70 and 24, and the torso's second angle eases from -12 to -4. Hip and
  // leg keys do not use up, so both attacks share the same footwork.
  auto slash = [&](const char* name, double up) {
    const Beats beat{t.attack, 0.35, 0.6};
    b.anim(name)
        .rotate("arm_f", beat.swing(110 - up, -40 + up * 1.6))
        .rotate("fore_f", beat.swing(-25, 10))
        .rotate("torso", beat.swing(8, -12 + up * 0.2))
        .rotate("arm_b", beat.swing(-20, 30))
        .translate("hip", beat.shift(-2, 0, 4, -2))
        .rotate("leg_f", beat.atBlow(22))
        .rotate("shin_f", beat.atBlow(-20))
        .rotate("leg_b", beat.atBlow(-16));
  };
  slash("attack", 0);
  slash("attack_air", 40);
  soldierDie(b);
  finishSkins(b, "soldier_02");
  b.finish();
}

Painter towerShield(Rgb face, Rgb rim) {
  // Captures the two colours by value because the painter outlives this call; references to the
  // parameters would dangle.
  return [=](cairo_t* cr) {
    blob(cr, {{-13, -24}, {0, -26}, {13, -24}, {14, 8}, {0, 27}, {-14, 8}});
    fillOutline(cr, rim, kInk, 1.8);
    // The smaller face is painted over the rim shape, which leaves a border about 3 units wide at
    // the sides and 4 at the bottom point.
    blob(cr, {{-10, -21}, {0, -22.5}, {10, -21}, {11, 7}, {0, 23}, {-11, 7}});
    fillOutline(cr, face, kInk, 1.0);
    star(cr, 0, -2, 9, 4, 5);
    fillOutline(cr, rim, kInk, 1.0);
  };
}

Painter mace() {
  return [](cairo_t* cr) {
    box(cr, 2, 0, 26, 4, 1.5);
    fillOutline(cr, hex(0x5a3a24), kInk, 1.0);
    // Eight spikes stand an eighth of a turn apart around (19, 0), each with its base at radius 5
    // and its tip at radius 10. For i = 0 the tip lands at (29, 0).
    for (int i = 0; i < 8; ++i) {
      const double a = i * 3.14159265 / 4;
      polygon(cr, {{19 + 5 * std::cos(a + 0.3), 5 * std::sin(a + 0.3)},
                   {19 + 10 * std::cos(a), 10 * std::sin(a)},
                   {19 + 5 * std::cos(a - 0.3), 5 * std::sin(a - 0.3)}});
      fillOutline(cr, hex(0xb8bcc4), kInk, 0.8);
    }
    // Drawn after the spikes so that its radius of 6.5 hides their bases at radius 5 and only the
    // outer 3.5 units of each one show.
    ellipse(cr, 19, 0, 6.5, 6.5);
    fillOutline(cr, hex(0x8a8e98), kInk, 1.2);
  };
}

/// Kind 2: heavy armour, a tower shield in front and a mace swung from behind.
void tanker(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "soldier_03");
  SoldierLook l;
  l.size = kSoldierSize;
  l.uniform = hex(0xb8c2cc);
  l.trim = hex(0x3a5a8a);
  l.gear = hex(0xc8d0d8);
  l.boots = hex(0x3a3e48);
  l.gloves = hex(0x6a7280);
  l.headgear = Headgear::GreatHelm;
  l.plate = true;
  l.torsoTop = 28;
  l.torsoBottom = 23;
  // Stockier than kTrooper: a longer torso, thicker limbs, a slightly shorter shin, and explicit
  // hip and shoulder spreads.
  const BodyPlan plan{.thigh = 15,
                      .shin = 14,
                      .torso = 25,
                      .upperArm = 12,
                      .foreArm = 11,
                      .hipSpread = 3,
                      .shoulderSpread = 3,
                      .legW = 11,
                      .armW = 9};
  soldierBody(b, plan, {.torso = -4, .armF = 62, .foreF = 40, .armB = 30, .foreB = 70}, l);
  b.part("mace", "hand_b", {36, 24, mace(), 10, 0});
  b.drawBefore("mace", "hand_b");
  // Hanging from the front forearm, the shield follows each arm_f and fore_f key, including the
  // small -8 degree move in smash.
  b.bone("shield", "fore_f", 4, -8, -100);
  b.part("shield", "shield", {32, 58, towerShield(hex(0x4a78b8), hex(0xd8dde4)), 0, 0});
  const SoldierTiming t = kSoldierTiming[2];
  auto move = b.anim("move");
  walkCycle(move, {.period = t.move,
                   .legSwing = 18,
                   .knee = 22,
                   .armSwing = 5,
                   .bob = 1.6,
                   .torsoSway = 1.5,
                   .headNod = 1.5});
  // Here up is added to both arm angles, so the stroke keeps its 120 degree span and is only
  // raised: 110 to -10 for the ground attack, 140 to 20 for the air one. The other tracks are the
  // same in both.
  auto smash = [&](const char* name, double up) {
    const Beats beat{t.attack, 0.4, 0.65};
    b.anim(name)
        .rotate("arm_b", beat.swing(110 + up, -10 + up))
        .rotate("fore_b", beat.swing(-20, -40))
        .rotate("torso", beat.swing(6, -8))
        .rotate("arm_f", beat.atBlow(-8))
        .translate("hip", beat.shiftAtBlow(3, -1));
  };
  smash("attack", 0);
  smash("attack_air", 30);
  soldierDie(b);
  finishSkins(b, "soldier_03");
  b.finish();
}

Painter roundBomb() {
  return [](cairo_t* cr) {
    ellipse(cr, 0, 2, 7, 7);
    fillOutline(cr, hex(0x2e2e38), kInk, 1.2);
    ellipse(cr, -2.5, -0.5, 2.2, 1.6);
    fillFlat(cr, hex(0x9a9ab0), 0.8);
    // The fuse starts at y = -5, the top of the ball (centre 2, radius 7), and ends at (1, -10),
    // just under the spark.
    curve(cr, {{0, -5}, {2, -8}, {1, -10}});
    stroke(cr, hex(0x3a3028), 1.2);
    sparkle(cr, 1, -10.5, 3.5, hex(0xffc040));
  };
}

Painter satchel() {
  return [](cairo_t* cr) {
    // The three sticks come first so that the bag, whose top edge is at y = -6, covers their lower
    // ends and they seem to poke out of it.
    for (int i = 0; i < 3; ++i) {
      box(cr, -5 + i * 5, -9, 4, 12, 1.5);
      fillOutline(cr, hex(0xc85a2a), kInk, 0.9);
    }
    box(cr, 0, 2, 18, 16, 3);
    fillOutline(cr, hex(0x7a5430), kInk, 1.4);
    box(cr, 0, -3, 18, 5, 2);
    fillOutline(cr, hex(0x6a4628), kInk, 1.0);
    box(cr, 0, -1, 4, 4, 1);
    fillFlat(cr, hex(0xe0c050));
  };
}

Painter blastCloud() {
  return [](cairo_t* cr) {
    for (int i = 0; i < 6; ++i) {
      // A step of 1.05 radians is close to a sixth of a turn, so the six smoke puffs form a ring
      // at radius 30. The star painted later covers their inner parts.
      const double a = i * 1.05 + 0.3;
      ellipse(cr, 30 * std::cos(a), 30 * std::sin(a), 12, 10);
      fillFlat(cr, hex(0x6a6470), 0.55);
    }
    glow(cr, 0, 0, 50, hex(0xfff0b0), 0.9);
    star(cr, 0, 0, 42, 22, 9);
    fillOutline(cr, hex(0xffa838), hex(0x9a4a18), 1.5);
    star(cr, 0, 0, 26, 14, 7, -70);
    fillFlat(cr, hex(0xfff6c8));
  };
}

/// Kind 3: satchel of explosives; lights one, holds it high and goes up with it.
void bomberSoldier(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "soldier_04");
  SoldierLook l;
  l.size = kSoldierSize;
  l.uniform = hex(0xe8c040);
  l.trim = hex(0x5a4020);
  l.gear = hex(0x7a5430);
  l.headgear = Headgear::GoggleCap;
  soldierBody(b, kTrooper, {.torso = -4, .armF = 60, .foreF = 50, .armB = 25, .foreB = 30}, l);
  b.bone("satchel", "torso", -10, 10, 6);
  b.part("satchel", "satchel", {24, 28, satchel(), 0, 0});
  b.drawBefore("satchel", "arm_b");
  b.part("bomb", "hand_f", {20, 28, roundBomb(), 0, -4});
  // Parented to the root, so the hip and torso keys of the attack do not drag the explosion along
  // with the body.
  b.bone("blast", "root", 0, 34);
  b.hiddenPart("blast", "blast", {104, 104, blastCloud()});
  const SoldierTiming t = kSoldierTiming[3];
  auto move = b.anim("move");
  walkCycle(move, {.period = t.move,
                   .legSwing = 24,
                   .knee = 32,
                   .armSwing = 10,
                   .bob = 1.8,
                   .torsoSway = 2,
                   .headNod = 2});
  // The moment of the blast is taken from the attack length, not from t.hit. The last blast keys
  // lie at boom + 0.45, so they run past t.attack when the attack is shorter than 4.5 s.
  const double boom = t.attack * 0.9;
  for (const char* name : {"attack", "attack_air"}) {
    // The arm is nearly up by 60% of the wait, then the hand and the bomb it holds swell to 1.3
    // times their size. At boom the blast appears and the body fades within 0.03 s. The blast is
    // exempt from fadeAll because it must outlast the body; its own alpha track takes it to 0.
    b.anim(name)
        .rotate("arm_f", {{0, 0}, {boom * 0.6, 100}, {boom, 110}})
        .rotate("fore_f", {{0, 0}, {boom * 0.6, -30}, {boom, -30}})
        .rotate("torso", {{0, 0}, {boom * 0.6, 6}, {boom, 8}})
        .translate("hip", {{0, 0, 0}, {boom, 0, -3}})
        .scale("hand_f", {{0, 1, 1}, {boom, 1.3, 1.3}})
        .attach("blast", {{0, nullptr}, {boom, "blast"}})
        .scale("blast", {{boom, 0.25, 0.25}, {boom + 0.15, 1.25, 1.25}, {boom + 0.45, 1.4, 1.4}})
        .alpha("blast", {{boom, 1}, {boom + 0.2, 1}, {boom + 0.45, 0}})
        .fadeAll(boom, boom + 0.03, 1, 0, {"blast"});
  }
  soldierDie(b);
  finishSkins(b, "soldier_04");
  b.finish();
}

// Both variants share the same geometry and differ only in the glow and the orb's colour, so
// swapping them during the animation makes no visible jump.
Painter staff(bool lit) {
  return [=](cairo_t* cr) {
    // Shaft along +x, the healing sign at the top end.
    box(cr, 4, 0, 50, 3.4, 1.5);
    fillOutline(cr, hex(0xc8a048), kInk, 1.0);
    // Painted before the orb so that the halo stays behind it.
    if (lit) glow(cr, 31, 0, 14, hex(0xa8f8ff), 0.9);
    ellipse(cr, 31, 0, 6.5, 6.5);
    fillOutline(cr, lit ? hex(0xe8ffff) : hex(0x9ae0ee), kInk, 1.2);
    box(cr, 31, 0, 8, 2.4, 0.6);
    fillFlat(cr, hex(0xffffff));
    box(cr, 31, 0, 2.4, 8, 0.6);
    fillFlat(cr, hex(0xffffff));
  };
}

Painter healRing() {
  return [](cairo_t* cr) {
    glow(cr, 0, 0, 56, hex(0x9af0ff), 0.3);
    ellipse(cr, 0, 0, 52, 52);
    stroke(cr, hex(0xc8fcff), 3, 0.9);
    for (int i = 0; i < 6; ++i) {
      // The plus signs are about a sixth of a turn apart at radius 42, inside the ring of radius
      // 52. The first one sits near (36.9, 20.1).
      const double a = i * 1.047 + 0.5;
      const double x = 42 * std::cos(a), y = 42 * std::sin(a);
      box(cr, x, y, 8, 2.6, 0.6);
      fillFlat(cr, hex(0xffffff));
      box(cr, x, y, 2.6, 8, 0.6);
      fillFlat(cr, hex(0xffffff));
    }
  };
}

/// Kind 4: medic in a pale robe; the staff's pulse heals the squad 3.03 s into each cycle.
void healer(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "soldier_05");
  SoldierLook l;
  l.size = kSoldierSize;
  l.uniform = hex(0xeeeee6);
  l.trim = hex(0x2aa0b4);
  l.gear = hex(0xe0e4ea);
  l.gloves = hex(0xdadfe4);
  l.boots = hex(0x6a5a4a);
  l.headgear = Headgear::Hood;
  l.robe = true;
  soldierBody(b, kTrooper, {.torso = -2, .armF = 45, .foreF = 50, .armB = 20, .foreB = 30}, l);
  b.part("staff", "hand_f", {62, 32, staff(false), 8, 0});
  // A second image for the "staff" slot, with the same size and offset as the first. The attach
  // keys in the attack choose between them by name.
  b.alt("staff", "staff_lit", {62, 32, staff(true), 8, 0});
  b.drawBefore("staff", "hand_f");
  // Rooted like the bomber's blast, so the ring stays in place while the arms and head move.
  b.bone("pulse", "root", 0, 34);
  b.hiddenPart("pulse", "pulse", {116, 116, healRing()});
  const SoldierTiming t = kSoldierTiming[4];
  auto move = b.anim("move");
  walkCycle(move, {.period = t.move,
                   .legSwing = 20,
                   .knee = 26,
                   .armSwing = 8,
                   .bob = 1.4,
                   .torsoSway = 1.5,
                   .headNod = 2});
  // The cast is timed around t.hit, so changing it shifts the pulse and the arm's peak together.
  // Keys must stay in ascending order, which needs heal above 0.8 and d above heal + 0.7.
  const double d = t.attack, heal = t.hit;
  for (const char* name : {"attack", "attack_air"}) {
    // With heal at 3.03 the staff lights at 1.2 s, the ring appears at 2.98, the arm peaks at 95
    // degrees at 3.03, and at 3.63 the ring is gone and the staff is unlit again. The body tracks
    // end at 0, where they began, so the cycle repeats smoothly.
    b.anim(name)
        .rotate("arm_f", {{0, 0},
                          {0.6, 70},
                          {heal - 0.2, 80},
                          {heal, 95},
                          {heal + 0.5, 80},
                          {d - 0.2, 0},
                          {d, 0}})
        .rotate("fore_f", {{0, 0}, {0.6, -20}, {heal + 0.5, -20}, {d - 0.2, 0}, {d, 0}})
        .rotate("arm_b", {{0, 0}, {0.6, 40}, {heal + 0.5, 40}, {d, 0}})
        .rotate("head", {{0, 0}, {0.6, 8}, {heal + 0.5, 8}, {d, 0}})
        .attach("staff", {{0, "staff"}, {1.2, "staff_lit"}, {heal + 0.6, "staff"}})
        .attach("pulse", {{0, nullptr}, {heal - 0.05, "pulse"}, {heal + 0.6, nullptr}})
        .scale("pulse", {{heal - 0.05, 0.2, 0.2}, {heal + 0.6, 1.2, 1.2}})
        .alpha("pulse", {{heal - 0.05, 1}, {heal + 0.35, 0.9}, {heal + 0.6, 0}});
  }
  soldierDie(b);
  finishSkins(b, "soldier_05");
  b.finish();
}

}  // namespace

// Each call completes its own skeleton, from builder to finish(), before the next one starts; the
// atlas is all they share.
void addSoldiers(AtlasDef& atlas) {
  gunner(atlas);
  blader(atlas);
  tanker(atlas);
  bomberSoldier(atlas);
  healer(atlas);
}

}  // namespace skelgen
