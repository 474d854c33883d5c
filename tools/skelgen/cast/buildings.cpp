/// @file buildings.cpp The base's buildings behind the field: the headquarters
/// ("main_building"), the energy plant ("enegy_building") and the defence-mode command bunker
/// ("command_building"). Each idles (flags, lights, smoke, machinery) and collapses in "die".
#include <cmath>

#include "cast/cast.h"
#include "core/paint.h"
#include "rig/structure_kit.h"

namespace skelgen {

namespace {

constexpr Rgb kStone = hex(0x9a948a), kMortar = hex(0x6a645c), kSteel = hex(0x5a6a82);
constexpr Rgb kRoof = hex(0x3a5a8a), kFlag = hex(0x3a78c8);

// One length of cloth, centred on the origin. The tip piece ends in a swallowtail: at 22 x 22 the
// notch cuts back from x = 11 to x = 5. Its left edge keeps the full height so that it meets the
// plain piece, which alone carries the star.
Painter flagPiece(double w, double h, bool tip) {
  return [=](cairo_t* cr) {
    if (tip) {
      polygon(cr, {{-w / 2, -h / 2},
                   {w / 2, -h / 2 + 3},
                   {w / 2 - 6, 0},
                   {w / 2, h / 2 - 3},
                   {-w / 2, h / 2}});
    } else {
      cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    }
    // Both branches only lay down a path; this call fills and outlines whichever was chosen.
    fillOutline(cr, kFlag, kBuildInk, 1.4);
    if (!tip) {
      star(cr, 0, 0, h * 0.3, h * 0.13, 5);
      fillFlat(cr, hex(0xf0e6c0));
    }
  };
}

/// A two-piece flag on a pole: bones pole, flag1, flag2; waving in idle.
void addFlag(SkeletonBuilder& b, const std::string& parent, double x, double y) {
  // The pole's picture is raised by 35, half the pole's length, so the bone sits at its foot and
  // (x, y) is where the flag is planted. Bone names are fixed, which allows one flag per skeleton.
  b.bone("pole", parent, x, y);
  b.part("pole", "pole",
         {8, 74,
          [](cairo_t* cr) {
            box(cr, 0, 0, 3.4, 70, 1.5);
            fillOutline(cr, hex(0x6a6e76), kBuildInk, 1.0);
            ellipse(cr, 0, -35, 3, 3);
            fillOutline(cr, hex(0xe0c050), kBuildInk, 1.0);
          },
          0, 35});
  b.bone("flag1", "pole", 1.5, 62);
  // Placed 22 along flag1, the width of one piece, so the tip hangs from the end of the first
  // piece and follows its swing.
  b.bone("flag2", "flag1", 22, 0);
  // Shifting each picture by 11, half its width, puts the cloth's left edge on the bone, so it
  // turns about that edge like a hinge.
  b.part("flag1", "flag1", {26, 26, flagPiece(22, 22, false), 11, -9});
  b.part("flag2", "flag2", {26, 26, flagPiece(22, 22, true), 11, -9});
}

// flag2 is flag1's child, so its own swing of 12 comes on top of flag1's 6; the phase of 0.2 keeps
// them out of step and makes a ripple. The periods T and T / 2 both fit the loop a whole number of
// times, so it closes smoothly.
void waveFlag(AnimBuilder& a, double T) {
  a.wave("flag1", Channel::Rotate, T, T, 6)
      .wave("flag2", Channel::Rotate, T, T, 12, 0.2)
      .wave("flag1", Channel::Scale, T, T / 2, 0.05, 0.1, 1, 1);
}

// Pulses a slot's opacity once per loop. The formula reduces to 0.775 + 0.225 * sin, so it stays
// between 0.55 and 1 and the light never goes out. With phase 0 the key at T / 4 is 1 and the one
// at 3T / 4 is 0.55.
void lights(AnimBuilder& a, const std::string& slot, double T, double phase) {
  std::vector<std::pair<double, double>> k;
  // Nine keys, both ends included: the last is a full turn after the first and has the same
  // opacity, so the loop has no step.
  for (int i = 0; i <= 8; ++i) {
    const double t = T * i / 8;
    k.emplace_back(t, 0.55 + 0.45 * std::sin(2 * 3.14159265 * (t / T + phase)) * 0.5 + 0.225);
  }
  a.alpha(slot, k);
}

void headquarters(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "main_building");
  // Flag and smoke included, within the 118 units of the shop's stage above the 0.6 it is
  // shown at there.
  b.bone("root", "", 0, 0, 0, 0.66, 0.66);
  b.bone("base", "root", 0, 0);
  b.bone("keep", "base", 10, 96);
  b.bone("roof", "keep", 0, 84);
  b.bone("tower", "base", -96, 80);
  // Added before the base and so drawn behind it. The tower wall reaches down to 80 + 2 - 70 = 12,
  // well below the base wall's top at 88, which hides the foot.
  b.part("tower", "tower",
         {70, 150,
          [](cairo_t* cr) {
            brickWall(cr, -26, -48, 52, 118, kStone, kMortar);
            polygon(cr, {{-32, -48}, {0, -74}, {32, -48}});
            fillOutline(cr, kRoof, kBuildInk, 1.8);
            litWindow(cr, 0, -18, 12, 20, true, hex(0x4a4a52));
            litWindow(cr, 0, 22, 12, 20, false, hex(0x4a4a52));
          },
          0, 2});
  b.part("base", "base",
         {290, 106,
          [](cairo_t* cr) {
            brickWall(cr, -140, -40, 280, 90, kStone, kMortar, 18, 9);
            // Fourteen battlements, 12 wide and 20.5 apart: the last runs from 126.5 to 138.5,
            // inside the wall's edge at 140. They reach 2 units below the wall's top at -40, so no
            // gap shows. All are gathered in one path and painted once after the loop.
            for (int i = 0; i < 14; ++i) {
              cairo_rectangle(cr, -140 + i * 20.5, -52, 12, 14);
            }
            fillOutline(cr, kStone, kBuildInk, 1.6);
            box(cr, 10, 24, 56, 52, 6);
            fillOutline(cr, hex(0x4a3a2a), kBuildInk, 1.8);
            for (double x : {-6.0, 10.0, 26.0}) {
              cairo_move_to(cr, x, 0);
              cairo_line_to(cr, x, 48);
              stroke(cr, hex(0x2a2018), 1.4);
            }
            box(cr, 10, 2, 60, 8, 2);
            fillOutline(cr, kSteel, kBuildInk, 1.2);
          },
          0, 48});
  b.part("keep", "keep",
         {136, 100,
          [](cairo_t* cr) {
            box(cr, 0, 0, 124, 86, 4);
            fillOutline(cr, hex(0xb8b2a6), kBuildInk, 1.8);
            for (double x : {-40.0, 0.0, 40.0}) litWindow(cr, x, 4, 16, 28, false, kSteel);
            box(cr, 0, -36, 128, 10, 2);
            fillOutline(cr, kSteel, kBuildInk, 1.4);
            ellipse(cr, 0, 28, 14, 10);
            fillOutline(cr, hex(0xe0c050), kBuildInk, 1.2);
            star(cr, 0, 28, 8, 3.5, 5);
            fillFlat(cr, kRoof);
          },
          0, 42});
  // The lit windows are a slot of their own so that lights() can fade them without fading the
  // keep's wall.
  b.part("windows", "keep",
         {136, 40,
          [](cairo_t* cr) {
            for (double x : {-40.0, 0.0, 40.0}) litWindow(cr, x, 0, 16, 28, true, kSteel);
          },
          0, 46});
  b.part("roof", "roof",
         {150, 50,
          [](cairo_t* cr) {
            polygon(cr, {{-70, 20}, {-50, -18}, {50, -18}, {70, 20}});
            fillOutline(cr, kRoof, kBuildInk, 1.8);
            // Nine seams fanning out with the roof's slope. The roof widens from 50 to 70 on each
            // side; 1.38 puts the outermost seam at 69, just inside the edge.
            for (double x = -50; x <= 50; x += 12.5) {
              cairo_move_to(cr, x, -17);
              cairo_line_to(cr, x * 1.38, 19);
              stroke(cr, shade(kRoof, 0.7), 1.0);
            }
          },
          0, 18});
  // The highest point of the building: the pole stands at 96 + 84 + 36 = 216 and its ball tops out
  // at 289. The root's 0.66 and the shop's 0.6 bring that to about 114, so little of the 118 is
  // left for a taller roof or pole.
  addFlag(b, "roof", 0, 36);
  // Starts just above the tower's roof, whose point is at 2 + 74 = 76 on the tower bone.
  addSmoke(b, "smoke", "tower", 0, 78, 10);
  addRuin(b, 280, kStone);
  // The helpers below add to this one animation and take the same T, so flag, windows and smoke
  // all come round together.
  auto idle = b.anim("idle");
  const double T = 2.0;
  waveFlag(idle, T);
  lights(idle, "windows", T, 0);
  smokeLoop(idle, "smoke", T, 0, 40);
  // The pieces are named from the highest bone to the lowest, ending with the one the others stand
  // on; the other two buildings do the same.
  collapse(b, {"roof", "keep", "tower", "base"}, 40);
  b.finish();
}

void energyPlant(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "enegy_building");
  // Within the shop's stage at the 0.6 it is shown at there, as the headquarters, its chimney
  // clear of the level line written over the stage's corner.
  b.bone("root", "", 0, 0, 0, 0.76, 0.76);
  b.bone("hall", "root", 0, 0);
  b.bone("stack", "hall", -92, 96);
  b.bone("core", "hall", 40, 104);
  b.bone("wheel", "hall", -30, 78);
  // Added before the hall to stand behind it. Its foot is at 96 + 40 - 56 = 80, below the hall
  // wall's top at 106, so the chimney seems to rise from inside.
  b.part("stack", "stack",
         {36, 120,
          [](cairo_t* cr) {
            polygon(cr, {{-12, 56}, {-9, -54}, {9, -54}, {12, 56}});
            fillOutline(cr, hex(0x8a5a4a), kBuildInk, 1.8);
            for (double y : {-40.0, -10.0, 20.0}) {
              box(cr, 0, y, 22, 5, 1);
              fillOutline(cr, kSteel, kBuildInk, 1.0);
            }
          },
          0, 40});
  b.part("hall", "hall",
         {270, 124,
          [](cairo_t* cr) {
            brickWall(cr, -128, -50, 256, 104, hex(0xa8a090), kMortar, 18, 9);
            // A sawtooth roof: the points alternate between -50, level with the wall's top, and
            // -62, and the ends overhang the wall by 6 on each side.
            polygon(cr, {{-134, -50},
                         {-100, -62},
                         {-60, -50},
                         {-26, -62},
                         {10, -50},
                         {44, -62},
                         {80, -50},
                         {114, -62},
                         {134, -50}});
            fillOutline(cr, kSteel, kBuildInk, 1.6);
            box(cr, -70, 26, 40, 52, 4);
            fillOutline(cr, hex(0x4a4e58), kBuildInk, 1.6);
            for (double y : {10.0, 24.0, 38.0}) {
              cairo_move_to(cr, -88, y);
              cairo_line_to(cr, -52, y);
              stroke(cr, hex(0x2a2c34), 1.2);
            }
            litWindow(cr, 100, 0, 16, 26, true, kSteel);
          },
          0, 56});
  // No offset is given, so the hub lies on the bone and the wheel spins in place.
  b.part("wheel", "wheel", {60, 60, [](cairo_t* cr) {
                              ellipse(cr, 0, 0, 26, 26);
                              fillOutline(cr, hex(0x6a7282), kBuildInk, 1.8);
                              for (int i = 0; i < 6; ++i) {
                                const double a = i * 3.14159265 / 3;
                                cairo_move_to(cr, 0, 0);
                                cairo_line_to(cr, 24 * std::cos(a), 24 * std::sin(a));
                                stroke(cr, hex(0x3a3e48), 3);
                              }
                              ellipse(cr, 0, 0, 6, 6);
                              fillOutline(cr, hex(0xe0c050), kBuildInk, 1.2);
                            }});
  // Added after the hall, so the tank stands in front of its wall; its bone at 104 is near the
  // wall's top, and the casing reaches 54 below it.
  b.part("core", "core",
         {92, 120, [](cairo_t* cr) {
            box(cr, 0, 6, 70, 96, 30);
            fillOutline(cr, hex(0x3a4a5a), kBuildInk, 2);
            box(cr, 0, 6, 50, 78, 22);
            fillOutline(cr, hex(0x48d8f0), kBuildInk, 1.4);
            polygon(cr, {{4, -26}, {-12, 10}, {0, 10}, {-6, 36}, {14, -2}, {2, -2}});
            fillOutline(cr, hex(0xfff080), kBuildInk, 1.2);
            box(cr, 0, -44, 80, 12, 4);
            fillOutline(cr, kSteel, kBuildInk, 1.4);
          }});
  b.part("core_glow", "core",
         {110, 130, [](cairo_t* cr) { glow(cr, 0, 6, 55, hex(0x9af4ff), 0.6); }});
  addSmoke(b, "smoke", "stack", 0, 100, 11, hex(0x9a9aa2));
  addRuin(b, 260, hex(0xa8a090));
  auto idle = b.anim("idle");
  const double T = 1.6;
  // One full turn per loop in quarter steps. 0 and -360 are the same angle, so with only those two
  // keys an interpolation that takes the shortest way would not turn the wheel at all; steps of 90
  // leave the direction in no doubt.
  idle.rotate("wheel", {{0, 0}, {T / 4, -90}, {T / 2, -180}, {3 * T / 4, -270}, {T, -360}})
      .wave("core_glow", Channel::Scale, T, T / 2, 0.08, 0, 1, 0)
      .wave("core_glow", Channel::Scale, T, T / 2, 0.08, 0, 1, 1);
  // A phase of 0.25 starts the loop with the glow at its full opacity of 1.
  lights(idle, "core_glow", T, 0.25);
  smokeLoop(idle, "smoke", T, 0, 44);
  collapse(b, {"core", "stack", "wheel", "hall"}, 40);
  b.finish();
}

void commandBunker(AtlasDef& atlas) {
  SkeletonBuilder b(atlas, "command_building");
  b.bone("root", "", 0, 0);
  b.bone("bunker", "root", 0, 0);
  b.bone("mast", "bunker", 60, 120);
  b.bone("dish", "bunker", -40, 124);
  b.part("mast", "mast",
         {30, 110,
          [](cairo_t* cr) {
            cairo_move_to(cr, -8, 50);
            cairo_line_to(cr, 0, -46);
            cairo_line_to(cr, 8, 50);
            // Five braces, from y = 40 to y = -24. Their half-width shrinks by 0.08 per unit to
            // follow the legs: 7 at the bottom and 1.88 at the top one, where the legs are about
            // 1.83 from the middle. Legs and braces share a single stroke.
            for (double y = 40; y > -40; y -= 16) {
              cairo_move_to(cr, -7 + (40 - y) * 0.08, y);
              cairo_line_to(cr, 7 - (40 - y) * 0.08, y - 12);
            }
            stroke(cr, hex(0x4a4e58), 2);
          },
          0, 48});
  // Its own slot, so it can blink while the mast stays solid. At 96 it sits just above the mast's
  // tip, which is at 48 + 46 = 94.
  b.part("beacon", "mast",
         {22, 22,
          [](cairo_t* cr) {
            glow(cr, 0, 0, 10, hex(0xfff0a0), 0.9);
            ellipse(cr, 0, 0, 3.5, 3.5);
            fillFlat(cr, hex(0xffffff));
          },
          0, 96});
  b.part("dish", "dish",
         {70, 60,
          [](cairo_t* cr) {
            box(cr, 0, 18, 8, 24, 2);
            fillOutline(cr, hex(0x4a4e58), kBuildInk, 1.4);
            cairo_move_to(cr, -30, -10);
            cairo_curve_to(cr, -20, 14, 20, 14, 30, -10);
            cairo_close_path(cr);
            fillOutline(cr, hex(0xd0d6de), kBuildInk, 1.8);
            cairo_move_to(cr, 0, 4);
            cairo_line_to(cr, 0, -18);
            stroke(cr, hex(0x4a4e58), 2);
            ellipse(cr, 0, -19, 3, 3);
            fillFlat(cr, hex(0xe0c050));
          },
          0, 0});
  // Added last to cover the foot of the dish's post, which reaches down to 124 - 30 = 94, below
  // the roof's crest at about 120.
  b.part("bunker", "bunker",
         {270, 140,
          [](cairo_t* cr) {
            cairo_move_to(cr, -128, 62);
            cairo_line_to(cr, -110, -40);
            cairo_curve_to(cr, -60, -64, 60, -64, 110, -40);
            cairo_line_to(cr, 128, 62);
            cairo_close_path(cr);
            fillOutline(cr, hex(0x6a7a5a), kBuildInk, 2);
            box(cr, 0, -18, 150, 14, 4);
            fillOutline(cr, hex(0x1e2228), kBuildInk, 1.4);
            for (double x : {-60.0, 0.0, 60.0}) {
              ellipse(cr, x, 30, 6, 6);
              fillFlat(cr, hex(0x4a5a3e));
            }
            // Sandbags 30 wide set 28 apart, so neighbours overlap by 2. The row runs from -127 to
            // 127, within the bunker's foot at 128 on either side.
            for (int i = 0; i < 9; ++i) {
              ellipse(cr, -112 + i * 28, 56, 15, 8);
              fillOutline(cr, hex(0xb8a878), kBuildInk, 1.2);
            }
            box(cr, 0, 26, 40, 30, 3);
            fillOutline(cr, hex(0x3a4a5a), kBuildInk, 1.4);
            star(cr, 0, 26, 9, 4, 5);
            fillFlat(cr, hex(0xe0c050));
          },
          0, 62});
  addRuin(b, 250, hex(0x6a7a5a));
  auto idle = b.anim("idle");
  const double T = 2.4;
  idle.wave("dish", Channel::Scale, T, T, 0.4, 0, 0.6, 0)
      .rotate("dish", {{0, 0}, {T / 4, 8}, {T / 2, 0}, {3 * T / 4, -8}, {T, 0}});
  // Two flashes per loop. With T = 2.4 the light is full until 0.15 and dim from 0.2, then full
  // again from 1.25 to 1.4 and dim from 1.45. It ends dim and restarts at 1, so the first flash
  // snaps on at the wrap. The offsets are in seconds, so the keys stay in order only while T is
  // above 0.5.
  idle.alpha("beacon", {{0, 1},
                        {0.15, 1},
                        {0.2, 0.1},
                        {T / 2, 0.1},
                        {T / 2 + 0.05, 1},
                        {T / 2 + 0.2, 1},
                        {T / 2 + 0.25, 0.1},
                        {T, 0.1}});
  collapse(b, {"dish", "mast", "bunker"}, 30);
  b.finish();
}

}  // namespace

// Each building has its own builder and calls finish itself, so names such as "root", "smoke" and
// "idle" can recur; they share only the atlas.
void addBuildings(AtlasDef& atlas) {
  headquarters(atlas);
  energyPlant(atlas);
  commandBunker(atlas);
}

}  // namespace skelgen
