/// @file palette.h The game's one palette. Interface: deep navy panels with a cool rim light,
/// gold trim for what matters, amber for the main action, teal for the second one. Soldiers are
/// clean and saturated (steel blue, orange, white, gold); zombies desaturated (olive, grey-green,
/// violet, bruise-brown, bone). Light always comes from the top left.
#pragma once

#include "artgen/color.h"

namespace artgen::pal {

inline constexpr Rgb kInk = hex(0x0a0e1a);  // every outline
inline constexpr Rgb kWhite = hex(0xffffff);
inline constexpr Rgb kCream = hex(0xfff3d2);

inline constexpr Rgb kNavyTop = hex(0x35548a);
inline constexpr Rgb kNavyBottom = hex(0x162241);
inline constexpr Rgb kNavyRim = hex(0x9fd4ff);
inline constexpr Rgb kSlotTop = hex(0x060a15);
inline constexpr Rgb kSlotBottom = hex(0x1b2946);

inline constexpr Rgb kGoldLight = hex(0xffe79a);
inline constexpr Rgb kGold = hex(0xf2b53a);
inline constexpr Rgb kGoldDark = hex(0x8e5a12);

inline constexpr Rgb kAmberTop = hex(0xffcf5e);
inline constexpr Rgb kAmberBottom = hex(0xdc5f16);
inline constexpr Rgb kTealTop = hex(0x6cecff);
inline constexpr Rgb kTealBottom = hex(0x1570b8);
inline constexpr Rgb kCyan = hex(0x63fffd);
inline constexpr Rgb kSky = hex(0x4fbcff);

inline constexpr Rgb kSteelLight = hex(0xd6e2f2);
inline constexpr Rgb kSteel = hex(0x8ea3c2);
inline constexpr Rgb kSteelDark = hex(0x3f4e68);
inline constexpr Rgb kStoneLight = hex(0x9a9aa6);
inline constexpr Rgb kStone = hex(0x5d5f6e);
inline constexpr Rgb kStoneDark = hex(0x2e303b);

// Soldier families.
inline constexpr Rgb kSoldierBlue = hex(0x3f7fdc);
inline constexpr Rgb kSoldierOrange = hex(0xf28a22);
inline constexpr Rgb kSoldierWhite = hex(0xe9eef6);
inline constexpr Rgb kSoldierGold = hex(0xf2c23e);
inline constexpr Rgb kSkin = hex(0xf2c29a);
inline constexpr Rgb kSkinShade = hex(0xc98d68);

// Zombie families.
inline constexpr Rgb kZombieOlive = hex(0x8d9a4c);
inline constexpr Rgb kZombieGreyGreen = hex(0x7f9479);
inline constexpr Rgb kZombieViolet = hex(0x8c6cae);
inline constexpr Rgb kZombieBruise = hex(0x7d5a4c);
inline constexpr Rgb kZombieBone = hex(0xd9d0ae);
inline constexpr Rgb kBlood = hex(0x7a1424);
inline constexpr Rgb kGoo = hex(0x5b2a6e);

inline constexpr Rgb kDanger = hex(0xe2333f);
inline constexpr Rgb kHeal = hex(0x7dff9a);
inline constexpr Rgb kEnergy = hex(0x59e4ff);

}  // namespace artgen::pal
