/// @file turret.cpp The base's automatic gun: twin barrels on a turning head. "idle" scans,
/// "attack_air" and "attack_land" aim up or down the field and fire once every half second,
/// "die" wrecks it.
#include <cmath>

#include "cast/cast.h"
#include "core/paint.h"
#include "rig/structure_kit.h"

namespace skelgen {

namespace {

constexpr Rgb kGun = hex(0x4a5a72), kGunDark = hex(0x2e3848), kBrass = hex(0xd8b048);

// Painters use cairo's downward y, so the wide foot at y 26 is the bottom, while bone offsets in
// addTurret count upwards.
Painter pedestal() {
  return [](cairo_t* cr) {
    polygon(cr, {{-46, 26}, {-34, -18}, {34, -18}, {46, 26}});
    fillOutline(cr, hex(0x8a8478), kBuildInk, 2);
    for (double x : {-24.0, 0.0, 24.0}) {
      box(cr, x, 4, 14, 26, 2);
      fillOutline(cr, hex(0x9e988c), kBuildInk, 1.0);
    }
    box(cr, 0, -20, 76, 10, 3);
    fillOutline(cr, kGunDark, kBuildInk, 1.6);
  };
}

Painter head() {
  return [](cairo_t* cr) {
    cairo_move_to(cr, -30, 16);
    cairo_curve_to(cr, -32, -22, 24, -26, 30, 16);
    cairo_close_path(cr);
    fillOutline(cr, kGun, kBuildInk, 2);
    box(cr, 0, 12, 64, 8, 3);
    fillOutline(cr, kGunDark, kBuildInk, 1.4);
    box(cr, 6, -4, 16, 8, 3);
    fillOutline(cr, hex(0x9ad8f0), kBuildInk, 1.2);
    star(cr, -14, 2, 6, 2.6, 5);
    fillFlat(cr, kBrass);
  };
}

Painter barrels() {
  return [](cairo_t* cr) {
    for (double y : {-5.0, 5.0}) {
      box(cr, 22, y, 44, 6, 2);
      fillOutline(cr, hex(0x3a4252), kBuildInk, 1.4);
      box(cr, 45, y, 6, 8, 1.5);
      fillOutline(cr, kGunDark, kBuildInk, 1.0);
    }
    ellipse(cr, 0, 0, 10, 10);
    fillOutline(cr, kGunDark, kBuildInk, 1.6);
    ellipse(cr, 0, 0, 4, 4);
    fillFlat(cr, kBrass);
  };
}

Painter flash() {
  return [](cairo_t* cr) {
    glow(cr, 0, 0, 18, hex(0xfff0a0), 0.9);
    star(cr, 2, 0, 15, 5, 7, 0);
    fillFlat(cr, hex(0xffc040));
    ellipse(cr, 0, 0, 5, 4);
    fillFlat(cr, hex(0xffffff));
  };
}

// Both attack clips come from here. The barrel bone hangs from the head, which takes 15% of the
// aim as well, so the turns add up: aim 42 tilts the head by 6.3 and the gun by 48.3 in all.
void aimAndFire(SkeletonBuilder& b, const char* name, double aim) {
  // The shot comes late so that recoil and flash still fit before the loop restarts: full kick at
  // 0.45, flash gone at 0.49, barrel home at 0.5.
  const double d = 0.5, shot = 0.42;
  b.anim(name)
      .rotate("barrel", {{0, aim}, {d, aim}})
      .rotate("head", {{0, aim * 0.15}, {d, aim * 0.15}})
      .translate("barrel", {{0, 0, 0}, {shot, 0, 0}, {shot + 0.03, -6, 0}, {d, 0, 0}})
      .attach("flash", {{0, nullptr}, {shot, "flash"}, {shot + 0.07, nullptr}})
      .scale("flash", {{shot, 0.6, 0.6}, {shot + 0.03, 1.0, 1.0}, {shot + 0.07, 0.8, 0.8}})
      .alpha("lamp", {{0, 1}, {d, 1}});
}

}  // namespace

void addTurret(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "turret");
  b.bone("root", "", 0, 0);
  // Offsets are relative to the parent and add up: the base is 26 above the root, the head at 64
  // and the barrel pivot at (4, 70).
  b.bone("base", "root", 0, 26);
  b.bone("head", "base", 0, 38);
  b.bone("barrel", "head", 4, 6);
  b.part("base", "base", {100, 60, pedestal(), 0, 0});
  b.part("head", "head", {70, 50, head(), 0, 2});
  b.part("barrels", "barrel", {70, 26, barrels(), 20, 0});
  // Puts the barrels behind the head, which then covers their inner end.
  b.drawBefore("barrels", "head");
  // Starts without a picture; aimAndFire attaches it for 0.07 s around each shot.
  b.hiddenPart("flash", "barrel", {40, 34, flash(), 58, 0});
  b.part("lamp", "head",
         {14, 14,
          [](cairo_t* cr) {
            glow(cr, 0, 0, 6, hex(0x9afa70), 1);
            ellipse(cr, 0, 0, 2, 2);
            fillFlat(cr, hex(0xffffff));
          },
          -20, 12});
  addSmoke(b, "smoke", "head", 0, 16, 12);
  // The smoke slot keeps its picture attached, so zero alpha is what hides it until "die" raises
  // it.
  b.slotColor("smoke", alpha(0));
  addRuin(b, 100, hex(0x8a8478));
  const double T = 2.0;
  // The scan ends at the angle it began with, so the loop has no jump. The lamp dips briefly
  // between 0.9 and 1.1 s.
  b.anim("idle")
      .rotate("barrel", {{0, 0}, {T * 0.25, 8}, {T * 0.5, 0}, {T * 0.75, -6}, {T, 0}})
      .alpha("lamp", {{0, 1}, {T * 0.45, 1}, {T * 0.5, 0.2}, {T * 0.55, 1}, {T, 1}});
  aimAndFire(b, "attack_air", 42);
  aimAndFire(b, "attack_land", -10);
  collapse(b, {"head", "base"}, 20);
  auto die = b.anim("die");
  // The barrel drops past its resting angle to -35 and settles back at -30; the lamp is out by 0.1
  // s, before the smoke is at its thickest at 0.2 s.
  die.rotate("barrel", {{0, 0}, {0.4, -35}, {0.6, -30}})
      .alpha("lamp", {{0, 1}, {0.1, 0}})
      .alpha("smoke", {{0, 0}, {0.2, 1}, {1.2, 0.6}, {1.6, 0}})
      .translate("smoke", {{0, 0, 0}, {1.6, 0, 40}})
      .scale("smoke", {{0, 0.5, 0.5}, {1.6, 1.8, 1.8}});
  b.finish();
}

}  // namespace skelgen
