/// @file skull.cpp The zombies' gate at the right end of the field: a giant stone skull whose
/// open jaws are the way out of the underworld. It stands in front of the zombies, so the mouth
/// is left open (wisps of mist at its edges only) and the horde is seen walking out of it.
#include <cmath>

#include "cast/cast.h"
#include "core/paint.h"
#include "rig/structure_kit.h"

namespace skelgen {

namespace {

constexpr Rgb kBone = hex(0xb8b0a0), kBoneDark = hex(0x7a7266), kVoid = hex(0x1c1424);
constexpr Rgb kGlow = hex(0xc890ff);

Painter cranium() {
  return [](cairo_t* cr) {
    // Dome and cheekbones, the upper teeth along the bottom edge (y down, centre at 0).
    blob(cr, {{-150, 60},
              {-160, -20},
              {-120, -100},
              {-40, -130},
              {50, -128},
              {130, -90},
              {160, -10},
              {150, 60},
              {110, 80},
              {-110, 80}});
    fillOutline(cr, kBone, kBuildInk, 2.6);
    for (auto [x0, y0, x1, y1] : {std::array{-60.0, -120.0, -30.0, -70.0},
                                  {40.0, -110.0, 60.0, -60.0},
                                  {120.0, -60.0, 100.0, -30.0}}) {
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, (x0 + x1) / 2 + 6, (y0 + y1) / 2);
      cairo_line_to(cr, x1, y1);
      stroke(cr, kBoneDark, 2);
    }
    for (double x : {-58.0, 52.0}) {
      blob(cr,
           {{x - 34, -20}, {x - 10, -46}, {x + 26, -40}, {x + 34, -6}, {x + 8, 18}, {x - 28, 12}});
      fillOutline(cr, kVoid, kBuildInk, 2.2);
    }
    polygon(cr, {{-4, 20}, {-16, 48}, {8, 48}});
    fillOutline(cr, kVoid, kBuildInk, 1.8);
    for (int i = 0; i < 9; ++i) {
      const double x = -104 + i * 26;
      box(cr, x, 88, 22, 26, 5);
      fillOutline(cr, hex(0xd8d0c0), kBuildInk, 1.8);
    }
  };
}

Painter eyes() {
  return [](cairo_t* cr) {
    for (double x : {-58.0, 52.0}) {
      glow(cr, x, -10, 34, kGlow, 0.85);
      ellipse(cr, x, -10, 8, 9);
      fillFlat(cr, hex(0xf4e8ff));
    }
  };
}

Painter jaw() {
  return [](cairo_t* cr) {
    // A U of bone around the open mouth: side posts and the chin, teeth pointing up.
    cairo_move_to(cr, -150, -120);
    cairo_line_to(cr, -118, -120);
    cairo_line_to(cr, -112, 70);
    cairo_line_to(cr, 112, 70);
    cairo_line_to(cr, 118, -120);
    cairo_line_to(cr, 150, -120);
    cairo_line_to(cr, 146, 80);
    cairo_curve_to(cr, 120, 108, -120, 108, -146, 80);
    cairo_close_path(cr);
    fillOutline(cr, kBone, kBuildInk, 2.6);
    for (int i = 0; i < 8; ++i) {
      const double x = -92 + i * 26.3;
      box(cr, x, 60, 21, 24, 5);
      fillOutline(cr, hex(0xd8d0c0), kBuildInk, 1.8);
    }
    for (double y : {-80.0, -20.0, 30.0}) {
      cairo_move_to(cr, -146, y);
      cairo_line_to(cr, -124, y + 6);
      cairo_move_to(cr, 146, y);
      cairo_line_to(cr, 124, y + 6);
      stroke(cr, kBoneDark, 2);
    }
  };
}

Painter mist() {
  // Wisps curling round the inside of the jaw posts and under the upper teeth only: the mouth's
  // middle stays clear, so units inside it keep their own colours.
  return [](cairo_t* cr) {
    for (double side : {-1.0, 1.0}) {
      for (int i = 0; i < 4; ++i) {
        glow(cr, side * (100 - i * 4), -70 + i * 45, 22, hex(0x6a3a9a), 0.45);
      }
    }
    for (int i = 0; i < 5; ++i) glow(cr, -80 + i * 40, -88, 18, hex(0x6a3a9a), 0.35);
  };
}

}  // namespace

void addSkull(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "skull");
  b.bone("root", "", 0, 0);
  b.bone("skull", "root", 10, 0);
  b.bone("head", "skull", 0, 130);
  b.bone("jaw", "skull", 0, -30);
  b.part("mist", "jaw", {240, 200, mist(), 0, 20});
  b.part("jaw", "jaw", {310, 220, jaw(), 0, -10});
  b.part("head", "head", {330, 240, cranium(), 0, 0});
  b.part("eyes", "head", {240, 90, eyes(), 0, 10});
  addRuin(b, 300, kBone);
  for (BoneDef& bone : b.def().bones)
    if (bone.name == "ruin") bone.y = -140;
  const double T = 2.0;
  b.anim("idle")
      .alpha("eyes", {{0, 1}, {T * 0.5, 0.45}, {T, 1}})
      .wave("eyes", Channel::Scale, T, T, 0.06, 0, 1, 0)
      .rotate("jaw", {{0, 0},
                      {T * 0.4, 0},
                      {T * 0.5, -1.5},
                      {T * 0.6, 0},
                      {T * 0.7, -1.5},
                      {T * 0.8, 0},
                      {T, 0}})
      .wave("mist", Channel::Rotate, T, T, 6)
      .alpha("mist", {{0, 0.7}, {T * 0.5, 1}, {T, 0.7}});
  collapse(b, {"jaw", "head"}, 70);
  b.anim("die").alpha("eyes", {{0, 1}, {0.3, 0}}).alpha("mist", {{0, 1}, {0.3, 0}});
  b.finish();
}

}  // namespace skelgen
