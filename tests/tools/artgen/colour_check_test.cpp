// Things a player must tell apart stay apart on the generated art, also to a deuteranope: the
// Blader's and the Bomber's purchase buttons, the Gunner's uniform and the zombies' clothes, red
// blood and the spitter's goo (20 L* at least); and at night and in the gate's portal a unit's
// dark outline keeps 3:1 luminance contrast with the ground behind it.
#include <gtest/gtest.h>

#include <string>

#include "artgen/canvas.h"
#include "artgen/catalogue.h"
#include "artgen/colour_check.h"
#include "catalog.h"
#include "rig/humanoid.h"

namespace {

namespace colour = artgen::colour;

constexpr double kApart = 20;    // L*
constexpr double kContrast = 3;  // luminance ratio

double inkLuminance(skelgen::Rgb ink) {
  return colour::luminance(
      {colour::srgbToLinear(ink.r), colour::srgbToLinear(ink.g), colour::srgbToLinear(ink.b)});
}

colour::RegionStats pictureStats(const std::string& name, int x, int y, int w, int h) {
  const artgen::Picture* p = artgen::findPicture(name);
  EXPECT_NE(p, nullptr) << name;
  if (!p) return {};
  const auto canvas = artgen::render(*p);
  return colour::regionStats(canvas->surface(), x, y, w, h);
}

colour::RegionStats regionStats(const skelgen::Generated& g, const std::string& region) {
  const auto it = g.page.rects.find(region);
  EXPECT_NE(it, g.page.rects.end()) << region;
  if (it == g.page.rects.end()) return {};
  const skelgen::PixelRect& r = it->second;
  return colour::regionStats(g.page.page.get(), r.x, r.y, r.w, r.h);
}

TEST(ColourCheck, GreysStayGreyAndContrastRunsFromOneToTwentyOne) {
  for (int v : {0, 60, 128, 200, 255}) {
    const auto u = static_cast<std::uint8_t>(v);
    const colour::Linear c = colour::toLinear(u, u, u);
    EXPECT_NEAR(colour::lightness(colour::luminance(colour::deuteranope(c))),
                colour::lightness(colour::luminance(c)), 0.05)
        << v;
  }
  EXPECT_NEAR(colour::lightness(0.18), 49.5, 0.1);
  EXPECT_DOUBLE_EQ(colour::contrastRatio(0, 1), 21);
  EXPECT_DOUBLE_EQ(colour::contrastRatio(0.3, 0.3), 1);
}

TEST(ColourCheck, BladerAndBomberButtonsDifferInLightnessToADeuteranope) {
  // The portrait window's sides, beside the figure.
  auto sides = [](const char* name) {
    const auto left = pictureStats(name, 13, 14, 17, 80);
    const auto right = pictureStats(name, 111, 14, 16, 80);
    return (left.deutanLightness + right.deutanLightness) / 2;
  };
  const double blader = sides("play/ic1.png"), bomber = sides("play/ic3.png");
  EXPECT_GE(blader - bomber, kApart) << "Blader " << blader << ", Bomber " << bomber;
}

TEST(ColourCheck, GunnerUniformIsLighterThanEveryZombiesClothes) {
  const skelgen::Generated soldiers = skelgen::generate("group_soldiers", {});
  const double gunner = regionStats(soldiers, "soldier_01/torso").deutanLightness;
  const skelgen::Generated zombies = skelgen::generate("group_zombies", {});
  int checked = 0;
  for (const auto& [name, rect] : zombies.page.rects) {
    if (!name.ends_with("/torso")) continue;
    ++checked;
    const double clothes = regionStats(zombies, name).deutanLightness;
    EXPECT_GE(gunner - clothes, kApart) << name << " " << clothes << ", Gunner " << gunner;
  }
  EXPECT_GE(checked, 10);
}

TEST(ColourCheck, BloodIsFarDarkerThanTheSpittersGoo) {
  const skelgen::Generated zombies = skelgen::generate("group_zombies", {});
  const double goo = regionStats(zombies, "zombie_07/glob").deutanLightness;
  // The two frames at full strength (the later ones fade).
  for (const char* splash : {"bl_0.png", "bl_1.png"}) {
    const auto blood = pictureStats(splash, 0, 0, 96, 96);
    ASSERT_GT(blood.pixels, 100) << splash;
    EXPECT_GE(goo - blood.deutanLightness, kApart)
        << splash << " " << blood.deutanLightness << ", goo " << goo;
  }
}

// The backgrounds are 640 x 384, shown at twice that: units stand on the band of design y 270
// .. 450 (picture rows 159 .. 249); the skull gate's open mouth is round design (1200, 380).
TEST(ColourCheck, OutlinesStandOutAgainstTheGroundAtDuskAtNightAndInThePortal) {
  const double ink = std::max(inkLuminance(skelgen::kInk), inkLuminance(skelgen::kZombieInk));
  for (const char* background : {"sp.jpg", "bgd.jpg"}) {
    for (int x = 0; x < 560; x += 40) {
      const double ground = pictureStats(background, x, 159, 40, 90).luminance;
      EXPECT_GE(colour::contrastRatio(ground, ink), kContrast)
          << background << " at x " << x * 2 << ": ground luminance " << ground;
    }
    const double portal = pictureStats(background, 560, 165, 60, 70).luminance;
    EXPECT_GE(colour::contrastRatio(portal, ink), kContrast)
        << background << " portal luminance " << portal;
  }
}

}  // namespace
