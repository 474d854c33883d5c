/// @file soldier_kit.h What the soldiers and the General share: clean, saturated uniforms with
/// dark outlines, human faces under different headgear, the body assembly and the death.
#pragma once

#include "core/builder.h"
#include "core/color.h"
#include "rig/game_timing.h"
#include "rig/humanoid.h"

namespace skelgen {

enum class Headgear { Helmet, Bandana, GreatHelm, GoggleCap, Hood, Crested };

struct SoldierLook {
  Rgb uniform, trim, boots = hex(0x2e2a28), gloves = hex(0x5a4030);
  Rgb skin = hex(0xe8b890), hair = hex(0x4a3020);
  Rgb gear;  // headgear colour
  Headgear headgear = Headgear::Helmet;
  double headR = 10, headLift = 8;
  double torsoTop = 22, torsoBottom = 19;
  bool plate = false;  // armour plates over the tunic
  bool robe = false;   // a long robe over the thighs
  double scale = 1;    // line widths for big figures
  double size = 1;     // the whole figure (root bone's scale), so one rig serves every height
  double lift = 0;     // the feet (and shadow) this far above the skeleton's origin
};

Painter soldierHead(double r, const SoldierLook& l);
/// Adds bones, shadow and the twelve body slots (back limbs first, near arm last).
void soldierBody(SkeletonBuilder& b, const BodyPlan& p, const Posture& q, const SoldierLook& l);

/// The five soldiers' size: the upgrade shop shows them at twice their battle size on a stage
/// 128 units high, under the item's name and level line.
inline constexpr double kSoldierSize = 0.72;

/// "die": a fall backwards and a fade, over well before the 3 s the body stays on the field.
void soldierDie(SkeletonBuilder& b, double lift = 5);

}  // namespace skelgen
