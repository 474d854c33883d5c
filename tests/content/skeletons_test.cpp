// Every skeleton the game shows loads with the engine's runtime, from the atlas the game reads it
// with, and has every skin and animation the game asks of it; its animations move and end in
// time for the code that plays them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/content_files.h"
#include "eng/content_hash.h"
#include "eng/skeleton/skeleton_animation.h"
#include "eng/skeleton/skeleton_binary.h"
#include "eng/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_compare.h"
#include "gallery/skeleton_catalogue.h"
#include "headless/headless_runner.h"
#include "headless/image_header.h"
#include "shell/control_data.h"
#include "support/fake_renderer.h"

namespace content {
namespace {

class Skeletons : public ::testing::Test {
 protected:
  Skeletons() : runner_(options()) {}

  static eng::headless::HeadlessRunnerOptions options() {
    eng::headless::HeadlessRunnerOptions o;
    o.assetDir = TV_ASSET_DIR;
    return o;
  }

  static std::shared_ptr<eng::SkeletonData> load(const gallery::SkeletonEntry& e) {
    return eng::SkeletonData::load(e.json, e.atlas, 1.0f);
  }

  eng::headless::HeadlessRunner runner_;
};

bool moves(const eng::AnimationData& a) {
  for (const eng::Timeline& t : a.timelines) {
    if (t.frames.size() >= 2) return true;
  }
  return false;
}

void checkEntry(const gallery::SkeletonEntry& e, const eng::SkeletonData& data) {
  for (const std::string& skin : e.skins) {
    const eng::SkinData* s = data.findSkin(skin);
    if (s == nullptr) {
      ADD_FAILURE() << e.json << ": no skin \"" << skin << "\"";
    } else if (const eng::SkinData* d = data.defaultSkin();
               s->attachments.empty() && (d == nullptr || d->attachments.empty())) {
      ADD_FAILURE() << e.json << ": skin \"" << skin << "\" shows nothing";
    }
  }
  for (const std::string& name : e.animations) {
    const eng::AnimationData* a = data.findAnimation(name);
    if (a == nullptr) {
      ADD_FAILURE() << e.json << ": no animation \"" << name << "\"";
    } else if (a->duration <= 0 || !moves(*a)) {
      ADD_FAILURE() << e.json << ": animation \"" << name << "\" does not move";
    }
  }
  for (const eng::SkinData& skin : data.skins()) {
    for (const auto& [slot, byName] : skin.attachments) {
      for (const auto& [name, att] : byName) {
        if (att.region == nullptr) {
          ADD_FAILURE() << e.json << ": attachment \"" << name << "\" of skin \"" << skin.name
                        << "\" has no region in " << e.atlas;
        }
      }
    }
  }
}

TEST_F(Skeletons, EverySkeletonLoadsWithTheSkinsAndAnimationsTheGameNames) {
  for (const gallery::SkeletonEntry& e : gallery::skeletonCatalogue()) {
    const auto data = load(e);
    if (!data) {
      ADD_FAILURE() << e.json << " with " << e.atlas << ": does not load";
      continue;
    }
    checkEntry(e, *data);
  }
}

TEST_F(Skeletons, EveryAtlasPagePictureExistsAndHasTheSizeTheAtlasGives) {
  for (const gallery::SkeletonEntry& e : gallery::skeletonCatalogue()) {
    const auto data = load(e);
    if (!data || !data->atlas()) continue;  // reported by the test above
    for (const eng::AtlasPage& page : data->atlas()->pages()) {
      const std::string& name = page.file;
      const auto size = eng::headless::readImageFileSize(assetPath(name).string());
      if (!size) {
        ADD_FAILURE() << e.atlas << ": page " << name << " is missing or unreadable";
      } else if (page.width > 0 && (size->width != page.width || size->height != page.height)) {
        ADD_FAILURE() << e.atlas << ": page " << name << " is " << size->width << "x"
                      << size->height << ", the atlas says " << page.width << "x" << page.height;
      }
    }
  }
}

// The build writes a binary form beside every skeleton; a launch reads it in place of the JSON.
// Each must be current (made from the files beside it) and hold what the JSON holds.
TEST(SkeletonForms, EveryFormIsCurrentAndGivesWhatItsJsonGivesFieldForField) {
  std::set<std::string> seen;
  for (const gallery::SkeletonEntry& e : gallery::skeletonCatalogue()) {
    if (!seen.insert(e.json).second) continue;  // a form is made for the first atlas named
    SCOPED_TRACE(e.json);
    const std::string json = readAssetText(e.json), atlasText = readAssetText(e.atlas);
    const auto slash = e.atlas.rfind('/');
    const auto atlas = eng::Atlas::parse(atlasText, e.atlas.substr(0, slash + 1));
    const auto fromJson = eng::SkeletonData::parse(json, atlas, 1.0f);
    ASSERT_NE(fromJson, nullptr);
    const eng::SkeletonSources sources{eng::contentHash(json), eng::contentHash(atlasText), 1.0f};
    const auto fromForm = eng::decodeSkeletonBinary(readAssetText(eng::skeletonBinaryName(e.json)),
                                                    sources, atlas, "");
    ASSERT_NE(fromForm, nullptr) << "missing, stale or unsound: "
                                 << eng::skeletonBinaryName(e.json);
    skeltest::expectSameSkeleton(*fromJson, *fromForm);
  }
}

TEST(SkeletonNames, EverySkeletonAndAtlasTheSourcesNameIsInTheCatalogue) {
  for (const std::string& name : sourceNamesEnding({".json", ".atlas"})) {
    bool found = false;
    for (const gallery::SkeletonEntry& e : gallery::skeletonCatalogue())
      found = found || e.json == name || e.atlas == name;
    EXPECT_TRUE(found) << name << ": named by the game but not in the skeleton catalogue";
  }
}

/// Everything a pose shows, numbers as bits: each bone's transform, then every vertex drawn.
std::vector<std::uint32_t> shownBits(eng::SkeletonAnimation& node, const eng::SkeletonData& data) {
  std::vector<std::uint32_t> bits;
  const auto add = [&](float v) { bits.push_back(skeltest::bitsOf(v)); };
  for (const eng::BoneData& b : data.bones()) {
    const eng::Affine m = node.getBoneWorld(b.name);
    for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
  }
  enginetest::FakeRenderer renderer;
  eng::DrawContext ctx(renderer, eng::Affine{}, 1.0f, nullptr);
  node.draw(ctx, eng::Affine{}, 255);
  for (const auto& call : renderer.calls) {
    bits.push_back(static_cast<std::uint32_t>(call.vertices.size()));
    for (const eng::Vertex& v : call.vertices) {
      for (float f : {v.x, v.y, v.u, v.v}) add(f);
      bits.push_back(static_cast<std::uint32_t>(v.color.r << 24 | v.color.g << 16 | v.color.b << 8 |
                                                v.color.a));
    }
  }
  return bits;
}

// Posing carries what it worked out from one frame to the next (keys found, held values left
// in place, transforms kept): a body played on frame after frame, posed at some frames and not
// at others, must show at every posed frame exactly what a body posed straight at that time
// shows, for every animation of every skeleton the game plays.
TEST_F(Skeletons, PlayingOnFrameByFramePosesAsIfPosedAfreshAtEachTime) {
  for (const gallery::SkeletonEntry& e : gallery::skeletonCatalogue()) {
    const auto data = load(e);
    if (!data) continue;  // reported above
    const std::string skin = e.skins.empty() ? "default" : e.skins.front();
    auto node = eng::SkeletonAnimation::createWithData(data);
    node->setSkin(skin);
    for (const std::string& name : e.animations) {
      const eng::AnimationData* a = data->findAnimation(name);
      if (a == nullptr) continue;
      SCOPED_TRACE(e.json + " " + name);
      node->setAnimation(0, name, true);
      const int frames = static_cast<int>(a->duration / 0.025f) * 2 + 3;  // past a loop's end
      for (int f = 0; f < frames; ++f) {
        node->update(0.025f);
        if (f % 3 == 1) continue;  // unseen at this frame: its clock runs on unposed
        auto fresh = eng::SkeletonAnimation::createWithData(data);
        fresh->setSkin(skin);
        fresh->setAnimation(0, name, true);
        fresh->update(node->getTrackTime());
        ASSERT_EQ(shownBits(*node, *data), shownBits(*fresh, *data))
            << "at " << node->getTrackTime() << " s";
      }
    }
  }
}

// A dying zombie's slot is freed when its death time ends: a longer "die" would be cut off.
TEST_F(Skeletons, ZombieDeathsEndWithinTheirDeathTime) {
  for (int kind = 0; kind < ControlData::NUM_ZOMBIE; ++kind) {
    const auto* files = &ControlData::arrFileSpineRender[static_cast<std::size_t>((kind + 6) * 3)];
    const auto data = eng::SkeletonData::load(files[1], files[2], 1.0f);
    if (!data) continue;  // reported above
    const eng::AnimationData* die = data->findAnimation("die");
    if (die == nullptr) continue;
    EXPECT_LE(die->duration, ControlData::arrZombieTimeDead[static_cast<std::size_t>(kind)] + 1e-3f)
        << files[1] << ": \"die\" outlasts the death time of kind " << kind;
  }
}

// The battle banners are removed 6 s after they appear.
TEST_F(Skeletons, BattleBannersEndBeforeTheyAreRemoved) {
  const gallery::SkeletonEntry* banners = gallery::findSkeleton("spine/ui_start_game.json");
  ASSERT_NE(banners, nullptr);
  const auto data = load(*banners);
  ASSERT_TRUE(data) << banners->json << ": does not load";
  for (const char* name : {"mission_start", "danger"}) {
    const eng::AnimationData* a = data->findAnimation(name);
    ASSERT_NE(a, nullptr) << banners->json << ": no animation " << name;
    EXPECT_LT(a->duration, 6.0f) << banners->json << ": \"" << name << "\" outlasts 6 s";
  }
}

}  // namespace
}  // namespace content
