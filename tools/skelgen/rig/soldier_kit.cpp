/// @file soldier_kit.cpp Shared soldier pictures.
#include "rig/soldier_kit.h"

#include <cmath>

#include "core/paint.h"
#include "rig/motions.h"

namespace skelgen {

namespace {

// Draws soldiers from a SoldierLook and attaches the pictures to the shared two-legged rig. The
// head is a face with headgear painted over it, all in multiples of the head radius r, and the
// body is a tunic with optional robe and plate. soldierBody makes the bones before the parts, then
// adds the shadow, and soldierDie adds the death animation. Line widths follow the look's scale.
void face(cairo_t* cr, double r, const SoldierLook& l) {
  ellipse(cr, r * 0.05, r * 0.05, r * 0.92, r * 0.95);
  fillOutline(cr, l.skin, kInk, 1.6 * l.scale);
  // The ear lies left of centre because the head faces right.
  ellipse(cr, -r * 0.3, r * 0.1, r * 0.18, r * 0.24);
  fillOutline(cr, shade(l.skin, 0.85), kInk, 1.0 * l.scale);
  // Eye, brow, nose and a set mouth, facing right.
  ellipse(cr, r * 0.5, -r * 0.05, r * 0.13, r * 0.16);
  fillFlat(cr, hex(0x1e1a1a));
  ellipse(cr, r * 0.54, -r * 0.1, r * 0.05, r * 0.05);
  fillFlat(cr, hex(0xffffff));
  cairo_move_to(cr, r * 0.32, -r * 0.33);
  cairo_line_to(cr, r * 0.7, -r * 0.28);
  stroke(cr, hex(0x3a2a20), 1.4 * l.scale);
  // The nose reaches 1.04 r, just past the face's edge at 0.97 r, so it shows in the profile.
  blob(cr, {{r * 0.82, -r * 0.02}, {r * 1.04, r * 0.22}, {r * 0.84, r * 0.3}});
  fillOutline(cr, l.skin, kInk, 1.0 * l.scale);
  cairo_move_to(cr, r * 0.5, r * 0.55);
  cairo_line_to(cr, r * 0.78, r * 0.52);
  stroke(cr, hex(0x6a3a30), 1.2 * l.scale);
}

// Painted after the face, so what a shape covers is hidden and what it leaves open stays visible.
// Coordinates are relative to the head's centre with y down, so negative y is towards the crown.
void headgear(cairo_t* cr, double r, const SoldierLook& l) {
  const double lw = 1.6 * l.scale;
  switch (l.headgear) {
    case Headgear::Helmet:
      cairo_move_to(cr, -r * 1.05, -r * 0.05);
      cairo_curve_to(cr, -r * 1.05, -r * 1.4, r * 1.0, -r * 1.4, r * 1.05, -r * 0.25);
      cairo_line_to(cr, r * 1.15, -r * 0.2);
      cairo_close_path(cr);
      fillOutline(cr, l.gear, kInk, lw);
      // The rim is wider than the shell and covers its lower edge.
      box(cr, r * 0.05, -r * 0.22, r * 2.3, r * 0.22, r * 0.1);
      fillOutline(cr, shade(l.gear, 0.8), kInk, 1.0 * l.scale);
      curve(cr, {{-r * 0.5, -r * 0.9}, {0, -r * 1.05}, {r * 0.5, -r * 0.9}});
      stroke(cr, shade(l.gear, 1.4), 1.4 * l.scale, 0.6);
      break;
    case Headgear::Bandana:
      // Five tufts from -0.7 r to 0.7 r in steps of 0.35 r. The hair and the band drawn next cover
      // their bases.
      for (int i = 0; i < 5; ++i) {
        const double x = -r * 0.7 + i * r * 0.35;
        polygon(cr,
                {{x - r * 0.2, -r * 0.55}, {x + r * 0.2, -r * 0.55}, {x - r * 0.05, -r * 1.25}});
        fillOutline(cr, l.hair, kInk, 1.0 * l.scale);
      }
      ellipse(cr, 0, -r * 0.6, r * 0.95, r * 0.42);
      fillFlat(cr, l.hair);
      box(cr, 0, -r * 0.42, r * 1.95, r * 0.32, r * 0.1);
      fillOutline(cr, l.gear, kInk, 1.2 * l.scale);
      // The two knot ends trail to the left, behind the head.
      polygon(cr, {{-r * 0.9, -r * 0.5}, {-r * 1.6, -r * 0.75}, {-r * 1.45, -r * 0.25}});
      fillOutline(cr, l.gear, kInk, 1.0 * l.scale);
      polygon(cr, {{-r * 0.9, -r * 0.35}, {-r * 1.5, -r * 0.05}, {-r * 1.2, r * 0.15}});
      fillOutline(cr, shade(l.gear, 0.85), kInk, 1.0 * l.scale);
      break;
    // Both helms share the shell, slit and holes, and differ only in the ornament on top, chosen
    // further down.
    case Headgear::GreatHelm:
    case Headgear::Crested:
      blob(cr, {{-r * 1.0, r * 0.7},
                {-r * 1.05, -r * 0.6},
                {0, -r * 1.15},
                {r * 1.0, -r * 0.6},
                {r * 1.08, r * 0.6},
                {r * 0.6, r * 0.95},
                {-r * 0.6, r * 0.95}});
      fillOutline(cr, l.gear, kInk, lw);
      // The shell has covered the painted eye, so this slit stands in for it.
      box(cr, r * 0.55, -r * 0.1, r * 0.9, r * 0.18, r * 0.05);
      fillFlat(cr, hex(0x1e1a22));
      for (double y : {r * 0.25, r * 0.45})
        for (double x : {r * 0.45, r * 0.7}) {
          ellipse(cr, x, y, r * 0.05, r * 0.05);
          fillFlat(cr, hex(0x1e1a22));
        }
      cairo_move_to(cr, -r * 0.2, -r * 1.05);
      cairo_line_to(cr, -r * 0.2, r * 0.9);
      stroke(cr, shade(l.gear, 0.75), 1.2 * l.scale);
      if (l.headgear == Headgear::Crested) {
        blob(cr, {{-r * 0.5, -r * 0.9},
                  {-r * 0.3, -r * 1.6},
                  {r * 0.4, -r * 1.75},
                  {r * 0.25, -r * 1.05}});
        fillOutline(cr, l.trim, kInk, 1.2 * l.scale);
      } else {
        box(cr, -r * 0.2, -r * 1.15, r * 0.3, r * 0.5, r * 0.1);
        fillOutline(cr, l.trim, kInk, 1.0 * l.scale);
      }
      break;
    case Headgear::GoggleCap:
      cairo_move_to(cr, -r * 1.0, -r * 0.1);
      cairo_curve_to(cr, -r * 1.0, -r * 1.3, r * 0.95, -r * 1.3, r * 1.0, -r * 0.3);
      cairo_close_path(cr);
      fillOutline(cr, l.gear, kInk, lw);
      box(cr, r * 0.1, -r * 0.5, r * 1.9, r * 0.22, r * 0.1);
      fillFlat(cr, hex(0x3a3028));
      // The lens sits above the eye, on the cap, and leaves the face free.
      ellipse(cr, r * 0.55, -r * 0.55, r * 0.3, r * 0.26);
      fillOutline(cr, hex(0x8ad0e8), kInk, 1.2 * l.scale);
      ellipse(cr, r * 0.48, -r * 0.62, r * 0.1, r * 0.08);
      fillFlat(cr, hex(0xffffff), 0.9);
      break;
    case Headgear::Hood:
      // The last four points run back along the face opening, which keeps the front of the face
      // uncovered. The trim stroke below follows nearly the same points.
      blob(cr, {{-r * 1.1, r * 0.9},
                {-r * 1.15, -r * 0.5},
                {-r * 0.2, -r * 1.25},
                {r * 0.8, -r * 0.9},
                {r * 1.05, -r * 0.3},
                {r * 0.55, -r * 0.6},
                {-r * 0.1, -r * 0.2},
                {-r * 0.35, r * 0.9}});
      fillOutline(cr, l.gear, kInk, lw);
      curve(cr, {{r * 1.0, -r * 0.32},
                 {r * 0.5, -r * 0.62},
                 {-r * 0.05, -r * 0.25},
                 {-r * 0.3, r * 0.85}});
      stroke(cr, l.trim, 2.0 * l.scale);
      break;
  }
}

// Uses the same shoulder and waist outline as torsoPainter, but a robe pushes the lower edge down.
// The look is captured by value, so the painter doesn't depend on the caller's object.
Painter tunic(double len, const SoldierLook& l) {
  return [=](cairo_t* cr) {
    const double top = l.torsoTop, bottom = l.torsoBottom;
    // A robe adds 55% of the torso length below the waist, 14.3 for a length of 26. soldierBody
    // enlarges the region by the same factor, so the two must change together.
    const double ext = l.robe ? len * 0.55 : 0;
    const double y0 = -len / 2 - 1, y1 = len / 2 + 2 + ext;
    blob(cr, {{-top / 2, y0},
              {0, y0 - 1.5},
              {top / 2, y0},
              {top / 2 + 0.5, y0 + len * 0.35},
              {bottom / 2 + ext * 0.25, y1},
              {-bottom / 2 - ext * 0.25, y1},
              {-top / 2 - 0.5, y0 + len * 0.35}});
    fillOutline(cr, l.uniform, kInk, 1.6 * l.scale);
    if (l.robe) {
      cairo_move_to(cr, top * 0.2, y0 + 1);
      cairo_line_to(cr, bottom * 0.3, y1 - 1);
      stroke(cr, l.trim, 2.4 * l.scale);
      box(cr, 0, y1 - 2, bottom + ext * 0.5, 3, 1);
      fillFlat(cr, l.trim);
    }
    if (l.plate) {
      blob(cr, {{-top * 0.42, y0 + 2},
                {top * 0.45, y0 + 2},
                {top * 0.48, y0 + len * 0.55},
                {0, y0 + len * 0.68},
                {-top * 0.45, y0 + len * 0.55}});
      fillOutline(cr, l.trim, kInk, 1.4 * l.scale);
      curve(cr,
            {{-top * 0.25, y0 + len * 0.15}, {0, y0 + len * 0.1}, {top * 0.25, y0 + len * 0.15}});
      stroke(cr, shade(l.trim, 1.4), 1.4 * l.scale, 0.7);
    }
    // Belt with a buckle.
    const double by = y0 + len * 0.8;
    // Placed by the torso length without the robe's extension, so the belt stays at the waist of a
    // robed figure.
    box(cr, 0, by, bottom + 1, len * 0.12, 1);
    fillOutline(cr, hex(0x4a3424), kInk, 1.0 * l.scale);
    box(cr, bottom * 0.25, by, len * 0.14, len * 0.14, 1);
    fillOutline(cr, hex(0xe0c050), kInk, 0.8 * l.scale);
  };
}

}  // namespace

// The order matters: the headgear has to cover the top of the face.
Painter soldierHead(double r, const SoldierLook& l) {
  return [=](cairo_t* cr) {
    face(cr, r, l);
    headgear(cr, r, l);
  };
}

// Parts are added from back to front: far arm, far leg, near leg, torso, head, near arm. Changing
// the order changes what overlaps what.
void soldierBody(SkeletonBuilder& b, const BodyPlan& p, const Posture& q, const SoldierLook& l) {
  humanoidBones(b, p, q);
  // Runs after humanoidBones, since the root must exist. Lift and size set on the root carry over
  // to all other bones, so the plan's own lengths stay unscaled.
  for (BoneDef& bone : b.def().bones) {
    if (bone.name != "root") continue;
    bone.y = l.lift;
    bone.scaleX = bone.scaleY = l.size;
  }
  // Far-side limbs get this shade factor and near-side ones 1, which separates the two sides
  // visually.
  const double back = 0.8;
  auto arm = [&](double f) { return limbPainter(p.upperArm, p.armW, shade(l.uniform, f), kInk); };
  auto fore = [&](double f) {
    return limbPainter(p.foreArm, p.armW * 0.92, shade(l.uniform, f), kInk, shade(l.trim, f), true);
  };
  auto hand = [&](double f) { return handPainter(p.armW * 0.55, shade(l.gloves, f), kInk); };
  auto thigh = [&](double f) {
    return limbPainter(p.thigh, p.legW, shade(shade(l.uniform, 0.75), f), kInk);
  };
  auto shin = [&](double f) {
    // The foot length 6 * l.scale has to match the one in both shinPart calls below, or the boot
    // would shift off its bone.
    return shinPainter(p.shin, p.legW, shade(shade(l.uniform, 0.75), f), shade(l.boots, f), kInk,
                       6 * l.scale);
  };
  const double r = l.headR;
  b.part("arm_b", "arm_b", limbPart(p.upperArm, p.armW, arm(back)));
  b.part("fore_b", "fore_b", limbPart(p.foreArm, p.armW, fore(back)));
  // The region is a little over twice the arm width, which leaves a margin round a mitt of radius
  // 0.55 * armW.
  b.part("hand_b", "hand_b", {p.armW * 2 + 4, p.armW * 2 + 4, hand(back), 0, -1});
  b.part("leg_b", "leg_b", limbPart(p.thigh, p.legW, thigh(back)));
  b.part("shin_b", "shin_b", shinPart(p.shin, p.legW, shin(back), 6 * l.scale));
  b.part("leg_f", "leg_f", limbPart(p.thigh, p.legW, thigh(1)));
  b.part("shin_f", "shin_f", shinPart(p.shin, p.legW, shin(1), 6 * l.scale));
  const double ext = l.robe ? p.torso * 0.55 : 0;
  Part torso = torsoPart(p.torso, l.torsoTop, l.torsoBottom, tunic(p.torso, l));
  // The region is centred on the torso while the robe grows only downwards, so the extension
  // counts twice. A torso of 26 goes from 42 to 70.6 high.
  torso.h += 2 * ext;
  b.part("torso", "torso", torso);
  // Half the region is 1.7 r by 1.9 r, enough for the bandana's ends at 1.6 r and the crest at
  // 1.75 r. Taller headgear would need a larger region.
  b.part("head", "head", {r * 3.4, r * 3.8, soldierHead(r, l), 0, l.headLift});
  b.part("arm_f", "arm_f", limbPart(p.upperArm, p.armW, arm(1)));
  b.part("fore_f", "fore_f", limbPart(p.foreArm, p.armW, fore(1)));
  b.part("hand_f", "hand_f", {p.armW * 2 + 4, p.armW * 2 + 4, hand(1), 0, -1});
  // The shadow is wider than the shoulders: a torsoTop of 20 gives 40.8. It hangs on the root, so
  // lift and size affect it too.
  addShadow(b, (l.torsoTop + 14) * 1.2);
}

void soldierDie(SkeletonBuilder& b, double lift) {
  auto die = b.anim("die");
  // The body is down at 0.5 s, lies visible until 1.2 s and is gone at 1.8 s. Slide keeps its
  // default of 0, so the soldier falls on the spot.
  fallDown(die, {.fallEnd = 0.5, .fadeStart = 1.2, .fadeEnd = 1.8, .angle = 84, .lift = lift});
}

}  // namespace skelgen
