/// @file commander.cpp The Commander of the leader skill: an officer a head taller than the
/// soldiers, in a gold-trimmed coat, holding up the army's war banner. "appear": he lands in a
/// burst of light and raises the banner (within the 2 s after which the battle switches him to
/// "idle"); "idle": the banner waves and he breathes.
#include <cmath>

#include "cast/cast.h"
#include "core/builder.h"
#include "core/paint.h"
#include "rig/soldier_kit.h"

namespace skelgen {

namespace {

constexpr Rgb kCoat = hex(0x2f4f8f), kBraid = hex(0xe0b848);

Painter warBanner() {
  return [](cairo_t* cr) {
    // The pole runs along the bone (+y down in the picture is the bone's -y); cloth at the top.
    box(cr, 0, 0, 4, 150, 2);
    fillOutline(cr, hex(0x6a4a2a), kInk, 1.2);
    ellipse(cr, 0, -76, 4.5, 4.5);
    fillOutline(cr, kBraid, kInk, 1.2);
    blob(cr, {{2, -70}, {30, -74}, {58, -68}, {56, -40}, {58, -14}, {30, -20}, {2, -16}});
    fillOutline(cr, hex(0x3a6ad0), kInk, 1.8);
    star(cr, 30, -44, 13, 5.5, 5);
    fillOutline(cr, kBraid, kInk, 1.2);
  };
}

Painter sabre() {
  return [](cairo_t* cr) {
    box(cr, -2, 0, 9, 3.6, 1.5);
    fillOutline(cr, hex(0x3a2a1e), kInk, 1.0);
    ellipse(cr, 3.5, 0, 3, 5.5);
    fillOutline(cr, kBraid, kInk, 1.0);
    curve(cr, {{6, 0}, {22, -1.5}, {38, -4}});
    stroke(cr, kInk, 4.6);
    curve(cr, {{6, 0}, {22, -1.5}, {38, -4}});
    stroke(cr, hex(0xe4e8ee), 2.6);
  };
}

Painter commandDisc() {
  return [](cairo_t* cr) {
    glow(cr, 0, 4, 46, hex(0x8fd0ff), 0.55);
    ellipse(cr, 0, 2, 40, 9);
    fillOutline(cr, hex(0x2c4a86), kInk, 1.6);
    ellipse(cr, 0, -1, 34, 6);
    fillOutline(cr, kBraid, kInk, 1.2);
    ellipse(cr, 0, -1, 26, 4);
    fillFlat(cr, hex(0xfff4c8), 0.8);
  };
}

Painter landingFlash() {
  return [](cairo_t* cr) {
    glow(cr, 0, 0, 70, hex(0xfff0b0), 0.9);
    ellipse(cr, 0, 40, 60, 12);
    fillFlat(cr, hex(0xffffff), 0.5);
  };
}

}  // namespace

void addCommander(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "commander");
  SoldierLook l;
  l.uniform = kCoat;
  l.trim = kBraid;
  l.gear = hex(0x24346a);
  l.gloves = hex(0xe8e4dc);
  l.boots = hex(0x1e1a1c);
  l.headgear = Headgear::Crested;
  l.plate = false;
  l.robe = true;
  l.headR = 12;
  l.headLift = 10;
  l.torsoTop = 28;
  l.torsoBottom = 24;
  l.scale = 1.2;
  l.size = 0.8;
  l.lift = 240;
  const BodyPlan plan{.thigh = 19,
                      .shin = 19,
                      .torso = 30,
                      .upperArm = 15,
                      .foreArm = 14,
                      .shoulderDrop = 5,
                      .hipSpread = 3,
                      .shoulderSpread = 3,
                      .legW = 11,
                      .armW = 9};
  soldierBody(b, plan, {.torso = -2, .armF = 100, .foreF = 30, .armB = 150, .foreB = 20}, l);
  b.bone("banner", "hand_b", 0, 0, -170);
  b.part("banner", "banner", {64, 156, warBanner(), 26, -18, 0});
  b.drawBefore("banner", "arm_b");
  b.part("sabre", "hand_f", {44, 14, sabre(), 15, 0});
  b.drawBefore("sabre", "hand_f");
  b.part("disc", "root", {96, 34, commandDisc(), 0, 0});
  b.bone("flash", "root", 0, 40);
  b.hiddenPart("flash", "flash", {150, 120, landingFlash()});

  // Lands from above with a squash, the banner swinging up into place.
  b.anim("appear")
      .translate("body", {{0, 0, 260}, {0.35, 0, 0}, {0.5, 0, -4}, {0.7, 0, 0}})
      .scale("body", {{0, 0.9, 1.12}, {0.35, 1.12, 0.86}, {0.55, 0.97, 1.04}, {0.75, 1, 1}})
      .rotate("arm_b", {{0, -45}, {0.35, -45}, {0.8, 8}, {1.0, 0}})
      .rotate("arm_f", {{0, -60}, {0.5, -60}, {0.9, 10}, {1.1, 0}})
      .rotate("banner", {{0, 0}, {0.9, 0}, {1.1, -8}, {1.3, 4}, {1.5, 0}})
      .attach("flash", {{0, nullptr}, {0.33, "flash"}, {0.9, nullptr}})
      .scale("flash", {{0.33, 0.4, 0.4}, {0.6, 1.3, 1.2}, {0.9, 1.6, 1.4}})
      .alpha("flash", {{0.33, 1}, {0.9, 0}})
      .endAt(1.6);
  const double T = 1.6;
  b.anim("idle")
      .wave("banner", Channel::Rotate, T, T, 4)
      .wave("torso", Channel::Rotate, T, T, 1.2, 0.25)
      .wave("hip", Channel::Translate, T, T / 2, 0.8, 0.25, 0, 1)
      .wave("arm_f", Channel::Rotate, T, T, 3, 0.5)
      .wave("head", Channel::Rotate, T, T, 2, 0.1);
  b.finish();
}

}  // namespace skelgen
