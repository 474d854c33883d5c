/// @file skeleton_catalogue.cpp
#include "gallery/skeleton_catalogue.h"

#include <algorithm>
#include <initializer_list>

#include "scenes/shop/scene_update.h"
#include "shell/control_data.h"

namespace gallery {
namespace {

using Names = std::initializer_list<const char*>;

// These two counts are also the row lengths of the animation tables: four names per soldier, five
// per zombie kind.
constexpr int kSoldierStates = 4;
constexpr int kZombieStates = 5;
constexpr int kFirstZombieRecord = 6;
constexpr int kBomberBossBase = 12;  // the boss variant with a skeleton of its own

// Appends at the end, so the list keeps first-use order.
void addUnique(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// Gathers skins and animations by pair of skeleton and atlas file. Naming a pair again extends its
// entry, so the tables below may overlap freely.
class Builder {
 public:
  void add(const std::string& json, const std::string& atlas, Names skins, Names animations,
           bool centred = false) {
    SkeletonEntry& e = entry(json, atlas);
    for (const char* s : skins) addUnique(e.skins, s);
    for (const char* a : animations) addUnique(e.animations, a);
    // Once one caller marks a skeleton as centred it stays so, whatever later calls say.
    e.centred = e.centred || centred;
  }
  void addAnimation(const std::string& json, const std::string& atlas, const char* animation) {
    addUnique(entry(json, atlas).animations, animation);
  }
  // Moves the list out, so it is the last call on a builder.
  std::vector<SkeletonEntry> take() { return std::move(all_); }

 private:
  // The reference holds until the next new entry, which may move the vector's storage; callers use
  // it at once and don't keep it.
  SkeletonEntry& entry(const std::string& json, const std::string& atlas) {
    for (SkeletonEntry& e : all_) {
      if (e.json == json && e.atlas == atlas) return e;
    }
    all_.push_back({json, atlas, {}, {}, false});
    return all_.back();
  }
  std::vector<SkeletonEntry> all_;
};

// The cached records: soldiers, zombies, the two heal effects and the battle banners.
void addCachedRecords(Builder& b) {
  // Three strings per record, with the skeleton file second and the atlas third: record 7 has them
  // at 22 and 23.
  const auto& files = ControlData::arrFileSpineRender;
  for (int r = 0; r < ControlData::NUM_SPINE_RECORD; ++r) {
    const std::string json = files[static_cast<std::size_t>(r * 3 + 1)];
    const std::string atlas = files[static_cast<std::size_t>(r * 3 + 2)];
    if (r < ControlData::NUM_ROBOT) {
      // Soldiers that share a skeleton and atlas end up in one entry with several skins.
      b.add(json, atlas, {ControlData::arrRobotSkin[static_cast<std::size_t>(r)]}, {});
      for (int s = 0; s < kSoldierStates; ++s) {
        // Soldier r has the names from r * 4 on: for record 2, positions 8 to 11.
        b.addAnimation(json, atlas,
                       ControlData::arrRobotAnimation[static_cast<std::size_t>(r * 4 + s)]);
      }
    } else if (r < kFirstZombieRecord + ControlData::NUM_ZOMBIE) {
      b.add(json, atlas, {"default"}, {});
      // The animation table counts zombie kinds from 0 while the records count on from the
      // soldiers: record 8 is kind 2, with names at 10 to 14.
      const int kind = r - kFirstZombieRecord;
      for (int s = 0; s < kZombieStates; ++s) {
        b.addAnimation(json, atlas,
                       ControlData::arrZombieAnimation[static_cast<std::size_t>(kind * 5 + s)]);
      }
    }
  }
  // The loop takes animation names from the soldier and zombie tables alone, so those of records
  // 21 to 23 are written out here.
  b.add(files[21 * 3 + 1], files[21 * 3 + 2], {"default"}, {"heal_ally"});
  b.add(files[22 * 3 + 1], files[22 * 3 + 2], {"default"}, {"heal_zombie"});
  b.add(files[23 * 3 + 1], files[23 * 3 + 2], {"default"}, {"mission_start", "danger"}, true);
}

// The figures of the upgrade shop's cards.
void addShopFigures(Builder& b) {
  const auto& f = SceneUpdate::arrFileSpine;
  // Four strings per figure: skeleton, atlas, skin, animation. The bound skips an incomplete last
  // group: ten strings give two figures, at 0 and 4.
  for (std::size_t i = 0; i + 3 < f.size(); i += 4) b.add(f[i], f[i + 1], {f[i + 2]}, {f[i + 3]});
}

// Skeletons the scenes load from their files each time they show one.
void addLoadedDirectly(Builder& b) {
  // The three buildings share this atlas but have different skeleton files, so each gets its own
  // entry.
  const char* buildings = "spine/group_buildings.atlas";
  b.add("spine/skull.json", "spine/skull.atlas", {"default"}, {"idle", "die"});
  b.add("spine/gate.json", "spine/gate.atlas", {"default"}, {"idle", "die"});
  b.add("spine/turret.json", "spine/turret.atlas", {"default"},
        {"idle", "attack_air", "attack_land", "die"});
  b.add("spine/main_building.json", buildings, {"default"}, {"idle", "die"});
  b.add("spine/enegy_building.json", buildings, {"default"}, {"idle", "die"});
  b.add("spine/command_building.json", buildings, {"default"}, {"idle", "die"});
  b.add("spine/ui_end_game.json", "spine/group_ui_start_end.atlas", {"default"},
        {"complete", "defeated"}, true);
  // Added without animations; the loop then takes them from row 12 of the zombie table, positions
  // 60 to 64, so a change to the table is followed here.
  b.add("spine/zombie_14.json", "spine/zombie_14.atlas", {"default"}, {});
  for (int s = 0; s < kZombieStates; ++s) {
    b.addAnimation(
        "spine/zombie_14.json", "spine/zombie_14.atlas",
        ControlData::arrZombieAnimation[static_cast<std::size_t>(kBomberBossBase * 5 + s)]);
  }
  b.add("spine/zombie_15_bomb.json", "spine/zombie_15.atlas", {"default"}, {"attack"});
  b.add("spine/commander.json", "spine/commander.atlas", {"default"}, {"appear", "idle"});
  b.add("spine/tutorial_hand.json", "spine/tutorial_hand.atlas", {"default"},
        {"introduce_01", "introduce_02", "introduce_03", "tutorial_01", "tutorial_02",
         "tutorial_03", "tutorial_04", "tutorial_05", "tutorial_06", "ending_01", "ending_02",
         "ending_03", "ending_04"},
        true);
  b.add("spine/world_map.json", "spine/world_map.atlas", {"default"}, {"unlock_normal_level"},
        true);
  b.add("spine/effect_upgrade.json", "spine/effect_upgrade.atlas", {"default"}, {"upgrade"}, true);
}

}  // namespace

const std::vector<SkeletonEntry>& skeletonCatalogue() {
  // Built on the first call and unchanged after that, so references and pointers into it stay
  // valid while the program runs.
  static const std::vector<SkeletonEntry> kAll = [] {
    Builder b;
    // The order of these three calls is the order of the entries, and so of the gallery's skeleton
    // pages.
    addCachedRecords(b);
    addShopFigures(b);
    addLoadedDirectly(b);
    return b.take();
  }();
  return kAll;
}

const SkeletonEntry* findSkeleton(const std::string& json) {
  for (const SkeletonEntry& e : skeletonCatalogue()) {
    // Compares the skeleton file alone: if one file is listed with two atlases, the entry named
    // first is returned.
    if (e.json == json) return &e;
  }
  return nullptr;
}

}  // namespace gallery
