// What the cast's animations must do for the code that plays them: the tutorial glove taps the
// button of its step, flyers fly, the burrower goes under the ground, one-shot pieces end in
// time (and banners that are removed later end unseen).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "catalog.h"
#include "core/builder.h"
#include "core/pose.h"
#include "shell/control_data.h"
#include "support/temp_dir.h"

namespace {

using skelgen::AtlasDef;
using skelgen::SkeletonDef;

const SkeletonDef& skeleton(const AtlasDef& atlas, const std::string& file) {
  for (const SkeletonDef& sk : atlas.skeletons)
    if (sk.file == file) return sk;
  throw std::runtime_error("no skeleton " + file);
}

skelgen::Bounds visibleAt(const SkeletonDef& sk, const std::string& anim, double t) {
  const skelgen::AnimationDef* a = sk.findAnimation(anim);
  EXPECT_NE(a, nullptr) << sk.file << " has no " << anim;
  return skelgen::poseBounds(skelgen::poseAt(sk, "default", a, t));
}

skelgen::Affine boneAt(const SkeletonDef& sk, const std::string& anim, const std::string& bone,
                       double t) {
  const skelgen::Pose p = skelgen::poseAt(sk, "default", sk.findAnimation(anim), t);
  for (std::size_t i = 0; i < sk.bones.size(); ++i)
    if (sk.bones[i].name == bone) return p.bones[i];
  throw std::runtime_error("no bone " + bone);
}

struct Target {
  const char* anim;
  double x, y;  // the button's screen centre
};

TEST(TutorialHand, TheGloveTapsTheButtonOfEachStep) {
  skelgen::CastOptions opt;
  opt.level1X = 333;  // taken from the world-map table, not fixed
  opt.level1Y = 222;
  const AtlasDef atlas = skelgen::buildAtlas("tutorial_hand", opt);
  const SkeletonDef& hand = skeleton(atlas, "tutorial_hand");
  const Target targets[] = {{"tutorial_01", 150, 120}, {"tutorial_02", 237, 174},
                            {"tutorial_03", 34, 728},  {"tutorial_04", 333, 222},
                            {"tutorial_05", 640, 340}, {"tutorial_06", 385, 190}};
  for (const Target& t : targets) {
    const skelgen::AnimationDef* a = hand.findAnimation(t.anim);
    ASSERT_NE(a, nullptr) << t.anim;
    // Pressed at the middle of the loop: the fingertip (the glove bone) on the button.
    const skelgen::Affine tip = boneAt(hand, t.anim, "glove", a->duration() * 0.4);
    EXPECT_NEAR(tip.x + 640, t.x, 6) << t.anim;
    EXPECT_NEAR(tip.y + 384, t.y, 6) << t.anim;
    // The whole glove stays on the screen.
    const skelgen::Bounds b = visibleAt(hand, t.anim, a->duration() * 0.4);
    EXPECT_GE(b.minX + 640, 0) << t.anim;
    EXPECT_LE(b.maxX + 640, 1280) << t.anim;
    EXPECT_GE(b.minY + 384, 0) << t.anim;
    EXPECT_LE(b.maxY + 384, 768) << t.anim;
  }
}

TEST(Zombies, FlyersHoverAndTheBurrowerGoesUnderground) {
  const skelgen::CastOptions opt;
  const AtlasDef zombies = skelgen::buildAtlas("group_zombies", opt);
  const AtlasDef wraith = skelgen::buildAtlas("zombie_13", opt);
  const std::pair<const SkeletonDef*, const char*> flyers[] = {
      {&skeleton(zombies, "zombie_06"), "hip"}, {&skeleton(wraith, "zombie_13"), "robe"}};
  for (const auto& [flyer, core] : flyers) {
    for (const char* anim : {"move", "attack"})
      EXPECT_GT(boneAt(*flyer, anim, core, 0.2).y, 120) << flyer->file << " " << anim;
    // A shot-down flyer lies on the ground, not under it.
    const double end = flyer->findAnimation("die")->duration();
    EXPECT_GT(boneAt(*flyer, "die", core, end * 0.6).y, -5) << flyer->file;
  }

  const SkeletonDef& digger = skeleton(zombies, "zombie_02");
  const double under = digger.findAnimation("disappear")->duration();
  EXPECT_LT(boneAt(digger, "disappear", "head", under).y, 8) << "head above ground when gone";
  EXPECT_LT(boneAt(digger, "appear", "head", 0).y, 8) << "\"appear\" starts above ground";
  const double up = digger.findAnimation("appear")->duration();
  EXPECT_GT(boneAt(digger, "appear", "head", up).y, 40) << "\"appear\" ends underground";
}

TEST(TutorialHand, TheFirstLevelIconComesFromTheMapTableUnlessItIsOffTheScreen) {
  enginetest::TempDir dir;
  struct Case {
    const char* text;
    double x, y;
  };
  const skelgen::CastOptions dflt;
  const Case cases[] = {{"1 333 222\n2 420 460\n", 333, 222},
                        {"1 99999 -5\n", dflt.level1X, dflt.level1Y},
                        {"1 abc", dflt.level1X, dflt.level1Y},
                        {"", dflt.level1X, dflt.level1Y}};
  for (const Case& c : cases) {
    std::ofstream(dir.file("maps.txt"), std::ios::trunc) << c.text;
    skelgen::CastOptions opt;
    skelgen::readLevelOne(dir.file("maps.txt"), opt);
    EXPECT_EQ(opt.level1X, c.x) << c.text;
    EXPECT_EQ(opt.level1Y, c.y) << c.text;
  }
  skelgen::CastOptions missing;
  skelgen::readLevelOne(dir.file("none.txt"), missing);
  EXPECT_EQ(missing.level1X, dflt.level1X);
}

struct Limit {
  const char* atlas;
  const char* file;
  const char* anim;
  double seconds;  // how long the code lets it play
};

TEST(Timings, OneShotAnimationsEndBeforeTheCodeMovesOn) {
  const Limit limits[] = {
      {"group_zombies", "zombie_02", "disappear", 0.4},  // surfaces again after 0.4 s
      {"group_zombies", "zombie_02", "appear", 0.4},
      {"zombie_11", "zombie_12", "appear", 0.4},
      {"zombie_15", "zombie_15_bomb", "attack", 1.5},  // removed after 1.5 s
      {"group_soldiers", "soldier_01", "die", 3.0},    // a soldier's death lasts 3 s
      {"general", "general", "die", 3.0},
      {"effect_upgrade", "effect_upgrade", "upgrade", 1.0},
      {"effect_heal_ally", "effect_heal_ally", "heal_ally", 1.0},
      {"effect_heal_zombie", "effect_heal_zombie", "heal_zombie", 1.5},
      {"commander", "commander", "appear", 2.0},               // then "idle" is set
      {"group_ui_start_end", "ui_end_game", "complete", 4.0},  // shown 2 s into the 6 s end
      {"group_ui_start_end", "ui_end_game", "defeated", 4.0},
  };
  const skelgen::CastOptions opt;
  for (const Limit& l : limits) {
    const AtlasDef atlas = skelgen::buildAtlas(l.atlas, opt);
    const skelgen::AnimationDef* a = skeleton(atlas, l.file).findAnimation(l.anim);
    ASSERT_NE(a, nullptr) << l.file << " " << l.anim;
    EXPECT_GT(a->duration(), 0.1) << l.file << " " << l.anim;
    EXPECT_LE(a->duration(), l.seconds + 1e-6) << l.file << " " << l.anim;
  }
}

/// "spine/group_zombies.atlas" -> "group_zombies".
std::string stem(const std::string& assetName) {
  return std::filesystem::path(assetName).stem().string();
}

// A dying zombie leaves the field when its death time ends; a longer "die" would be cut off.
TEST(Timings, ZombieDeathsEndWithinTheDeathTimeOfTheirKind) {
  const skelgen::CastOptions opt;
  for (int kind = 0; kind < ControlData::NUM_ZOMBIE; ++kind) {
    const auto record = static_cast<std::size_t>((kind + 6) * 3);
    const std::string file = stem(ControlData::arrFileSpineRender[record + 1]);
    const AtlasDef atlas =
        skelgen::buildAtlas(stem(ControlData::arrFileSpineRender[record + 2]), opt);
    const double dead = ControlData::arrZombieTimeDead[static_cast<std::size_t>(kind)];
    EXPECT_LE(skeleton(atlas, file).findAnimation("die")->duration(), dead + 1e-6) << file;
  }
  // The boss variant of kind 12 has a skeleton of its own.
  const AtlasDef lord = skelgen::buildAtlas("zombie_14", opt);
  EXPECT_LE(skeleton(lord, "zombie_14").findAnimation("die")->duration(),
            ControlData::arrZombieTimeDead[12] + 1e-6);
}

TEST(Timings, BannersThatTheBattleRemovesLaterEndUnseen) {
  const AtlasDef atlas = skelgen::buildAtlas("group_ui_start_end", {});
  const SkeletonDef& start = skeleton(atlas, "ui_start_game");
  for (const char* anim : {"mission_start", "danger"}) {
    const double end = start.findAnimation(anim)->duration();
    EXPECT_LT(end, 6.0) << anim << ": removed after 6 s";
    EXPECT_FALSE(visibleAt(start, anim, end * 0.5).empty()) << anim;
    EXPECT_TRUE(visibleAt(start, anim, end).empty()) << anim << " still shows at its end";
  }
  // The end-of-battle banners stay on their last frame until the scene changes.
  const SkeletonDef& end = skeleton(atlas, "ui_end_game");
  for (const char* anim : {"complete", "defeated"})
    EXPECT_FALSE(visibleAt(end, anim, end.findAnimation(anim)->duration()).empty()) << anim;
}

// An animation may turn or grow a single picture by naming its slot; the skeleton then gets a
// bone for that slot, without moving anything in the set-up pose.
TEST(Builder, ASlotAnimatedAloneGetsItsOwnBone) {
  AtlasDef atlas;
  skelgen::SkeletonBuilder b(atlas, "probe");
  b.bone("root", "", 0, 0);
  b.bone("arm", "root", 10, 20, 30);
  b.part("flash", "arm", {8, 8, [](cairo_t*) {}, 12, 4, 0});
  const skelgen::Bounds before = skelgen::setupBounds(b.def());
  b.anim("fire").scale("flash", {{0, 1, 1}, {0.2, 2, 2}});
  b.finish();
  const SkeletonDef& sk = atlas.skeletons.front();
  ASSERT_NE(sk.findBone("flash"), nullptr);
  EXPECT_EQ(sk.findBone("flash")->parent, "arm");
  EXPECT_EQ(sk.findSlot("flash")->bone, "flash");
  const skelgen::Bounds after = skelgen::setupBounds(sk);
  EXPECT_NEAR(after.minX, before.minX, 1e-9);
  EXPECT_NEAR(after.maxY, before.maxY, 1e-9);
  // Grown about the picture's own centre: the centre stays put.
  const skelgen::Bounds grown = visibleAt(sk, "fire", 0.2);
  EXPECT_NEAR((grown.minX + grown.maxX) / 2, (after.minX + after.maxX) / 2, 1e-6);
  EXPECT_NEAR(grown.maxX - grown.minX, 2 * (after.maxX - after.minX), 1e-6);
}

TEST(Builder, AnAnimationOfNeitherBoneNorSlotIsRefused) {
  AtlasDef atlas;
  skelgen::SkeletonBuilder b(atlas, "probe");
  b.bone("root", "", 0, 0);
  b.anim("idle").rotate("nothing", {{0, 0}, {1, 5}});
  EXPECT_THROW(b.finish(), std::logic_error);
}

}  // namespace
