/// @file giants.cpp Zombie kinds 13 and 14, the giants: a bomb thrower with a sack of bombs
/// (its bomb, "zombie_15_bomb", falls on the target cell and bursts) and a juggernaut with a
/// huge hammer whose blow lands two cells ahead.
#include <cmath>

#include "cast/cast.h"
#include "core/paint.h"
#include "rig/zombie_kit.h"

namespace skelgen {

namespace {

// The dimensions follow r, except for the outline widths and a fixed drop of 2, so the bomb in the
// hand (8) and the falling one (9) look alike.
Painter bomb(double r) {
  return [=](cairo_t* cr) {
    ellipse(cr, 0, 2, r, r);
    fillOutline(cr, hex(0x2e2e38), kZombieInk, 1.4);
    ellipse(cr, -r * 0.35, 2 - r * 0.35, r * 0.3, r * 0.22);
    fillFlat(cr, hex(0x8a8aa0), 0.8);
    box(cr, 0, 2 - r, r * 0.7, r * 0.35, 1);
    fillOutline(cr, hex(0x6a6a70), kZombieInk, 1.0);
    curve(cr, {{0, 2 - r * 1.1}, {r * 0.3, -r * 1.5}, {r * 0.1, -r * 1.8}});
    stroke(cr, hex(0x3a3028), 1.2);
    sparkle(cr, r * 0.1, -r * 1.85, r * 0.55, hex(0xffc040));
  };
}

Painter bombSack() {
  return [](cairo_t* cr) {
    // The bombs are painted before the sack, whose cloth then covers their lower halves, so they
    // seem to stick out of its mouth.
    for (auto [x, y] : Pts{{-9, -20}, {3, -23}, {13, -17}}) {
      ellipse(cr, x, y, 7, 7);
      fillOutline(cr, hex(0x2e2e38), kZombieInk, 1.2);
      ellipse(cr, x - 2, y - 2, 2, 1.5);
      fillFlat(cr, hex(0x8a8aa0), 0.8);
    }
    blob(cr, {{-18, -14}, {0, -18}, {18, -12}, {22, 8}, {12, 24}, {-10, 24}, {-22, 6}});
    fillOutline(cr, hex(0x9a8460), kZombieInk, 1.8);
    for (auto [x0, y0, x1, y1] : {std::array{-12.0, -4.0, 8.0, 2.0}, {-6.0, 10.0, 14.0, 8.0}}) {
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, x1, y1);
      stroke(cr, hex(0x6a5840), 1.0);
    }
    curve(cr, {{-16, -12}, {0, -8}, {17, -10}});
    stroke(cr, hex(0x5a4632), 2.4);
  };
}

// Proportions shared by the two giants. Pose, colours and special parts are left to the callers,
// so a change here alters both of them, including the literal sizes they repeat in their own
// painters.
ZombieBody giantBody() {
  ZombieBody z;
  z.plan = {.thigh = 25,
            .shin = 24,
            .torso = 42,
            .upperArm = 24,
            .foreArm = 22,
            .shoulderDrop = 7,
            .hipSpread = 6,
            .shoulderSpread = 8,
            .legW = 17,
            .armW = 15};
  z.headR = 13;
  z.headLift = 9;
  z.torsoTop = 56;
  z.torsoBottom = 42;
  return z;
}

/// Kind 13: a giant that hurls bombs from the sack on its back.
void bombThrower(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "zombie_15", true);
  ZombieBody z = giantBody();
  z.pose = {.torso = -8, .head = 8, .armF = 25, .foreF = 25, .armB = 15, .foreB = 20};
  z.skin = hex(0x6f7a5a);
  z.skinDark = hex(0x4a5240);
  z.shirt = hex(0x5a4632);
  z.pants = hex(0x5a4632);
  z.sleeve = 0;
  z.face.hair_ = false;
  z.face.stitches = true;
  // The sizes and skin colour are copied when this line runs, so the painter does not depend on
  // the local body struct. Changing those fields further down would not reach it.
  z.torso = [len = z.plan.torso, top = z.torsoTop, bottom = z.torsoBottom,
             skin = z.skin](cairo_t* cr) {
    torsoPainter(len, top, bottom, skin, kZombieInk)(cr);
    // The sack's strap, drawn across the bare chest from the back shoulder at about (-25, -19) to
    // the front hip at about (19, 15).
    cairo_move_to(cr, -top * 0.45, -len * 0.45);
    cairo_line_to(cr, bottom * 0.45, len * 0.35);
    stroke(cr, hex(0x5a4632), 5);
    box(cr, 0, len * 0.42, bottom * 0.95, 10, 3);
    fillOutline(cr, hex(0x5a4632), kZombieInk);
  };
  // The 24 and 17 here, and the 25 and 17 for the thigh, repeat the limb sizes set in giantBody.
  // They have to be changed together or the painted limbs no longer fit the bones.
  z.shin = raggedShin(24, 17, z.skin, z.skin, hex(0x3a3028), kZombieInk, 10);
  z.thigh = limbPainter(25, 17, hex(0x5a4632), kZombieInk);
  zombieBody(b, z);
  b.bone("sack", "torso", -26, 30, 10);
  b.part("sack", "sack", {50, 56, bombSack(), 0, 0});
  b.drawBefore("sack", "arm_b");
  // Hidden by default, so walking and dying show an empty hand. The attack switches it on for the
  // time between the sack and the throw.
  b.hiddenPart("held_bomb", "hand_f", {26, 34, bomb(8), 0, -6});
  addShadow(b, 70);
  addDirt(b, 70);
  ZombieMoves m;
  m.kind = 13;
  m.gait = {.period = kZombieTiming[13].move,
            .legSwing = 16,
            .knee = 18,
            .armSwing = 10,
            .bob = 3,
            .torsoSway = 3,
            .headNod = 3};
  // The body is down at 0.6 s and starts to fade at 0.85 s, so it lies in full view for a quarter
  // of a second.
  m.fall = {.fallEnd = 0.6, .fadeStart = 0.85, .fadeEnd = 1.25, .angle = 84, .lift = 12};
  walkAndDie(b, m);
  // Reach into the sack, swing overarm and let go at 0.6 s, then settle.
  const double d = kZombieTiming[13].attack, release = kZombieTiming[13].hit;
  // The throwing arm turns one way through a full circle. It ends at -360, the same pose as 0, so
  // the loop joins up without the arm swinging back. The bomb appears at 0.22 s, just as the hand
  // reaches the sack, and leaves the hand at the release.
  b.anim("attack")
      .rotate("arm_f", {{0, 0}, {0.25, -70}, {0.42, -140}, {release, -250}, {0.8, -300}, {d, -360}})
      .rotate("fore_f", {{0, 0}, {0.25, 30}, {0.42, 60}, {release, 0}, {d, 0}})
      .rotate("torso", {{0, 0}, {0.25, 8}, {0.42, 14}, {release, -16}, {0.9, -6}, {d, 0}})
      .rotate("head", {{0, 0}, {0.42, 8}, {release, -10}, {d, 0}})
      .rotate("arm_b", {{0, 0}, {0.42, 50}, {release, -20}, {d, 0}})
      .translate("hip", {{0, 0, 0}, {0.42, -4, 0}, {release, 6, -3}, {d, 0, 0}})
      .rotate("leg_f", {{0, 0}, {release, 16}, {d, 0}})
      .attach("held_bomb", {{0, nullptr}, {0.22, "held_bomb"}, {release, nullptr}});
  sinkAndRise(b, m);
  b.finish();
}

/// The thrown bomb: it falls on the target from the upper right and bursts.
void thrownBomb(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "zombie_15_bomb");
  b.bone("root", "", 0, 0);
  // The bone marks where the bomb comes to rest, 12 above the target's ground. The fall is keyed
  // as an offset from it that shrinks to zero.
  b.bone("bomb", "root", 0, 12);
  b.bone("burst", "root", 0, 30);
  b.bone("smoke", "root", 0, 30);
  b.bone("ring", "root", 0, 4);
  b.part("shadow", "root", {40, 14, [](cairo_t* cr) {
                              // Flattening the context turns the round glow of radius 18 into an
                              // ellipse about 5 high each way, which suits a shadow on the ground.
                              cairo_scale(cr, 1, 0.3);
                              glow(cr, 0, 0, 18, hex(0x000000), 0.5);
                            }});
  b.part("bomb", "bomb", {30, 38, bomb(9), 0, 0});
  b.hiddenPart("ring", "ring", {120, 40, [](cairo_t* cr) {
                                  ellipse(cr, 0, 0, 56, 16);
                                  stroke(cr, hex(0xfff0c0), 4, 0.9);
                                }});
  b.hiddenPart("smoke", "smoke", {110, 90, [](cairo_t* cr) {
                                    for (auto [x, y, r] : {std::array{-28.0, 10.0, 18.0},
                                                           {0.0, -14.0, 22.0},
                                                           {26.0, 8.0, 18.0},
                                                           {-10.0, 18.0, 16.0},
                                                           {14.0, 20.0, 15.0}}) {
                                      ellipse(cr, x, y, r, r * 0.9);
                                      fillOutline(cr, hex(0x5e5a62), hex(0x3a363e), 1.5);
                                    }
                                  }});
  // Burst, smoke and ring have separate bones so that each can grow and fade at its own pace after
  // the landing.
  b.hiddenPart("burst", "burst", {110, 110, [](cairo_t* cr) {
                                    glow(cr, 0, 0, 54, hex(0xffe8a0), 0.9);
                                    star(cr, 0, 0, 48, 26, 10);
                                    fillOutline(cr, hex(0xff9a30), hex(0x8a3a10), 2);
                                    star(cr, 0, 0, 30, 16, 8, -70);
                                    fillFlat(cr, hex(0xfff2b0));
                                  }});
  // Most keys below are counted from this moment and move with it. The smoke's keys at 0.8 and 1.3
  // s do not, so land + 0.1 must stay below 0.8.
  const double land = 0.22;
  // The bomb drops 60 in the first half of the fall and 90 in the second, so it gathers speed,
  // while its shadow grows from 0.3 to full size to announce the spot. At 0.22 s the bomb is
  // swapped for burst and ring in the same instant. Smoke follows at 0.32 s and outlasts the
  // burst, which is gone at 0.82 s.
  b.anim("attack")
      .translate("bomb", {{0, 70, 150}, {land * 0.5, 38, 90}, {land, 0, 0}})
      .rotate("bomb", {{0, 0}, {land, -140}})
      .attach("bomb", {{0, "bomb"}, {land, nullptr}})
      .scale("shadow", {{0, 0.3, 0.3}, {land, 1, 1}, {land + 0.4, 2.0, 2.0}})
      .alpha("shadow", {{0, 0.4}, {land, 1}, {land + 0.5, 0}})
      .attach("burst", {{0, nullptr}, {land, "burst"}, {land + 0.6, nullptr}})
      .scale("burst", {{land, 0.2, 0.2}, {land + 0.12, 1.2, 1.2}, {land + 0.6, 1.4, 1.4}})
      .alpha("burst", {{land, 1}, {land + 0.25, 1}, {land + 0.6, 0}})
      .attach("ring", {{0, nullptr}, {land, "ring"}, {land + 0.45, nullptr}})
      .scale("ring", {{land, 0.2, 0.2}, {land + 0.45, 1.6, 1.6}})
      .alpha("ring", {{land, 1}, {land + 0.45, 0}})
      .attach("smoke", {{0, nullptr}, {land + 0.1, "smoke"}, {1.3, nullptr}})
      .translate("smoke", {{land + 0.1, 0, 0}, {1.3, 0, 40}})
      .scale("smoke", {{land + 0.1, 0.5, 0.5}, {1.3, 1.5, 1.4}})
      .alpha("smoke", {{land + 0.1, 0.9}, {0.8, 0.7}, {1.3, 0}});
  b.finish();
}

Painter hammer() {
  return [](cairo_t* cr) {
    // The shaft ends at x = 36, inside the head, which spans 31 to 61, so no gap can show between
    // them.
    capsule(cr, 36, 0, -38, 0, 5.5);
    fillOutline(cr, hex(0x5a4232), kZombieInk, 1.4);
    for (double x : {-26.0, 24.0}) {
      box(cr, x, 0, 4, 6.5, 1);
      fillOutline(cr, hex(0x3a3a40), kZombieInk, 1.0);
    }
    // The head at the hand's +x end.
    box(cr, 46, 0, 30, 48, 5);
    fillOutline(cr, hex(0x6a6e76), kZombieInk, 1.8);
    box(cr, 46, 0, 32, 10, 2);
    fillOutline(cr, hex(0x8a6a4a), kZombieInk, 1.0);
    for (double y : {-17.0, 17.0}) {
      ellipse(cr, 46, y, 2, 2);
      fillFlat(cr, hex(0xc8ccd0));
    }
  };
}

Painter hornHelm(double r, const FaceStyle& f) {
  // The ordinary head is built once here and copied into the lambda, then painted first so that
  // the helmet covers its crown.
  Painter face = zombieHead(r, f);
  return [=](cairo_t* cr) {
    face(cr);
    // Clears whatever path the face left behind, which would otherwise be filled along with the
    // helmet.
    cairo_new_path(cr);
    cairo_move_to(cr, -r * 1.0, -r * 0.1);
    cairo_curve_to(cr, -r * 1.0, -r * 1.35, r * 1.0, -r * 1.35, r * 1.0, -r * 0.3);
    // Closing the path draws the brim as a straight line that slopes up towards the front, from
    // -0.1 r at the back to -0.3 r, leaving the face free.
    cairo_close_path(cr);
    fillOutline(cr, hex(0x5a5e66), kZombieInk);
    // Two horns placed as fractions of the head radius. With r = 13 the back one stands on the
    // helmet from -7.8 to -2.6 and its tip is 20.8 above the head's centre.
    for (double x : {-0.4, 0.5}) {
      polygon(cr,
              {{r * (x - 0.2), -r * 0.95}, {r * (x + 0.2), -r * 0.95}, {r * (x + 0.05), -r * 1.6}});
      fillOutline(cr, hex(0xd8d0b8), kZombieInk, 1.0);
    }
  };
}

/// Kind 14: an armoured juggernaut swinging a huge hammer.
void juggernaut(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "zombie_16", true);
  ZombieBody z = giantBody();
  z.pose = {.torso = -6, .head = 6, .armF = 35, .foreF = 55, .armB = 20, .foreB = 40};
  z.skin = hex(0x6e5a58);
  z.skinDark = hex(0x4a3c3a);
  z.shirt = hex(0x5a5e66);
  z.pants = hex(0x4a4c52);
  z.shoe = hex(0x2a2a2e);
  z.sleeve = 10;
  FaceStyle face;
  face.skin = z.skin;
  face.skinDark = z.skinDark;
  face.hair_ = false;
  // The 13 repeats the head radius from giantBody. This painter does not read that field, so both
  // must change together.
  z.head = hornHelm(13, face);
  z.torso = [len = z.plan.torso, top = z.torsoTop, bottom = z.torsoBottom](cairo_t* cr) {
    torsoPainter(len, top, bottom, hex(0x4a4c52), kZombieInk)(cr);
    for (int i = 0; i < 3; ++i) {
      // Three plates from chest to belly. With a torso of 42 their centres lie at -15, -2.4 and
      // 10.2 and each is about 10.9 high, which leaves a narrow strip of the dark torso between
      // them. They narrow downwards from about 50 to 41.
      const double y = -len / 2 + 6 + i * len * 0.3;
      box(cr, 0, y, top * (0.9 - 0.08 * i), len * 0.26, 3);
      fillOutline(cr, i == 1 ? hex(0x8a6a4a) : hex(0x6a6e76), kZombieInk, 1.4);
    }
  };
  zombieBody(b, z);
  b.part("hammer", "hand_f", {130, 56, hammer(), 22, 0, 0});
  b.drawBefore("hammer", "hand_f");
  // The shock wave hangs on the root, not on the hammer, so it stays on the ground 120 ahead while
  // the arm and body move.
  b.bone("quake", "root", 120, 2);
  b.hiddenPart("quake", "quake", {110, 50, [](cairo_t* cr) {
                                    ellipse(cr, 0, 8, 50, 12);
                                    stroke(cr, hex(0xe8d8a8), 3.5, 0.85);
                                    for (auto [x, y, r] : {std::array{-34.0, -4.0, 9.0},
                                                           {-12.0, -12.0, 11.0},
                                                           {14.0, -10.0, 10.0},
                                                           {34.0, -2.0, 8.0}}) {
                                      ellipse(cr, x, y, r, r * 0.8);
                                      fillOutline(cr, hex(0x7a6a52), hex(0x4a3e30), 1.2);
                                    }
                                  }});
  addShadow(b, 74);
  addDirt(b, 72);
  ZombieMoves m;
  m.kind = 14;
  m.gait = {.period = kZombieTiming[14].move,
            .legSwing = 15,
            .knee = 16,
            .armSwing = 4,
            .bob = 3,
            .torsoSway = 3,
            .headNod = 2};
  m.fall = {.fallEnd = 0.6, .fadeStart = 0.95, .fadeEnd = 1.4, .angle = 84, .lift = 12};
  walkAndDie(b, m);
  // Lift the hammer over the head, slam it down at 0.6 s; the ground shakes ahead.
  const double d = kZombieTiming[14].attack, slam = kZombieTiming[14].hit;
  // The arm holds its lowest angle from the slam to 0.9 s, and torso, hip and leg barely move in
  // that time, which gives the hammer its weight. The ground wave starts at the slam itself and is
  // gone 0.45 s later.
  b.anim("attack")
      .rotate("arm_f", {{0, 0}, {0.2, 70}, {0.45, 150}, {slam, -20}, {0.9, -20}, {d, 0}})
      .rotate("fore_f", {{0, 0}, {0.45, 20}, {slam, -35}, {0.9, -35}, {d, 0}})
      .rotate("arm_b", {{0, 0}, {0.45, 120}, {slam, -10}, {d, 0}})
      .rotate("torso", {{0, 0}, {0.45, 14}, {slam, -22}, {0.9, -18}, {d, 0}})
      .rotate("head", {{0, 0}, {0.45, 10}, {slam, -8}, {d, 0}})
      .translate("hip", {{0, 0, 0}, {0.45, -4, 2}, {slam, 6, -6}, {0.9, 5, -5}, {d, 0, 0}})
      .rotate("leg_f", {{0, 0}, {slam, 20}, {0.9, 18}, {d, 0}})
      .rotate("shin_f", {{0, 0}, {slam, -24}, {0.9, -20}, {d, 0}})
      .attach("quake", {{0, nullptr}, {slam, "quake"}, {slam + 0.45, nullptr}})
      .scale("quake", {{slam, 0.4, 0.4}, {slam + 0.45, 1.5, 1.3}})
      .alpha("quake", {{slam, 1}, {slam + 0.45, 0}});
  sinkAndRise(b, m);
  b.finish();
}

}  // namespace

void addGiants(AtlasDef& atlas) {
  bombThrower(atlas);
  juggernaut(atlas);
  thrownBomb(atlas);
}

}  // namespace skelgen
