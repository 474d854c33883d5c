/// @file zombie_kit.h What the zombie families share: their timings (the animations must fit
/// the battle's clock), face and rag pictures, the dirt mound, and the standard animations
/// (shamble, claw, fall, sink into and rise out of the ground).
#pragma once

#include "core/builder.h"
#include "core/color.h"
#include "rig/game_timing.h"
#include "rig/humanoid.h"
#include "rig/motions.h"

namespace skelgen {

struct FaceStyle {
  Rgb skin, skinDark;
  Rgb eye = hex(0xf0e27a);
  Rgb hair = hex(0x3a3328);
  bool hair_ = true;
  bool jawOpen = true;
  bool stitches = false;
  double eyeScale = 1.0;
};

/// A rotting head of radius r in profile facing right; use with headPart.
Painter zombieHead(double r, const FaceStyle& f);
/// The head picture on the head bone, its centre `lift` above the neck.
Part headPart(double r, Painter paint, double lift);

/// A shirt with a ragged hem and a tear showing the ribs.
Painter raggedTorso(double len, double top, double bottom, Rgb shirt, Rgb skin, Rgb outline);
/// An arm: torn sleeve over rotting skin.
Painter sleeveArm(double len, double w, Rgb sleeve, Rgb skin, Rgb outline, double sleeveLen);
/// Trousers torn at the knee over a bare or shod shin.
Painter raggedShin(double len, double w, Rgb pants, Rgb skin, Rgb shoe, Rgb outline, double foot);

/// A standard zombie: proportions, posture, colours; any painter left empty gets the default
/// rag-and-rot picture.
struct ZombieBody {
  BodyPlan plan;
  Posture pose;
  Rgb skin = hex(0x8f9a6a), skinDark = hex(0x5e6a44);
  Rgb shirt = hex(0x5d6b7a), pants = hex(0x5b4a3a), shoe = hex(0x3a3030);
  double headR = 10, headLift = 8;
  double sleeve = 6, torsoTop = 22, torsoBottom = 18;
  FaceStyle face;
  bool claws = false;
  Painter head, torso, armUpper, armLower, thigh, shin, hand;
};

/// Adds the twelve body slots, back limbs first, the near arm last.
void zombieBody(SkeletonBuilder& b, const ZombieBody& z);

/// The dirt mound and flying clods of digging units: slots "dirt" (mound, in front of the
/// body) and "clods", both hidden until "disappear"/"appear" show them.
void addDirt(SkeletonBuilder& b, double width);

struct ZombieMoves {
  int kind = 0;
  Gait gait;
  Fall fall;
  double bodyHeight = 75;  // for sinking into the ground
  bool flyer = false;
};

/// "disappear" and "appear": ground units squash down into a dirt mound and push back out of
/// it (0.4 s each, the burrowing and surfacing time); flyers fade upward and back down.
void sinkAndRise(SkeletonBuilder& b, const ZombieMoves& m);
/// "move" from the gait, "die" from the fall (kept inside the kind's death time).
void walkAndDie(SkeletonBuilder& b, const ZombieMoves& m);
/// A lunging two-handed claw strike lasting `dur` (looped by the unit).
void clawAttack(SkeletonBuilder& b, double dur, double reach = 1.0);

constexpr Rgb kZombieEye = hex(0xf0e27a);

}  // namespace skelgen
