/// @file gate.cpp The base's gate at the left end of the field: a fortress wall across the
/// lanes with a great door the soldiers march out of; the turret stands on its parapet.
#include <cmath>

#include "cast/cast.h"
#include "core/paint.h"
#include "rig/structure_kit.h"

namespace skelgen {

namespace {

constexpr Rgb kWall = hex(0x9a948a), kMortar = hex(0x6a645c), kBlue = hex(0x3a78c8);

Painter wall() {
  return [](cairo_t* cr) {
    // 190 wide, from the ground below the lowest lane to the parapet the turret stands on.
    brickWall(cr, -95, -118, 190, 243, kWall, kMortar, 20, 10);
    // Seven merlons, 17 wide and 28.5 apart: the last runs from 76 to 93, just inside the wall's
    // right edge at 95. Their feet at -117 overlap the wall top at -118 by one unit, so no gap
    // shows. They gather in one path that is filled once after the loop.
    for (int i = 0; i < 7; ++i) {
      cairo_rectangle(cr, -95 + i * 28.5, -134, 17, 17);
    }
    fillOutline(cr, kWall, kBuildInk, 1.8);
    // Buttress shading on the right edge, towards the field.
    cairo_rectangle(cr, 70, -118, 25, 243);
    fillFlat(cr, hex(0x000000), 0.12);
  };
}

Painter door() {
  return [](cairo_t* cr) {
    cairo_move_to(cr, -40, 70);
    cairo_line_to(cr, -40, -30);
    // A cubic curve does not reach its control points: with ends at -30 and controls at -80 the
    // arch peaks at -67.5.
    cairo_curve_to(cr, -40, -80, 40, -80, 40, -30);
    cairo_line_to(cr, 40, 70);
    cairo_close_path(cr);
    fillOutline(cr, hex(0x6a4a30), kBuildInk, 2.2);
    for (double x : {-24.0, -8.0, 8.0, 24.0}) {
      // Plank lines start lower the farther they are from the middle, at about -55 for x = 8 and
      // -46 for x = 24, which keeps them under the arch.
      cairo_move_to(cr, x, -60 + std::abs(x) * 0.6);
      cairo_line_to(cr, x, 68);
      stroke(cr, hex(0x3a2818), 1.6);
    }
    for (double y : {-20.0, 30.0}) {
      box(cr, 0, y, 82, 7, 2);
      fillOutline(cr, hex(0x4a4e58), kBuildInk, 1.2);
    }
    // The stone frame is an open path, so its stroke leaves the threshold free.
    cairo_move_to(cr, -48, 72);
    cairo_line_to(cr, -48, -30);
    cairo_curve_to(cr, -48, -90, 48, -90, 48, -30);
    cairo_line_to(cr, 48, 72);
    stroke(cr, hex(0x6a645c), 6);
  };
}

Painter banner() {
  return [](cairo_t* cr) {
    polygon(cr, {{-12, -30}, {12, -30}, {12, 26}, {0, 18}, {-12, 26}});
    fillOutline(cr, kBlue, kBuildInk, 1.6);
    star(cr, 0, -6, 8, 3.5, 5);
    fillFlat(cr, hex(0xf0e6c0));
    box(cr, 0, -31, 30, 4, 1.5);
    fillOutline(cr, hex(0x6a6e76), kBuildInk, 1.0);
  };
}

Painter torch() {
  return [](cairo_t* cr) {
    box(cr, 0, 8, 4, 14, 1);
    fillOutline(cr, hex(0x4a3424), kBuildInk, 1.0);
    glow(cr, 0, -6, 14, hex(0xffc860), 0.8);
    blob(cr, {{-4, 0}, {-3, -8}, {0, -14}, {3, -8}, {4, 0}});
    fillFlat(cr, hex(0xffa030));
    blob(cr, {{-2, 0}, {0, -8}, {2, 0}});
    fillFlat(cr, hex(0xfff0a0));
  };
}

}  // namespace

void addGate(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "gate");
  b.bone("root", "", 0, 0);
  b.bone("wall", "root", -10, -45);
  b.bone("door", "wall", 25, -20);
  b.bone("banner_l", "wall", -50, 85);
  b.bone("banner_r", "wall", 30, 85);
  b.bone("torch_l", "wall", -50, 10);
  b.bone("torch_r", "wall", 88, 10);
  b.part("wall", "wall", {200, 284, wall(), 0, 0});
  b.part("door", "door", {104, 156, door(), 0, 0});
  // The offset of -20 puts most of the cloth below its bone, so the idle wave swings it from near
  // the top.
  b.part("banner_l", "banner_l", {30, 64, banner(), 0, -20});
  b.part("banner_r", "banner_r", {30, 64, banner(), 0, -20});
  b.part("torch_l", "torch_l", {30, 34, torch(), 0, 6});
  b.part("torch_r", "torch_r", {30, 34, torch(), 0, 6});
  addRuin(b, 190, kWall);
  // The wall's bone is at -45 and its masonry reaches 125 below that, so its foot is at -170,
  // where the rubble has to lie. This must follow addRuin, and it needs changing if the wall is
  // moved or resized.
  for (BoneDef& bone : b.def().bones)
    if (bone.name == "ruin") bone.y = -170;
  const double T = 1.2;
  // The torch periods T/3 and T/4 fit a whole number of times into T, so the idle loop closes, and
  // as they differ the two flames do not flicker together.
  b.anim("idle")
      .wave("banner_l", Channel::Rotate, T, T, 3)
      .wave("banner_r", Channel::Rotate, T, T, 3, 0.3)
      .wave("torch_l", Channel::Scale, T, T / 3, 0.12, 0, 1, 1)
      .wave("torch_r", Channel::Scale, T, T / 4, 0.12, 0.4, 1, 1);
  // The list names the bones made above apart from root. A new moving piece of the gate has to be
  // added here too, or it is left out of the collapse.
  collapse(b, {"banner_l", "banner_r", "torch_l", "torch_r", "door", "wall"}, 60);
  b.finish();
}

}  // namespace skelgen
