/// @file banners.cpp The battle's full-screen banners, drawn centred on the screen's middle.
/// "ui_start_game": "mission_start" (a ribbon sweeps in, holds, sweeps out) and "danger" (a
/// striped warning band with an exclamation sign that pulses, then fades), both over well
/// before the 6 s after which the battle removes them. "ui_end_game": "complete" (a star
/// medal bursts in above a gold ribbon) and "defeated" (a cracked shield splits and sags
/// above a grey ribbon); both stay on their last frame until the battle leaves.
#include <cmath>
#include <numbers>
#include <string>

#include "cast/cast.h"
#include "core/builder.h"
#include "core/paint.h"
#include "core/text.h"

namespace skelgen {

namespace {

constexpr Rgb kBannerInk = hex(0x14121a);
constexpr Rgb kSteel = hex(0x3f6fb0), kGold = hex(0xe8b840), kWarn = hex(0xf0c020);
constexpr Rgb kAlarm = hex(0xd03028), kAsh = hex(0x6e6a72);

/// A ribbon with folded tails and a caption, `w` x `h` units.
Painter ribbon(double w, double h, Rgb face, const std::string& caption, Rgb text) {
  return [=](cairo_t* cr) {
    const double hw = w / 2 - 4, hh = h / 2 - 4;
    for (double s : {-1.0, 1.0}) {
      polygon(cr, {{s * (hw - 70), -hh + 18},
                   {s * hw, -hh + 18},
                   {s * (hw - 26), 6},
                   {s * hw, hh},
                   {s * (hw - 70), hh}});
      fillOutline(cr, shade(face, 0.6), kBannerInk, 3);
    }
    box(cr, 0, -6, w - 110, h - 28, 6);
    fillOutline(cr, face, kBannerInk, 3.5);
    highlight(cr, {{-hw + 70, -hh + 8}, {hw - 70, -hh + 8}}, shade(face, 1.5), 3, 0.6);
    drawText(cr, caption, 0, -6,
             {.size = h * 0.42, .fill = text, .outline = kBannerInk, .outlineWidth = 5});
  };
}

Painter streak() {
  return [](cairo_t* cr) {
    glow(cr, 0, 0, 60, hex(0xffffff), 0.8);
    polygon(cr, {{-20, -60}, {10, -60}, {20, 60}, {-10, 60}});
    fillFlat(cr, hex(0xffffff), 0.5);
  };
}

/// Yellow and black diagonal stripes: a warning read by value, not by hue.
Painter hazardBand(double w, double h) {
  return [=](cairo_t* cr) {
    cairo_save(cr);
    box(cr, 0, 0, w, h, 0);
    cairo_clip(cr);
    box(cr, 0, 0, w, h, 0);
    fillFlat(cr, kWarn);
    for (double x = -w / 2 - h; x < w / 2 + h; x += 2 * h) {
      polygon(cr, {{x, h / 2}, {x + h, h / 2}, {x + 2 * h, -h / 2}, {x + h, -h / 2}});
      fillFlat(cr, kBannerInk);
    }
    cairo_restore(cr);
    box(cr, 0, 0, w, h, 0);
    stroke(cr, kBannerInk, 3);
  };
}

Painter dangerPlate() {
  return [](cairo_t* cr) {
    box(cr, 0, 0, 640, 110, 10);
    fillOutline(cr, hex(0x2a1416), kBannerInk, 4);
    box(cr, 0, 0, 624, 94, 8);
    stroke(cr, kAlarm, 4);
    drawText(cr, "DANGER", 40, 0,
             {.size = 62, .fill = hex(0xffffff), .outline = kAlarm, .outlineWidth = 6});
    // The warning sign on the left: a triangle holding an exclamation mark.
    polygon(cr, {{-240, -42}, {-196, 40}, {-284, 40}});
    fillOutline(cr, kWarn, kBannerInk, 4);
    box(cr, -240, -2, 9, 36, 4);
    fillFlat(cr, kBannerInk);
    ellipse(cr, -240, 27, 5.5, 5.5);
    fillFlat(cr, kBannerInk);
  };
}

Painter redGlow() {
  return [](cairo_t* cr) { glow(cr, 0, 0, 380, kAlarm, 0.55); };
}

Painter medal() {
  return [](cairo_t* cr) {
    for (int i = 0; i < 12; ++i) {
      const double a = i * std::numbers::pi / 6;
      polygon(cr, {{0, 0},
                   {118 * std::cos(a - 0.12), 118 * std::sin(a - 0.12)},
                   {118 * std::cos(a + 0.12), 118 * std::sin(a + 0.12)}});
      fillFlat(cr, hex(0xfff0b0), 0.45);
    }
    ellipse(cr, 0, 0, 70, 70);
    fillOutline(cr, kGold, kBannerInk, 4);
    ellipse(cr, 0, 0, 56, 56);
    stroke(cr, shade(kGold, 0.65), 3);
    star(cr, 0, 2, 46, 19, 5);
    fillOutline(cr, hex(0xfff4c8), kBannerInk, 3);
  };
}

/// One half of a cracked shield; `side` -1 is the left half.
Painter shieldHalf(double side) {
  return [=](cairo_t* cr) {
    // Outline of the whole shield, clipped to this half along a zigzag crack at x ~ 0.
    cairo_save(cr);
    polygon(cr, {{0, -80},
                 {8, -48},
                 {-10, -18},
                 {10, 12},
                 {-6, 44},
                 {0, 84},
                 {side * 120, 84},
                 {side * 120, -80}});
    cairo_clip(cr);
    blob(cr, {{-66, -68}, {0, -76}, {66, -68}, {70, 0}, {40, 52}, {0, 78}, {-40, 52}, {-70, 0}});
    fillOutline(cr, kAsh, kBannerInk, 4);
    blob(cr, {{-52, -56}, {0, -62}, {52, -56}, {55, 0}, {30, 42}, {0, 62}, {-30, 42}, {-55, 0}});
    fillOutline(cr, hex(0x4a4650), kBannerInk, 2);
    cairo_restore(cr);
    curve(cr, {{0, -80}, {8, -48}, {-10, -18}, {10, 12}, {-6, 44}, {0, 84}});
    stroke(cr, kBannerInk, 4);
  };
}

Painter sparks(Rgb c) {
  return [=](cairo_t* cr) {
    for (int i = 0; i < 8; ++i) {
      const double a = i * std::numbers::pi / 4 + 0.3;
      sparkle(cr, 150 * std::cos(a), 90 * std::sin(a), 14 + (i % 3) * 5, c);
    }
  };
}

void startBanner(SkeletonBuilder& b) {
  b.bone("root", "", 0, 0);
  b.bone("ribbon", "root", 0, 0);
  b.bone("streak", "ribbon", 0, 0);
  b.part("ribbon", "ribbon", {860, 150, ribbon(860, 150, kSteel, "MISSION START", hex(0xffffff))});
  b.hiddenPart("streak", "streak", {120, 140, streak()});
  // Sweep in from the left with a small overshoot, hold, then out to the right.
  b.anim("mission_start")
      .translate("ribbon", {{0, -1300, 0}, {0.35, 30, 0}, {0.5, 0, 0}, {2.3, 0, 0}, {2.7, 1400, 0}})
      .scale("ribbon",
             {{0, 1.1, 0.8}, {0.35, 0.95, 1.08}, {0.5, 1, 1}, {2.3, 1, 1}, {2.7, 1.1, 0.8}})
      .attach("streak", {{0, nullptr}, {0.55, "streak"}, {1.35, nullptr}})
      .translate("streak", {{0.55, -400, 0}, {1.35, 400, 0}})
      .alpha("ribbon", {{0, 1}, {2.5, 1}, {2.7, 0}});
}

void dangerBanner(SkeletonBuilder& b) {
  b.bone("warn", "root", 0, 0);
  b.bone("stripes_top", "warn", 0, 80);
  b.bone("stripes_bottom", "warn", 0, -80);
  b.hiddenPart("red_glow", "warn", {780, 780, redGlow()});
  b.hiddenPart("stripes_top", "stripes_top", {1280, 34, hazardBand(1280, 34)});
  b.hiddenPart("stripes_bottom", "stripes_bottom", {1280, 34, hazardBand(1280, 34)});
  b.hiddenPart("danger", "warn", {660, 130, dangerPlate()});
  auto a = b.anim("danger");
  a.attach("red_glow", {{0, "red_glow"}})
      .attach("stripes_top", {{0, "stripes_top"}})
      .attach("stripes_bottom", {{0, "stripes_bottom"}})
      .attach("danger", {{0, "danger"}})
      .attach("ribbon", {{0, nullptr}})
      .translate("stripes_top", {{0, -1300, 0}, {0.3, 0, 0}, {2.6, 90, 0}})
      .translate("stripes_bottom", {{0, 1300, 0}, {0.3, 0, 0}, {2.6, -90, 0}});
  // Three heart-beat pulses of the plate and the glow, then everything fades.
  std::vector<XY> pulse = {{0, 0.2, 0.2}, {0.25, 1.15, 1.15}, {0.4, 1, 1}};
  std::vector<std::pair<double, double>> glowA = {{0, 0}, {0.25, 1}};
  for (int i = 0; i < 3; ++i) {
    const double t = 0.4 + i * 0.7;
    pulse.push_back({t + 0.15, 1.12, 1.12});
    pulse.push_back({t + 0.4, 1, 1});
    glowA.emplace_back(t + 0.15, 1);
    glowA.emplace_back(t + 0.55, 0.25);
  }
  glowA.emplace_back(3.0, 0);
  a.scale("danger", pulse).alpha("red_glow", glowA);
  for (const char* s : {"danger", "stripes_top", "stripes_bottom"})
    a.alpha(s, {{0, 1}, {2.6, 1}, {3.0, 0}});
}

}  // namespace

void addStartBanners(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "ui_start_game");
  startBanner(b);
  dangerBanner(b);
  b.finish();
}

void addEndBanners(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "ui_end_game");
  b.bone("root", "", 0, 0);
  b.bone("badge", "root", 0, 60);
  b.bone("half_l", "badge", -6, 0);
  b.bone("half_r", "badge", 6, 0);
  b.bone("ribbon", "root", 0, -90);
  b.hiddenPart("sparks", "badge", {340, 220, sparks(hex(0xfff0a0))});
  b.hiddenPart("medal", "badge", {250, 250, medal()});
  b.hiddenPart("half_l", "half_l", {150, 170, shieldHalf(-1)});
  b.hiddenPart("half_r", "half_r", {150, 170, shieldHalf(1)});
  b.hiddenPart("win_ribbon", "ribbon",
               {860, 140, ribbon(860, 140, kGold, "MISSION COMPLETE", hex(0xffffff))});
  b.hiddenPart("lose_ribbon", "ribbon",
               {760, 140, ribbon(760, 140, kAsh, "DEFEATED", hex(0xd8d4dc))});
  b.anim("complete")
      .attach("medal", {{0, "medal"}})
      .attach("sparks", {{0, nullptr}, {0.3, "sparks"}})
      .attach("win_ribbon", {{0, "win_ribbon"}})
      .scale("badge", {{0, 0.1, 0.1}, {0.3, 1.25, 1.25}, {0.45, 0.92, 0.92}, {0.6, 1, 1}})
      .rotate("badge", {{0, -90}, {0.3, 8}, {0.45, -3}, {0.6, 0}})
      .scale("sparks", {{0.3, 0.6, 0.6}, {0.7, 1.15, 1.15}, {1.2, 1, 1}})
      .alpha("sparks", {{0.3, 1}, {0.9, 0.6}, {1.6, 1}})
      .translate("ribbon", {{0, 0, -300}, {0.3, 0, -300}, {0.55, 0, 10}, {0.7, 0, 0}})
      .alpha("win_ribbon", {{0, 0}, {0.3, 0}, {0.45, 1}})
      .endAt(1.6);
  b.anim("defeated")
      .attach("half_l", {{0, "half_l"}})
      .attach("half_r", {{0, "half_r"}})
      .attach("lose_ribbon", {{0, "lose_ribbon"}})
      .translate("badge", {{0, 0, 300}, {0.35, 0, -10}, {0.45, 0, 0}})
      .rotate("half_l", {{0, 0}, {0.6, 0}, {0.9, 14}, {1.1, 11}})
      .translate("half_l", {{0, 0, 0}, {0.6, 0, 0}, {0.9, -22, -14}, {1.1, -20, -12}})
      .rotate("half_r", {{0, 0}, {0.6, 0}, {0.9, -18}, {1.1, -15}})
      .translate("half_r", {{0, 0, 0}, {0.6, 0, 0}, {0.9, 24, -20}, {1.1, 22, -18}})
      .translate("ribbon", {{0, 0, 0}, {0.35, 0, 0}, {0.5, 0, -14}, {0.65, 0, 0}})
      .alpha("lose_ribbon", {{0, 0}, {0.3, 0}, {0.5, 1}})
      .endAt(1.4);
  b.finish();
}

}  // namespace skelgen
