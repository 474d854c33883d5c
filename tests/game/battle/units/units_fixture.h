/// @file units_fixture.h A battle layer in a running headless scene for the unit tests, with a
/// skeleton cache filled from a small skeleton that knows every animation name the units play,
/// and every other asset name (sounds, pictures) resolving so sound calls are recorded.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "battle/units/object_castle.h"
#include "eng/director.h"
#include "eng/files.h"
#include "eng/log.h"
#include "eng/scene.h"
#include "eng/skeleton/skeleton_animation.h"
#include "shell/control_data.h"
#include "shell/skeleton_cache.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace unitstest {

// One bone, one slot, every animation name of the units, the effects, banners and buildings.
inline std::string skeletonJson() {
  std::string animations;
  for (const char* name :
       {"move", "attack", "die", "disappear", "appear", "attack_air", "attack_land", "idle",
        "heal_ally", "heal_zombie", "danger", "mission_start", "complete", "defeated"}) {
    if (!animations.empty()) animations += ",";
    animations += std::string("\"") + name +
                  "\": {\"bones\": {\"root\": {\"rotate\": [{\"time\": 0, \"value\": 0}, "
                  "{\"time\": 1, \"value\": 30}]}}}";
  }
  std::string skins = R"({"name": "default", "attachments": {"body": {"body": {
      "type": "region", "path": "body", "width": 40, "height": 80}}}})";
  for (const char* skin : {"soldier_01", "soldier_02", "soldier_03", "soldier_04"}) {
    skins += std::string(R"(, {"name": ")") + skin + R"(", "attachments": {}})";
  }
  return R"({"skeleton": {"width": 40, "height": 80}, "bones": [{"name": "root"}],
    "slots": [{"name": "body", "bone": "root", "attachment": "body"}], "skins": [)" +
         skins + "], \"animations\": {" + animations + "}}";
}

inline const char* kAtlas =
    "page.png\nsize: 64,128\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
    "body\n  rotate: false\n  xy: 0, 0\n  size: 40, 80\n  orig: 40, 80\n  offset: 0, 0\n"
    "  index: -1\n";

/// Files under the scratch folder when they are there; any other name resolves to a path
/// that does not exist (sounds are then still played, pictures stay empty).
class ScratchFiles : public eng::FileUtils {
 public:
  explicit ScratchFiles(std::filesystem::path dir) : dir_(std::move(dir)) {}
  std::string fullPathForFilename(const std::string& name) const override {
    if (name.empty()) return "";
    if (std::filesystem::exists(dir_ / name)) return (dir_ / name).string();
    return "/nonexistent-assets/" + name;
  }

 private:
  std::filesystem::path dir_;
};

class UnitsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    eng::setLogToStderr(false);
    ObjectCastle::varModeGames = 0;
    writeSkeletons();
    runner().engine().setFiles(std::make_unique<ScratchFiles>(scratch_.path()));
    for (int r = 0; r < ControlData::NUM_SPINE_RECORD; ++r) SkeletonCache::cacheRecord(r);
    ControlData::loadObject();
    scene_ = eng::Scene::create();
    auto layer = eng::Layer::create();
    layer_ = layer.get();
    scene_->addChild(layer);
    runner().director().runWithScene(scene_);
    runner().step(1);
  }
  void TearDown() override {
    scene_.reset();
    ObjectCastle::varModeGames = 0;
    GameFixture::TearDown();
    eng::setLogToStderr(true);
  }

  /// Calls a unit's own timer in battle steps of 0.05 s until pred holds (at most limit
  /// steps); returns the simulated seconds, or -1 when pred never held.
  static float stepUntil(const std::function<void(float)>& update,
                         const std::function<bool()>& pred, int limit = 400) {
    float elapsed = 0;
    for (int i = 0; i < limit; ++i) {
      update(0.05f);
      elapsed += 0.05f;
      if (pred()) return elapsed;
    }
    return -1;
  }
  /// The same for one unit's own timer.
  template <class Unit>
  static float runUntil(Unit* unit, const std::function<bool()>& pred, int limit = 400) {
    return stepUntil([unit](float dt) { unit->updateSchedule(dt); }, pred, limit);
  }
  /// Runs engine frames (timed actions) for the given time.
  void frames(double seconds) { runner().stepSeconds(seconds); }

  int effects(const std::string& name = "") { return runner().audio().count("playEffect", name); }

  /// The skeletons in sight in the layer playing an animation (effects are kept hidden in the
  /// layer between uses).
  int countSkeletons(const std::string& animation) const {
    int n = 0;
    for (const auto& child : layer_->getChildren()) {
      auto* s = dynamic_cast<eng::SkeletonAnimation*>(child.get());
      if (s && s->isVisible() && s->getAnimationName() == animation) ++n;
    }
    return n;
  }
  eng::SkeletonAnimation* findSkeleton(const std::string& animation) const {
    for (const auto& child : layer_->getChildren()) {
      auto* s = dynamic_cast<eng::SkeletonAnimation*>(child.get());
      if (s && s->isVisible() && s->getAnimationName() == animation) return s;
    }
    return nullptr;
  }
  /// Every node in the layer, hidden ones included.
  std::size_t layerChildren() const { return layer_->getChildren().size(); }
  /// The file a skeleton node's data came from ("" without data).
  static std::string sourceOf(const eng::SkeletonAnimation* s) {
    return s && s->getSkeletonData() ? s->getSkeletonData()->sourceName() : "";
  }
  static bool isChildOf(const eng::Node* node, const eng::Node* parent) {
    return node != nullptr && node->getParent() == parent;
  }

  eng::Node* layer_ = nullptr;

 private:
  void writeSkeletons() {
    std::filesystem::create_directories(scratch_.path() / "spine");
    const std::string json = skeletonJson();
    auto write = [&](const std::string& name, const std::string& text) {
      std::ofstream(scratch_.path() / name) << text;
    };
    for (int r = 0; r < ControlData::NUM_SPINE_RECORD; ++r) {
      write(SkeletonCache::skeletonFile(r), json);
      write(SkeletonCache::atlasFile(r), kAtlas);
    }
    for (const char* name : {"zombie_14", "skull", "gate", "turret", "main_building",
                             "enegy_building", "command_building", "ui_end_game"}) {
      write(std::string("spine/") + name + ".json", json);
    }
    for (const char* name : {"zombie_14", "skull", "gate", "turret", "group_buildings"}) {
      write(std::string("spine/") + name + ".atlas", kAtlas);
    }
  }

  enginetest::TempDir scratch_;
  std::shared_ptr<eng::Scene> scene_;
};

}  // namespace unitstest
