/// @file wraith_body.cpp The wraith rig, pictures and animations.
#include "cast/wraith_body.h"

#include <cmath>

#include "core/paint.h"
#include "rig/humanoid.h"
#include "rig/zombie_kit.h"

namespace skelgen {

namespace {

struct Palette {
  Rgb robe, robeDark, inner, eye, claw;
};

// Only the lord flag picks the colours; size and opacity play no part.
Palette paletteFor(const WraithStyle& st) {
  if (st.lord) return {hex(0x6a5a8c), hex(0x3a2e58), hex(0x120c20), hex(0xb8f4ff), hex(0xe8e0d0)};
  return {hex(0x8f96b8), hex(0x4d5275), hex(0x1a1830), hex(0x9ff8ff), hex(0xe0dccc)};
}

// As in the other painters here, s scales line widths along with the shape, so a larger wraith
// keeps its proportions. The palette is copied into the lambda and need not outlive the call.
Painter robe(double s, const Palette& p) {
  return [=](cairo_t* cr) {
    blob(cr, {{-10 * s, -17 * s},
              {0, -19 * s},
              {11 * s, -16 * s},
              {15 * s, 0},
              {13 * s, 16 * s},
              {-14 * s, 17 * s},
              {-16 * s, 0}});
    fillOutline(cr, p.robe, kZombieInk, 1.6 * s);
    // Three folds, starting at x = -8, 0 and 8 times s.
    for (int i = 0; i < 3; ++i) {
      curve(cr,
            {{(-8 + i * 8) * s, -12 * s}, {(-9 + i * 8) * s, 2 * s}, {(-7 + i * 8) * s, 15 * s}});
      stroke(cr, p.robeDark, 1.2 * s, 0.8);
    }
  };
}

Painter tail(double s, const Palette& p) {
  return [=](cairo_t* cr) {
    polygon(cr, {{-14 * s, -14 * s},
                 {13 * s, -14 * s},
                 {10 * s, 2 * s},
                 {6 * s, 14 * s},
                 {2 * s, 4 * s},
                 {-3 * s, 16 * s},
                 {-6 * s, 5 * s},
                 {-12 * s, 12 * s},
                 {-11 * s, -2 * s}});
    fillOutline(cr, p.robeDark, kZombieInk, 1.4 * s);
  };
}

Painter hood(double s, const Palette& p, bool crown) {
  return [=](cairo_t* cr) {
    blob(cr, {{-12 * s, 8 * s},
              {-11 * s, -6 * s},
              {-2 * s, -14 * s},
              {9 * s, -10 * s},
              {13 * s, 2 * s},
              {10 * s, 10 * s}});
    fillOutline(cr, p.robe, kZombieInk, 1.6 * s);
    // The dark face opening and two burning eyes.
    blob(cr, {{1 * s, -6 * s}, {9 * s, -4 * s}, {11 * s, 4 * s}, {6 * s, 8 * s}, {0, 4 * s}});
    fillFlat(cr, p.inner);
    for (auto [x, y] : Pts{{5 * s, -1 * s}, {9.5 * s, -0.5 * s}}) {
      // The glow goes first, so the small white core stays sharp on top of it.
      glow(cr, x, y, 4 * s, p.eye, 0.8);
      ellipse(cr, x, y, 1.3 * s, 1.0 * s);
      fillFlat(cr, hex(0xffffff));
    }
    if (crown) {
      polygon(cr, {{-8 * s, -9 * s},
                   {-7 * s, -20 * s},
                   {-3 * s, -13 * s},
                   {0, -22 * s},
                   {3 * s, -13 * s},
                   {7 * s, -20 * s},
                   {8 * s, -9 * s}});
      fillOutline(cr, hex(0xc8a848), kZombieInk, 1.2 * s);
      ellipse(cr, 0, -12 * s, 1.6 * s, 1.6 * s);
      fillFlat(cr, hex(0x8fe8ff));
    }
  };
}

Painter sleeve(double s, const Palette& p) {
  return [=](cairo_t* cr) {
    polygon(cr, {{-4 * s, -11 * s},
                 {4 * s, -11 * s},
                 {7 * s, 9 * s},
                 {3 * s, 6 * s},
                 {0, 11 * s},
                 {-3 * s, 6 * s},
                 {-6 * s, 9 * s}});
    fillOutline(cr, p.robe, kZombieInk, 1.4 * s);
    // Three claws whose tips spread wider than their roots: the roots centre on -2.2, 0 and 2.2,
    // the tips on -1.5, 1.5 and 4.5, all times s, so they fan out and lean forwards.
    for (int i = -1; i <= 1; ++i) {
      polygon(cr, {{i * 2.2 * s - 0.8 * s, 9 * s},
                   {i * 2.2 * s + 0.8 * s, 9 * s},
                   {i * 3.0 * s + 1.5 * s, 17 * s}});
      fillOutline(cr, p.claw, kZombieInk, 0.8 * s);
    }
  };
}

Painter scythe(double s) {
  return [=](cairo_t* cr) {
    capsule(cr, 0, -34 * s, 0, 30 * s, 3 * s);
    fillOutline(cr, hex(0x4a3a30), kZombieInk, 1.2 * s);
    // The blade is one closed shape: the first curve runs along the outer edge to the point, the
    // second returns along the inner edge.
    cairo_move_to(cr, -1 * s, -32 * s);
    cairo_curve_to(cr, 14 * s, -38 * s, 30 * s, -30 * s, 36 * s, -18 * s);
    cairo_curve_to(cr, 26 * s, -26 * s, 14 * s, -28 * s, 1 * s, -25 * s);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xa0a8b8), kZombieInk, 1.4 * s);
  };
}

}  // namespace

// Builds one wraith from its style. Size scales the pictures and joint offsets, but st.hover is
// used as given, so a bigger wraith does not float higher by itself.
void buildWraith(AtlasDef& atlas, const WraithStyle& st) {
  const double s = st.size;
  const Palette p = paletteFor(st);
  SkeletonBuilder b(atlas, st.file, true);
  b.bone("root", "", 0, 0);
  b.bone("body", "root", 0, 0);
  // The hover height sits on the robe and not on the body, so the clips can move the body from
  // zero whatever the height. Tail, hood and arms hang from the robe and follow both.
  b.bone("robe", "body", 0, st.hover, -12);
  b.bone("tail", "robe", -3 * s, -14 * s, 8);
  b.bone("hood", "robe", 2 * s, 18 * s, 10);
  b.bone("arm_b", "robe", -3 * s, 13 * s, 60);
  b.bone("arm_f", "robe", 4 * s, 12 * s, 70);
  addShadow(b, 36 * s);
  // Parts are added from back to front: tail and back arm lie under the robe, the front arm over
  // everything.
  b.part("tail", "tail", {32 * s, 36 * s, tail(s, p), 0, -14 * s});
  b.part("arm_b", "arm_b", {18 * s, 34 * s, sleeve(s, p), 0, -9 * s});
  // Carried by the back arm's bone, so it swings with that arm and needs no keys of its own. Added
  // before the robe, it passes behind it.
  if (st.lord) b.part("scythe", "arm_b", {80 * s, 76 * s, scythe(s), 10 * s, -16 * s, -20});
  b.part("robe", "robe", {36 * s, 42 * s, robe(s, p), 0, 0});
  b.part("hood", "hood", {32 * s, (st.lord ? 40 : 30) * s, hood(s, p, st.lord), 0, 6 * s});
  b.part("arm_f", "arm_f", {18 * s, 34 * s, sleeve(s, p), 0, -9 * s});
  // Both styles take their timing from this one row, whatever their size.
  const int kind = 12;
  const double T = kZombieTiming[kind].move;
  const double ghost = st.ghostAlpha;
  auto move = b.anim("move");
  // Each wave fits a whole number of times into T, the tail twice, so the loop closes without a
  // jump. The differing phases keep the arms out of step, and the shadow pulses half a cycle off
  // the bob.
  move.wave("body", Channel::Translate, T, T, 5 * s, 0, 0, 1)
      .wave("tail", Channel::Rotate, T, T / 2, 10)
      .wave("arm_f", Channel::Rotate, T, T, 8, 0.2)
      .wave("arm_b", Channel::Rotate, T, T, 8, 0.45)
      .wave("hood", Channel::Rotate, T, T, 4, 0.1)
      .wave("shadow", Channel::Scale, T, T, 0.08, 0.5, 1, 0);
  // See-through while drifting: every slot held at the ghost opacity for the whole cycle.
  move.fadeAll(0, T, ghost, ghost, {"shadow"});
  // The attack holds full opacity from start to end, so the wraith turns solid to strike, unlike
  // the see-through drift.
  const double d = kZombieTiming[kind].attack;
  const Beats beat{d, 0.35, 0.6};
  b.anim("attack")
      .translate("body", beat.shift(-4 * s, 4 * s, 10 * s, -10 * s))
      .rotate("robe", beat.swing(10, -14))
      .rotate("arm_f", beat.swing(70, -40))
      .rotate("arm_b", beat.swing(60, -30))
      .rotate("tail", beat.atBlow(20))
      .scale("hood", {{0, 1, 1}, {d * 0.5, 1.08, 1.08}, {d, 1, 1}})
      .fadeAll(0, d, 1, 1);
  // Dying, it swells, rises and thins away.
  b.anim("die")
      .translate("body", {{0, 0, 0}, {1.4, 0, 30 * s}})
      .scale("robe", {{0, 1, 1}, {0.5, 1.15, 1.1}, {1.4, 1.4, 0.6}})
      .rotate("arm_f", {{0, 0}, {0.5, 60}})
      .rotate("arm_b", {{0, 0}, {0.5, 50}})
      .fadeAll(0, 1.4, 1, 0);
  // This clip and "appear" mirror each other and meet "move" at its ghost opacity and zero offset,
  // so neither change shows a jump. The 40 unit rise is the same for every size.
  b.anim("disappear").translate("body", {{0, 0, 0}, {0.4, 0, 40}}).fadeAll(0, 0.4, ghost, 0);
  b.anim("appear").translate("body", {{0, 0, 40}, {0.4, 0, 0}}).fadeAll(0, 0.4, 0, ghost);
  b.finish();
}

}  // namespace skelgen
