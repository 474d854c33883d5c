// The upgrade shop shows each item's skeleton on its card at a fixed place and scale: through its
// whole looped animation the figure stays on the card's stage, under the name plate and clear of
// the level line written over the stage's top-left corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog.h"
#include "core/pose.h"
#include "scenes/shop/scene_update.h"

namespace {

struct Place {
  double x, y, scale;
};

// Where the card puts the figure of item i (card units, from its bottom-left corner).
Place placeOf(int item) {
  if (item <= 4) return {170, 340, 2.0};
  if (item == 5) return {170, 340, 0.7};
  if (item <= 7) return {180, 350, 0.6};
  if (item == 8) return {180, 330, 1.0};
  return {180, 100, 1.0};
}

// The stage of "upgrade/tab_character.png" in card units, and the level line "LV 1/35" (size 20
// at (40, 450)) over its top-left corner.
constexpr double kStageLeft = 18, kStageRight = 310, kStageBottom = 300, kStageTop = 470;
constexpr double kLevelRight = 136, kLevelBottom = 452;  // "LV 35/35" at its widest

std::string atlasOf(const std::string& atlasFile) {
  const std::string stem = atlasFile.substr(atlasFile.find('/') + 1);
  return stem.substr(0, stem.find('.'));
}

std::string skeletonOf(const std::string& jsonFile) {
  const std::string stem = jsonFile.substr(jsonFile.find('/') + 1);
  return stem.substr(0, stem.find('.'));
}

TEST(ShopFigures, EveryFigureStaysOnItsCardsStage) {
  const auto& files = SceneUpdate::arrFileSpine;
  for (int item = 0; item < SceneUpdate::NUM_ITEM; ++item) {
    const auto r = static_cast<std::size_t>(item * 4);
    const skelgen::AtlasDef atlas = skelgen::buildAtlas(atlasOf(files[r + 1]), {});
    const std::string name = skeletonOf(files[r]);
    const auto sk = std::find_if(atlas.skeletons.begin(), atlas.skeletons.end(),
                                 [&](const skelgen::SkeletonDef& s) { return s.file == name; });
    ASSERT_NE(sk, atlas.skeletons.end()) << name;
    const skelgen::AnimationDef* anim = sk->findAnimation(files[r + 3]);
    ASSERT_NE(anim, nullptr) << name << " " << files[r + 3];
    const Place at = placeOf(item);
    skelgen::Bounds all;
    bool overLevelLine = false;
    for (int step = 0; step <= 20; ++step) {
      const skelgen::Pose pose =
          skelgen::poseAt(*sk, files[r + 2], anim, anim->duration() * step / 20);
      for (const skelgen::PosedAttachment& d : pose.draws) {
        // Smoke and glows fading out at the top of their rise are left out.
        if (d.color.a < 128) continue;
        skelgen::Bounds box;
        const double hw = d.attachment->width / 2, hh = d.attachment->height / 2;
        for (auto [u, v] : {std::pair{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}) {
          const skelgen::Affine& m = d.world;
          box.add(at.x + (m.a * u + m.b * v + m.x) * at.scale,
                  at.y + (m.c * u + m.d * v + m.y) * at.scale);
        }
        all.add(box.minX, box.minY);
        all.add(box.maxX, box.maxY);
        overLevelLine |= box.minX < kLevelRight && box.maxY > kLevelBottom;
      }
    }
    SCOPED_TRACE(std::string(SceneUpdate::arrNameUpgrade[static_cast<std::size_t>(item)]) + ": x " +
                 std::to_string(all.minX) + " .. " + std::to_string(all.maxX) + ", y " +
                 std::to_string(all.minY) + " .. " + std::to_string(all.maxY));
    EXPECT_GE(all.minX, kStageLeft);
    EXPECT_LE(all.maxX, kStageRight);
    EXPECT_GE(all.minY, kStageBottom);
    EXPECT_LE(all.maxY, kStageTop);
    EXPECT_FALSE(overLevelLine);
  }
}

}  // namespace
