/// @file humanoid.h The two-legged rig every soldier and most zombies share: bone layout from
/// body proportions, and the standard limb, torso and boot pictures in the house style.
/// Authored facing right: "_f" limbs are the near (front) side, "_b" the far (back) side.
#pragma once

#include <string>

#include "core/builder.h"
#include "core/color.h"

namespace skelgen {

struct BodyPlan {
  double thigh = 16, shin = 16;  // hip height = thigh + shin
  double torso = 26;             // hip to neck
  double upperArm = 13, foreArm = 13;
  double shoulderDrop = 4;  // shoulder joint below the neck
  double hipSpread = 2.5, shoulderSpread = 2;
  double legW = 9, armW = 7;
  double hipY() const { return thigh + shin; }
};

/// Bones: root, body (everything that moves as one: falls, squashes), hip, torso, head,
/// arm_b/fore_b/hand_b, arm_f/fore_f/hand_f, leg_b/shin_b, leg_f/shin_f. Arm and leg set-up turns
/// (degrees) let a posture start bent.
struct Posture {
  double torso = 0, head = 0;
  double armF = 0, foreF = 0, armB = 0, foreB = 0;
  double legF = 0, shinF = 0, legB = 0, shinB = 0;
};

void humanoidBones(SkeletonBuilder& b, const BodyPlan& plan, const Posture& pose = {});

/// A picture hanging down a limb bone of length `len` (centre halfway down).
Part limbPart(double len, double w, Painter paint, double extra = 0);

/// A plain limb capsule.
Painter limbPainter(double len, double w, Rgb fill, Rgb outline, Rgb band = {},
                    bool banded = false);
/// A shin with a boot or foot pointing forward (+x) at its lower end; use with shinPart.
Painter shinPainter(double len, double w, Rgb leg, Rgb boot, Rgb outline, double foot = 6,
                    bool bare = false);
Part shinPart(double len, double w, Painter paint, double foot = 6);
/// A simple hand (round mitt).
Painter handPainter(double r, Rgb fill, Rgb outline, bool claws = false);
/// A torso: shoulders `top` wide, waist `bottom` wide, `len` high; centred on the torso bone.
Part torsoPart(double len, double top, double bottom, Painter paint, double extraTop = 3);
Painter torsoPainter(double len, double top, double bottom, Rgb fill, Rgb outline);

/// A soft ground shadow on the root bone, drawn behind everything (slot "shadow").
void addShadow(SkeletonBuilder& b, double width, double y = 0);

/// Standard outlines.
constexpr Rgb kInk = hex(0x1c1a22);
constexpr Rgb kZombieInk = hex(0x17121c);

}  // namespace skelgen
