/// @file zombie_kit.cpp Shared zombie pictures and motions.
#include "rig/zombie_kit.h"

#include <cmath>

#include "core/paint.h"

namespace skelgen {

// Draws the default parts of a zombie, assembles them on a humanoid skeleton and adds the standard
// animations. The painter functions return closures that hold copies of their measurements and
// colours. zombieBody creates the bones first, then hangs on each a picture, either the caller's
// or the default. Ground units need addDirt before sinkAndRise, which animates the mound and clods
// by name, and a shadow is faded only if its slot already exists by then.
Painter zombieHead(double r, const FaceStyle& f) {
  return [=](cairo_t* cr) {
    // Skull and slack jaw, facing right.
    blob(cr, {{-r * 0.85, -r * 0.1},
              {-r * 0.6, -r * 0.8},
              {0, -r * 1.0},
              {r * 0.7, -r * 0.75},
              {r * 0.95, -r * 0.1},
              {r * 0.9, r * 0.45},
              {r * 0.55, r * (f.jawOpen ? 1.0 : 0.85)},
              {-r * 0.1, r * 0.85},
              {-r * 0.7, r * 0.5}});
    fillOutline(cr, f.skin, kZombieInk);
    // Ear and a sunken cheek.
    ellipse(cr, -r * 0.25, r * 0.05, r * 0.2, r * 0.27);
    fillOutline(cr, f.skinDark, kZombieInk, 1.0);
    curve(cr, {{r * 0.15, r * 0.2}, {r * 0.35, r * 0.45}, {r * 0.3, r * 0.7}});
    stroke(cr, f.skinDark, 1.0);
    // Eye socket and glowing eye.
    ellipse(cr, r * 0.52, -r * 0.18, r * 0.3 * f.eyeScale, r * 0.27 * f.eyeScale);
    fillFlat(cr, shade(f.skinDark, 0.55));
    // The glow lies between the dark socket and the eye, so it lights the socket without washing
    // out the eye. All three shapes scale with eyeScale about fixed centres, so a bigger eye does
    // not wander across the face.
    glow(cr, r * 0.56, -r * 0.18, r * 0.4 * f.eyeScale, f.eye, 0.55);
    ellipse(cr, r * 0.56, -r * 0.18, r * 0.14 * f.eyeScale, r * 0.16 * f.eyeScale);
    fillFlat(cr, f.eye);
    // Heavy brow.
    curve(cr, {{r * 0.22, -r * 0.5}, {r * 0.55, -r * 0.55}, {r * 0.88, -r * 0.38}});
    stroke(cr, kZombieInk, 1.4);
    // Mouth with a few teeth.
    const double my = r * 0.5;
    // The mouth deepens with the same jawOpen flag that lowers the chin in the skull outline; the
    // two have to change together or the mouth no longer suits the jaw.
    blob(cr, {{r * 0.35, my - r * 0.05},
              {r * 0.9, my - r * 0.12},
              {r * 0.85, my + r * (f.jawOpen ? 0.3 : 0.12)},
              {r * 0.45, my + r * (f.jawOpen ? 0.25 : 0.1)}});
    fillFlat(cr, hex(0x2a1418));
    for (int i = 0; i < 3; ++i) {
      // For r = 10 the teeth start at x = 4.5, 6 and 7.5, each 1 wide, inside a mouth that spans
      // 3.5 to 9.
      const double x = r * (0.45 + 0.15 * i);
      polygon(cr,
              {{x, my - r * 0.08}, {x + r * 0.1, my - r * 0.08}, {x + r * 0.05, my + r * 0.06}});
      fillFlat(cr, hex(0xe6dcc0));
    }
    if (f.stitches) {
      cairo_move_to(cr, -r * 0.5, -r * 0.55);
      cairo_line_to(cr, r * 0.1, -r * 0.8);
      stroke(cr, kZombieInk, 0.8);
      for (int i = 0; i < 4; ++i) {
        // The ticks climb 0.07 r for every 0.17 r along, nearly the seam's own slope of 0.25 to
        // 0.6, which keeps them centred on it. Moving the seam means moving these too.
        const double x = -r * 0.45 + i * r * 0.17, y = -r * 0.57 - i * r * 0.07;
        cairo_move_to(cr, x - r * 0.03, y - r * 0.1);
        cairo_line_to(cr, x + r * 0.03, y + r * 0.1);
        stroke(cr, kZombieInk, 0.7);
      }
    }
    if (f.hair_) {
      for (int i = 0; i < 5; ++i) {
        const double x = -r * 0.55 + i * r * 0.25;
        // The abs term bends the row of roots to the skull: for r = 10 the middle one is at y =
        // -8.5 and the outer ones at -7.3. Strands sweep toward negative x, the back of a head
        // that faces right.
        curve(cr, {{x, -r * 0.85 + std::abs(i - 2) * r * 0.06},
                   {x - r * 0.15, -r * 1.15},
                   {x - r * 0.3, -r * 1.05}});
        stroke(cr, f.hair, 1.3);
      }
    }
  };
}

Part headPart(double r, Painter paint, double lift) {
  // The box is larger than the skull because the hair reaches 1.15 r above the centre and an open
  // jaw 1.0 r below it, and the outlines need room as well.
  return {r * 2.6, r * 2.8, std::move(paint), 0, lift};
}

Painter raggedTorso(double len, double top, double bottom, Rgb shirt, Rgb skin, Rgb outline) {
  return [=](cairo_t* cr) {
    const double y0 = -len / 2 - 1, y1 = len / 2 + 2;
    // Bare belly under the shirt.
    box(cr, 0, y1 - len * 0.2, bottom * 0.95, len * 0.45, 4);
    fillOutline(cr, skin, outline);
    // Shirt with a jagged hem.
    Pts hem;
    hem.push_back({-top / 2, y0});
    hem.push_back({top / 2, y0});
    hem.push_back({bottom / 2 + 0.5, y1 - len * 0.12});
    const int teeth = 5;
    // Six points run from right to left, carrying on round the outline from the right side so that
    // it does not cross itself. Even points hang low and odd ones cut in: with len = 30, y1 is 17
    // and they alternate between 14 and 7.4.
    for (int i = 0; i <= teeth; ++i) {
      const double x = bottom / 2 - bottom * i / teeth;
      hem.push_back({x, y1 - len * (i % 2 ? 0.32 : 0.1)});
    }
    hem.push_back({-top / 2 - 0.5, y0 + len * 0.4});
    polygon(cr, hem);
    fillOutline(cr, shirt, outline);
    // A tear showing ribs.
    blob(cr, {{top * 0.05, y0 + len * 0.25},
              {top * 0.3, y0 + len * 0.3},
              {top * 0.25, y0 + len * 0.6},
              {top * 0.02, y0 + len * 0.55}});
    fillOutline(cr, skin, outline, 1.0);
    for (int i = 0; i < 3; ++i) {
      // The rib lines lie at 0.34, 0.42 and 0.50 of the length, inside the tear, which spans 0.25
      // to 0.6.
      const double y = y0 + len * (0.34 + 0.08 * i);
      cairo_move_to(cr, top * 0.08, y);
      cairo_line_to(cr, top * 0.24, y + 0.5);
      stroke(cr, shade(skin, 0.6), 0.8);
    }
  };
}

Painter sleeveArm(double len, double w, Rgb sleeve, Rgb skin, Rgb outline, double sleeveLen) {
  return [=](cairo_t* cr) {
    capsule(cr, 0, -len / 2, 0, len / 2, w * 0.85);
    fillOutline(cr, skin, outline);
    // A sleeve length of zero or less leaves a bare arm.
    if (sleeveLen <= 0) return;
    const double y1 = -len / 2 + sleeveLen;
    // The sleeve starts half a width above the limb's end and is wider than the skin beneath, so
    // it covers the rounded shoulder.
    polygon(cr, {{-w / 2 - 0.5, -len / 2 - w / 2},
                 {w / 2 + 0.5, -len / 2 - w / 2},
                 {w / 2 + 0.8, y1},
                 {w * 0.15, y1 - 2},
                 {-w * 0.2, y1 + 1.5},
                 {-w / 2 - 0.8, y1 - 1}});
    fillOutline(cr, sleeve, outline);
  };
}

Painter raggedShin(double len, double w, Rgb pants, Rgb skin, Rgb shoe, Rgb outline, double foot) {
  return [=](cairo_t* cr) {
    // The toe sticks out only to the right, so the leg moves left by half of it to centre the
    // whole in its picture. With w = 8 and foot = 6, the span from -4 to 10 becomes -7 to 7.
    cairo_translate(cr, -foot / 2, 0);
    capsule(cr, 0, -len / 2, 0, len / 2 - 1, w * 0.8);
    fillOutline(cr, skin, outline);
    const double y1 = -len / 2 + len * 0.55;
    polygon(cr, {{-w / 2 - 0.5, -len / 2 - w / 2},
                 {w / 2 + 0.5, -len / 2 - w / 2},
                 {w / 2 + 1, y1},
                 {w * 0.1, y1 - 2.5},
                 {-w * 0.25, y1 + 1},
                 {-w / 2 - 1, y1 - 1.5}});
    fillOutline(cr, pants, outline);
    blob(cr, {{-w / 2, len / 2 - 4},
              {w / 2, len / 2 - 4},
              {w / 2 + foot * 0.8, len / 2},
              {w / 2 + foot, len / 2 + w * 0.45},
              {-w / 2 - 0.5, len / 2 + w * 0.45}});
    fillOutline(cr, shoe, outline);
  };
}

void zombieBody(SkeletonBuilder& b, const ZombieBody& z) {
  const BodyPlan& p = z.plan;
  humanoidBones(b, p, z.pose);
  // Works on a copy whose skin colours are replaced by the body's, so face and limbs match; skin
  // colours set in z.face have no effect.
  FaceStyle face = z.face;
  face.skin = z.skin;
  face.skinDark = z.skinDark;
  const Painter head = z.head ? z.head : zombieHead(z.headR, face);
  const Painter torso =
      z.torso ? z.torso
              : raggedTorso(p.torso, z.torsoTop, z.torsoBottom, z.shirt, z.skin, kZombieInk);
  // These helpers choose the caller's painter if there is one. The shade factor f reaches only the
  // default pictures, so a custom painter gives the near and the far limb the same look.
  auto upper = [&](double f) {
    return z.armUpper ? z.armUpper
                      : sleeveArm(p.upperArm, p.armW, shade(z.shirt, f), shade(z.skin, f),
                                  kZombieInk, z.sleeve);
  };
  auto lower = [&](double f) {
    return z.armLower ? z.armLower
                      : limbPainter(p.foreArm, p.armW * 0.85, shade(z.skin, f), kZombieInk);
  };
  auto thigh = [&](double f) {
    return z.thigh ? z.thigh : limbPainter(p.thigh, p.legW, shade(z.pants, f), kZombieInk);
  };
  auto shin = [&](double f) {
    return z.shin ? z.shin
                  : raggedShin(p.shin, p.legW, shade(z.pants, f), shade(z.skin, f),
                               shade(z.shoe, f), kZombieInk, 6);
  };
  auto hand = [&](double f) {
    return z.hand ? z.hand : handPainter(p.armW * 0.55, shade(z.skin, f), kZombieInk, z.claws);
  };
  // The far limbs are darkened to 0.78 to set them apart from the near ones, which use 1.
  const double back = 0.78;
  // Picture sizes come from the plan even when the painter is the caller's, so a custom picture
  // has to fit the default measurements.
  b.part("arm_b", "arm_b", limbPart(p.upperArm, p.armW, upper(back)));
  b.part("fore_b", "fore_b", limbPart(p.foreArm, p.armW, lower(back)));
  b.part("hand_b", "hand_b", {p.armW * 2 + 4, p.armW * 2 + 6, hand(back), 0, -1});
  b.part("leg_b", "leg_b", limbPart(p.thigh, p.legW, thigh(back)));
  b.part("shin_b", "shin_b", shinPart(p.shin, p.legW, shin(back)));
  b.part("leg_f", "leg_f", limbPart(p.thigh, p.legW, thigh(1)));
  b.part("shin_f", "shin_f", shinPart(p.shin, p.legW, shin(1)));
  // Added after both legs and before the head and near arm, so the shirt covers the hips while the
  // near arm passes in front of the chest.
  b.part("torso", "torso", torsoPart(p.torso, z.torsoTop, z.torsoBottom, torso));
  b.part("head", "head", headPart(z.headR, head, z.headLift));
  b.part("arm_f", "arm_f", limbPart(p.upperArm, p.armW, upper(1)));
  b.part("fore_f", "fore_f", limbPart(p.foreArm, p.armW, lower(1)));
  b.part("hand_f", "hand_f", {p.armW * 2 + 4, p.armW * 2 + 6, hand(1), 0, -1});
}

void addDirt(SkeletonBuilder& b, double width) {
  // Bones and slots share their names here, since sinkAndRise uses one name both to move or scale
  // a bone and to attach or fade its slot.
  b.bone("dirt", "root", 0, 0);
  b.bone("clods", "root", 0, 4);
  const Rgb soil = hex(0x6b5238), dark = hex(0x3e2e20);
  b.hiddenPart("dirt", "dirt",
               {width + 8, width * 0.45 + 8,
                [=](cairo_t* cr) {
                  const double h = width * 0.45;
                  blob(cr, {{-width / 2, h / 2},
                            {-width * 0.3, -h * 0.1},
                            {-width * 0.05, -h / 2},
                            {width * 0.25, -h * 0.25},
                            {width / 2, h / 2}});
                  fillOutline(cr, soil, dark, 1.4);
                  for (int i = 0; i < 4; ++i) {
                    ellipse(cr, -width * 0.3 + i * width * 0.18, h * 0.15 - (i % 2) * h * 0.2, 1.6,
                            1.1);
                    fillFlat(cr, dark);
                  }
                },
                0, width * 0.1});
  b.hiddenPart("clods", "clods",
               {width + 10, width * 0.7,
                [=](cairo_t* cr) {
                  // Each row is x and y as fractions of the width, then a radius in units. A wider
                  // mound spreads the clods without enlarging them: at width 40 the first sits at
                  // (-16, 4) with radius 3.2.
                  const double pos[6][3] = {{-0.4, 0.1, 3.2},   {-0.2, -0.3, 2.4},
                                            {0.05, -0.05, 3.0}, {0.25, -0.35, 2.2},
                                            {0.4, 0.05, 2.8},   {-0.05, -0.4, 1.8}};
                  for (const auto& p : pos) {
                    ellipse(cr, p[0] * width, p[1] * width, p[2], p[2] * 0.8);
                    fillOutline(cr, soil, dark, 1.0);
                  }
                },
                0, width * 0.25});
}

void sinkAndRise(SkeletonBuilder& b, const ZombieMoves& m) {
  const bool shadow = b.def().findSlot("shadow") != nullptr;
  // Flyers return early and never touch the dirt slots, so they need no addDirt. They rise 40
  // units as they fade and reappear from that same height.
  if (m.flyer) {
    b.anim("disappear").translate("body", {{0, 0, 0}, {0.4, 0, 40}}).fadeAll(0, 0.4, 1, 0);
    b.anim("appear").translate("body", {{0, 0, 40}, {0.4, 0, 0}}).fadeAll(0, 0.4, 0, 1);
    return;
  }
  // Sinking: a crouch, then the body squashes down into the mound it throws up.
  auto sink = b.anim("disappear");
  // The body is flat by 0.3 s and holds that pose to 0.4 s while the mound settles. The clods are
  // detached at 0.38 s, just as their alpha reaches 0, so they do not pop out of view.
  sink.scale("body", {{0, 1, 1}, {0.08, 1.08, 0.9}, {0.3, 0.75, 0.04}, {0.4, 0.75, 0.04}})
      .translate("body", {{0, 0, 0}, {0.3, 0, -3}})
      .attach("dirt", {{0, "dirt"}})
      .scale("dirt", {{0, 0.3, 0.2}, {0.15, 1.05, 1.1}, {0.4, 0.9, 0.7}})
      .alpha("dirt", {{0, 1}, {0.3, 1}, {0.4, 0.6}})
      .attach("clods", {{0, nullptr}, {0.06, "clods"}, {0.38, nullptr}})
      .translate("clods", {{0.06, 0, 0}, {0.22, 0, 16}, {0.38, 0, 6}})
      .scale("clods", {{0.06, 0.5, 0.5}, {0.38, 1.3, 1.1}})
      .alpha("clods", {{0.06, 1}, {0.25, 1}, {0.38, 0}});
  if (shadow) sink.alpha("shadow", {{0, 1}, {0.3, 0}});
  // Surfacing: the mound bursts and the body springs up out of it.
  auto rise = b.anim("appear");
  // Starts from the pose in which "disappear" ends, scale 0.75 by 0.04 and 3 units down, so the
  // body does not jump between the two. It overshoots to 1.1 of its height before settling at 1.
  rise.scale("body", {{0, 0.75, 0.04}, {0.08, 0.8, 0.1}, {0.26, 1.06, 1.1}, {0.4, 1, 1}})
      .translate("body", {{0, 0, -3}, {0.26, 0, 1}, {0.4, 0, 0}})
      .attach("dirt", {{0, "dirt"}})
      .scale("dirt", {{0, 0.8, 0.6}, {0.12, 1.1, 1.1}, {0.4, 0.6, 0.3}})
      .alpha("dirt", {{0, 1}, {0.25, 1}, {0.4, 0}})
      .attach("clods", {{0, "clods"}, {0.36, nullptr}})
      .translate("clods", {{0, 0, 0}, {0.18, 0, 20}, {0.36, 0, 8}})
      .scale("clods", {{0, 0.6, 0.6}, {0.36, 1.4, 1.2}})
      .alpha("clods", {{0, 1}, {0.2, 1}, {0.36, 0}});
  if (shadow) rise.alpha("shadow", {{0, 0}, {0.3, 1}});
}

void walkAndDie(SkeletonBuilder& b, const ZombieMoves& m) {
  auto move = b.anim("move");
  walkCycle(move, m.gait);
  auto die = b.anim("die");
  fallDown(die, m.fall);
}

void clawAttack(SkeletonBuilder& b, double dur, double reach) {
  // The wind-up peaks at w and the strike lands at s. For dur = 1 that is 0.36 and 0.56 s, a blow
  // of 0.2 s followed by a slower recovery of 0.44 s.
  const double w = dur * 0.36, s = dur * 0.56;
  // Every track starts and ends at zero, so the loop repeats without a jump. reach scales only the
  // upper arms: at 1 the near arm sweeps from 60 to -35 degrees, while the lean, the lunge and the
  // forearms stay the same for any reach.
  b.anim("attack")
      .rotate("arm_f", {{0, 0}, {w, 60 * reach}, {s, -35 * reach}, {dur, 0}})
      .rotate("arm_b", {{0, 0}, {w, 50 * reach}, {s, -25 * reach}, {dur, 0}})
      .rotate("fore_f", {{0, 0}, {w, 30}, {s, -5}, {dur, 0}})
      .rotate("fore_b", {{0, 0}, {w, 25}, {s, 0}, {dur, 0}})
      .rotate("torso", {{0, 0}, {w, 10}, {s, -16}, {dur, 0}})
      .rotate("head", {{0, 0}, {w, 10}, {s, -8}, {dur, 0}})
      .translate("hip", {{0, 0, 0}, {w, -2, 1}, {s, 4, -2}, {dur, 0, 0}})
      .rotate("leg_f", {{0, 0}, {s, 12}, {dur, 0}})
      .rotate("leg_b", {{0, 0}, {s, -12}, {dur, 0}});
}

}  // namespace skelgen
