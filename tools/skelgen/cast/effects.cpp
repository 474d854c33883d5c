/// @file effects.cpp Short effects: the two heal effects placed at a unit's feet (sparkles rise
/// round the body in a loop as long as the effect stays: 1 s on a soldier, 1.5 s on a zombie),
/// the upgrade burst on a shop card (over within the 1 s it is shown) and the world map's
/// unlock of a level icon (a padlock springs open and shatters; it ends invisible, since the
/// map leaves it on its last frame).
#include <cmath>
#include <numbers>
#include <string>

#include "cast/cast.h"
#include "core/builder.h"
#include "core/paint.h"
#include "rig/humanoid.h"

namespace skelgen {

namespace {

// The halo colour also tints the ground ring and the light column in healEffect, so changing it
// recolours the effect as a whole, while the core colour fills just the sparkles.
struct Motes {
  Rgb core, halo;
  bool crosses;  // soldiers get medical crosses, zombies sickly bubbles
};

// The lambda captures a copy of the struct. That matters because the callers pass a temporary to
// healEffect, and the painter may be run after that temporary is gone.
Painter mote(const Motes& m) {
  return [=](cairo_t* cr) {
    glow(cr, 0, 0, 11, m.halo, 0.8);
    if (m.crosses) {
      box(cr, 0, 0, 11, 4, 1.5);
      fillOutline(cr, m.core, kInk, 0.9);
      box(cr, 0, 0, 4, 11, 1.5);
      fillOutline(cr, m.core, kInk, 0.9);
      // The upright bar's outline crosses the flat bar and cuts the cross into pieces. This
      // smaller patch without an outline lies inside the flat bar (9.5 by 2.4 within 11 by 4) and
      // paints over those lines, so the two bars read as one shape.
      box(cr, 0, 0, 9.5, 2.4, 1);
      fillFlat(cr, m.core);
    } else {
      ellipse(cr, 0, 0, 4.5, 4.5);
      fillOutline(cr, m.core, kZombieInk, 0.9);
      ellipse(cr, -1.4, -1.4, 1.4, 1.4);
      fillFlat(cr, hex(0xffffff), 0.8);
    }
  };
}

Painter groundRing(Rgb c) {
  return [=](cairo_t* cr) {
    ellipse(cr, 0, 0, 34, 9);
    stroke(cr, c, 3, 0.8);
    glow(cr, 0, 0, 32, c, 0.35);
  };
}

// Cairo's y axis points down, so the gradient is clear at the top (-50) and strongest at the foot
// (50). The column seems to shine up from the ground.
Painter column(Rgb c) {
  return [=](cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -50, 0, 50);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.45);
    box(cr, 0, 0, 44, 100, 18);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern while it is the source. This call gives
    // back the one from the create call, which would otherwise leak on each run of the painter.
    cairo_pattern_destroy(g);
  };
}

/// Sparkles rise round the body from the feet, each on its own phase of one loop of `period`.
void healEffect(AtlasDef& atlas, const char* file, const char* anim, double period,
                const Motes& m) {
  SkeletonBuilder b(atlas, file);
  b.bone("root", "", 0, 0);
  b.part("ring", "root", {76, 24, groundRing(m.halo)});
  // Bone coordinates grow upwards, unlike those inside a painter. The column is 100 high about its
  // middle, so a bone at 45 puts its foot at about -5, just under the unit's feet.
  b.bone("column", "root", 0, 45);
  b.part("column", "column", {48, 104, column(m.halo)});
  // Raising this count without adding offsets to the table below still compiles: the missing
  // entries become 0 and those motes rise up the middle.
  constexpr int kMotes = 6;
  constexpr double kSpread[kMotes] = {-20, 14, -6, 20, -14, 4};  // left, right, left ...
  auto a = b.anim(anim);
  for (int i = 0; i < kMotes; ++i) {
    const std::string name = "mote" + std::to_string(i);
    const double x = kSpread[i];
    b.bone(name, "root", x, 6);
    b.part(name, name, {24, 24, mote(m)});
    std::vector<XY> up, grow;
    std::vector<std::pair<double, double>> fade;
    // The phases split one loop evenly: mote 0 starts at the ground, mote 3 at 0.5, halfway up.
    // Some are therefore rising at whatever moment the effect begins or is cut off.
    const double phase = static_cast<double>(i) / kMotes;
    // Nine keys cover eight equal steps. At k = 8 the fraction wraps round to the value it had at
    // k = 0, so the last pose equals the first and the loop closes.
    for (int k = 0; k <= 8; ++k) {
      const double t = period * k / 8;
      const double f = std::fmod(t / period + phase, 1.0);
      // Height follows f directly, while size and opacity follow half a sine and are lowest at
      // both ends, so a mote is faint when it returns from the top to the feet. Example with
      // period 1, i = 3, k = 2: t = 0.25, f = 0.5 + 0.25 = 0.75, height 60, scale about 0.99,
      // alpha about 0.71. Adding i inside the sine keeps the motes from swaying in step.
      up.push_back({t, 4 * std::sin(f * 2 * std::numbers::pi + i), 80 * f});
      grow.push_back({t, 0.5 + 0.7 * std::sin(f * std::numbers::pi),
                      0.5 + 0.7 * std::sin(f * std::numbers::pi)});
      fade.emplace_back(t, std::sin(f * std::numbers::pi));
    }
    a.translate(name, up).scale(name, grow).alpha(name, fade);
  }
  // Ring and column swell once per period. Their first and last keys are equal, which the loop
  // needs to restart without a jump.
  a.scale("ring", {{0, 0.85, 0.85}, {period / 2, 1.1, 1.1}, {period, 0.85, 0.85}})
      .alpha("ring", {{0, 0.6}, {period / 2, 1}, {period, 0.6}})
      .alpha("column", {{0, 0.5}, {period / 2, 1}, {period, 0.5}});
  b.finish();
}

Painter burstRing(Rgb c) {
  return [=](cairo_t* cr) {
    ellipse(cr, 0, 0, 56, 56);
    stroke(cr, c, 7, 0.9);
    ellipse(cr, 0, 0, 48, 48);
    stroke(cr, hex(0xffffff), 2.5, 0.8);
  };
}

Painter upArrow(Rgb c) {
  return [=](cairo_t* cr) {
    polygon(cr, {{0, -26}, {20, -4}, {8, -4}, {8, 24}, {-8, 24}, {-8, -4}, {-20, -4}});
    fillOutline(cr, c, kInk, 2.2);
    highlight(cr, {{-4, 20}, {-4, -4}, {0, -20}}, hex(0xffffff), 2, 0.6);
  };
}

Painter flare(Rgb c) {
  return [=](cairo_t* cr) {
    glow(cr, 0, 0, 60, c, 0.9);
    star(cr, 0, 0, 58, 8, 8, 0);
    fillFlat(cr, hex(0xffffff), 0.85);
  };
}

Painter padlockBody() {
  return [](cairo_t* cr) {
    box(cr, 0, 6, 40, 32, 6);
    fillOutline(cr, hex(0xc89a38), kInk, 2.2);
    ellipse(cr, 0, 2, 5, 5);
    fillFlat(cr, kInk);
    box(cr, 0, 10, 3.5, 10, 1.5);
    fillFlat(cr, kInk);
  };
}

Painter shackle() {
  return [](cairo_t* cr) {
    cairo_new_path(cr);
    // With y pointing down, the sweep from pi to 2 pi goes over the top, from (-13, 0) to (13, 0).
    // The line that follows carries the right leg down to 14.
    cairo_arc(cr, 0, 0, 13, std::numbers::pi, 2 * std::numbers::pi);
    cairo_line_to(cr, 13, 14);
    // The outline comes from stroking the same path twice: 9 wide in ink, then 5.5 wide in metal,
    // which leaves 1.75 of ink showing on either side.
    stroke(cr, kInk, 9);
    cairo_arc(cr, 0, 0, 13, std::numbers::pi, 2 * std::numbers::pi);
    cairo_line_to(cr, 13, 14);
    stroke(cr, hex(0xb8bcc4), 5.5);
    cairo_move_to(cr, -13, 0);
    cairo_line_to(cr, -13, 14);
    stroke(cr, kInk, 9);
    cairo_move_to(cr, -13, 0);
    cairo_line_to(cr, -13, 14);
    stroke(cr, hex(0xb8bcc4), 5.5);
  };
}

Painter shard() {
  return [](cairo_t* cr) {
    polygon(cr, {{-7, -5}, {6, -7}, {8, 4}, {-4, 7}});
    fillOutline(cr, hex(0xc89a38), kInk, 1.4);
  };
}

}  // namespace

void addHealAlly(AtlasDef& atlas) {
  healEffect(atlas, "effect_heal_ally", "heal_ally", 1.0, {hex(0xf4fbff), hex(0x50c8ff), true});
}

void addHealZombie(AtlasDef& atlas) {
  healEffect(atlas, "effect_heal_zombie", "heal_zombie", 1.5,
             {hex(0xd8b0ff), hex(0x8a50c8), false});
}

void addUpgradeEffect(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "effect_upgrade");
  b.bone("root", "", 0, 0);
  b.part("flare", "root", {130, 130, flare(hex(0xffe070))});
  b.part("ring", "root", {124, 124, burstRing(hex(0xffc840))});
  auto a = b.anim("upgrade");
  // The flare peaks at 0.15 s and then shrinks as it fades. The ring keeps growing until it is
  // gone at 0.45 s, so the light seems to spread outwards.
  a.scale("flare", {{0, 0.2, 0.2}, {0.15, 1.3, 1.3}, {0.5, 0.8, 0.8}})
      .alpha("flare", {{0, 1}, {0.3, 1}, {0.55, 0}})
      .rotate("flare", {{0, 0}, {0.55, 40}})
      .scale("ring", {{0, 0.3, 0.3}, {0.45, 1.8, 1.8}})
      .alpha("ring", {{0, 1}, {0.2, 1}, {0.45, 0}});
  for (int i = 0; i < 3; ++i) {
    const std::string n = "arrow" + std::to_string(i);
    // The arrows stand at -40, 0 and 40 and start at 0.1, 0.22 and 0.34 s. Each one lasts 0.55 s,
    // so the last is gone at 0.89 s, just before the end at 0.9. A fourth at this spacing would
    // run to 1.01 s and need a later end.
    const double x = (i - 1) * 40, t0 = 0.1 + 0.12 * i;
    b.bone(n, "root", x, -20);
    b.part(n, n, {46, 56, upArrow(hex(0x8af040))});
    a.translate(n, {{0, 0, 0}, {t0, 0, 0}, {t0 + 0.55, 0, 110}})
        .alpha(n, {{0, 0}, {t0, 0}, {t0 + 0.1, 1}, {t0 + 0.4, 1}, {t0 + 0.55, 0}});
  }
  a.endAt(0.9);
  b.finish();
}

void addWorldMap(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "world_map");
  b.bone("root", "", 0, 0);
  b.bone("lock", "root", 0, 0);
  // The shackle hangs on the lock's bone, so it shakes along with the body and needs keys just for
  // its own spring and turn.
  b.bone("shackle", "lock", 0, 16);
  b.part("flare", "root", {130, 130, flare(hex(0xfff0a0))});
  b.part("ring", "root", {124, 124, burstRing(hex(0xfff0a0))});
  b.part("shackle", "shackle", {40, 36, shackle(), 0, 8});
  b.part("lock", "lock", {46, 40, padlockBody(), 0, -8});
  auto a = b.anim("unlock_normal_level");
  // The lock shakes, the shackle springs up, then the lock bursts into shards and light.
  a.sample("lock", Channel::Rotate, 0, 0.4, 8,
           [](double t) {
             return std::pair{std::sin(t * 60) * 10 * (1 - t), 0.0};
           })
      .translate("shackle", {{0, 0, 0}, {0.4, 0, 0}, {0.5, 0, 12}})
      .rotate("shackle", {{0.4, 0}, {0.55, 30}})
      .scale("lock", {{0, 1, 1}, {0.55, 1, 1}, {0.65, 1.3, 1.3}})
      .alpha("lock", {{0, 1}, {0.6, 1}, {0.7, 0}})
      .alpha("shackle", {{0, 1}, {0.6, 1}, {0.7, 0}})
      .scale("flare", {{0, 0.1, 0.1}, {0.6, 0.1, 0.1}, {0.75, 1.4, 1.4}, {1.2, 0.6, 0.6}})
      .alpha("flare", {{0, 0}, {0.6, 0}, {0.65, 1}, {1.2, 0}})
      .scale("ring", {{0, 0.2, 0.2}, {0.6, 0.2, 0.2}, {1.1, 1.7, 1.7}})
      .alpha("ring", {{0, 0}, {0.6, 0}, {0.65, 1}, {1.1, 0}});
  // Shards leave 60 degrees apart. The extra 0.4 radians keeps the star of paths from lining up
  // with the axes, and the -20 pulls the end points down as if by weight. Shard 0 ends at about
  // (64, 7).
  for (int i = 0; i < 6; ++i) {
    const std::string n = "shard" + std::to_string(i);
    const double ang = i * std::numbers::pi / 3 + 0.4;
    b.bone(n, "root", 0, 0);
    b.hiddenPart(n, n, {20, 18, shard()});
    // The shards switch on at 0.62 s, while the lock is fading and the flare is coming up, so the
    // light covers the change from whole lock to pieces.
    a.attach(n, {{0, nullptr}, {0.62, n.c_str()}, {1.2, nullptr}})
        .translate(n, {{0.62, 0, 0}, {1.2, 70 * std::cos(ang), 70 * std::sin(ang) - 20}})
        .rotate(n, {{0.62, 0}, {1.2, i % 2 ? 150.0 : -150.0}})
        .alpha(n, {{0.62, 1}, {1.2, 0}});
  }
  // By 1.2 s lock, shackle, flare, ring and shards have all faded out or been detached, so the
  // animation closes on an empty frame. A part still visible at 1.25 s would stay on the map.
  a.endAt(1.25);
  b.finish();
}

}  // namespace skelgen
