/// @file humanoid.cpp The shared two-legged rig.
#include "rig/humanoid.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/paint.h"

namespace skelgen {

// Builds the two-legged skeleton and supplies the pictures that hang on it. Bones use y up, so
// limbs extend towards -y, while painters draw round a centre with y down. Each ...Part function
// sizes a region and places its centre relative to the bone, and the matching painter fills it.
// Bones are added parent first.
void humanoidBones(SkeletonBuilder& b, const BodyPlan& p, const Posture& q) {
  b.bone("root", "", 0, 0);
  b.bone("body", "root", 0, 0);
  b.bone("hip", "body", 0, p.hipY());
  b.bone("leg_b", "hip", -p.hipSpread, 0, q.legB);
  b.bone("shin_b", "leg_b", 0, -p.thigh, q.shinB);
  b.bone("leg_f", "hip", p.hipSpread, 0, q.legF);
  b.bone("shin_f", "leg_f", 0, -p.thigh, q.shinF);
  b.bone("torso", "hip", 0, 0, q.torso);
  b.bone("head", "torso", 0, p.torso, q.head);
  const double sy = p.torso - p.shoulderDrop;
  b.bone("arm_b", "torso", -p.shoulderSpread, sy, q.armB);
  b.bone("fore_b", "arm_b", 0, -p.upperArm, q.foreB);
  b.bone("hand_b", "fore_b", 0, -p.foreArm);
  b.bone("arm_f", "torso", p.shoulderSpread, sy, q.armF);
  b.bone("fore_f", "arm_f", 0, -p.upperArm, q.foreF);
  b.bone("hand_f", "fore_f", 0, -p.foreArm);
}

// Hangs the centre half a bone below the joint, with room for the ends and outline: len 13 and w 7
// give a region 11 x 24 centred at y = -6.5.
Part limbPart(double len, double w, Painter paint, double extra) {
  return {w + 4 + extra, len + w + 4 + extra, std::move(paint), 0, -len / 2};
}

// Captures by value, since the painter is called after this function has returned.
Painter limbPainter(double len, double w, Rgb fill, Rgb outline, Rgb band, bool banded) {
  return [=](cairo_t* cr) {
    capsule(cr, 0, -len / 2, 0, len / 2, w);
    fillOutline(cr, fill, outline);
    if (banded) {
      box(cr, 0, len * 0.15, w * 0.98, w * 0.45, 1);
      fillOutline(cr, band, outline, 1.0);
    }
  };
}

// The foot passed here must equal the one given to shinPart, whose foot/2 offset undoes this shift
// and puts the shin back on its bone.
Painter shinPainter(double len, double w, Rgb leg, Rgb boot, Rgb outline, double foot, bool bare) {
  // Drawn shifted left by foot/2 so the region can be centred between heel and toe.
  return [=](cairo_t* cr) {
    cairo_translate(cr, -foot / 2, 0);
    capsule(cr, 0, -len / 2, 0, len / 2 - 1, w);
    fillOutline(cr, leg, outline);
    const double top = len / 2 - (bare ? 2 : 5);
    blob(cr, {{-w / 2 - 0.5, top},
              {w / 2 + 0.5, top},
              {w / 2 + foot * 0.7, len / 2 + 1},
              {w / 2 + foot, len / 2 + w * 0.45},
              {-w / 2, len / 2 + w * 0.5}});
    fillOutline(cr, boot, outline);
  };
}

Part shinPart(double len, double w, Painter paint, double foot) {
  return {w + foot + 6, len + w + 6, std::move(paint), foot / 2, -len / 2};
}

Painter handPainter(double r, Rgb fill, Rgb outline, bool claws) {
  return [=](cairo_t* cr) {
    // Claws come first, so the palm drawn afterwards hides their roots.
    if (claws) {
      for (int i = -1; i <= 1; ++i) {
        polygon(cr, {{i * r * 0.55 - 1, r * 0.5},
                     {i * r * 0.55 + 1, r * 0.5},
                     {i * r * 0.7 + r * 0.3, r * 1.7}});
        fillOutline(cr, hex(0xe8e0c8), outline, 0.8);
      }
    }
    ellipse(cr, 0, 0, r, r * 1.05);
    fillOutline(cr, fill, outline);
  };
}

// extraTop is added at both ends, because the region stays centred on the torso: len 26 with the
// default 3 gives a height of 42.
Part torsoPart(double len, double top, double bottom, Painter paint, double extraTop) {
  const double w = std::max(top, bottom) + 6;
  return {w, len + 10 + 2 * extraTop, std::move(paint), 0, len / 2};
}

Painter torsoPainter(double len, double top, double bottom, Rgb fill, Rgb outline) {
  return [=](cairo_t* cr) {
    const double y0 = -len / 2 - 1, y1 = len / 2 + 2;
    blob(cr, {{-top / 2, y0},
              {0, y0 - 1.5},
              {top / 2, y0},
              {top / 2 + 0.5, y0 + len * 0.35},
              {bottom / 2, y1},
              {0, y1 + 0.5},
              {-bottom / 2, y1},
              {-top / 2 - 0.5, y0 + len * 0.35}});
    fillOutline(cr, fill, outline);
  };
}

void addShadow(SkeletonBuilder& b, double width, double y) {
  b.part("shadow", "root",
         {width + 4, width * 0.3 + 4,
          [=](cairo_t* cr) {
            cairo_save(cr);
            // Flattens the round glow into an ellipse that fits the region's height of 0.3 * width
            // + 4.
            cairo_scale(cr, 1, 0.28);
            glow(cr, 0, 0, width / 2, hex(0x000000), 0.45);
            cairo_restore(cr);
          },
          0, y});
  // A copy of the name, so it stays valid while drawBefore reorders the slots. If the shadow is
  // the only slot, it already lies at the back.
  const std::string first = b.def().slots.front().name;
  if (first != "shadow") b.drawBefore("shadow", first);
}

}  // namespace skelgen
