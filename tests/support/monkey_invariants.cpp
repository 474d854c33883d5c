/// @file monkey_invariants.cpp The invariants the monkey player checks after every frame.
#include "support/monkey_invariants.h"

#include <cstddef>
#include <cstdint>

#include "battle/units/object_robot.h"
#include "battle/units/object_zombie.h"
#include "scenes/shop/scene_update.h"
#include "shell/control_data.h"

namespace monkey {
namespace {

// Compares the game's state with fixed ranges and describes the first value outside its range; an
// empty string means that all is well. Single values come first, then the upgrade levels in the
// store, and last a walk through the whole scene tree that counts units. Once a check has failed
// the later ones are skipped, so the text names the first failure in that order.
constexpr int kMaxUnits = 30;
constexpr int kLastLevel = 46;

// Both ends are allowed. A count of 31 against 0..30 gives "soldier objects = 31, outside 0..30".
std::string outside(const std::string& what, long long v, long long lo, long long hi) {
  if (v >= lo && v <= hi) return "";
  return what + " = " + std::to_string(v) + ", outside " + std::to_string(lo) + ".." +
         std::to_string(hi);
}

std::string brokenUpgradeLevel(eng::KeyValueStore& store) {
  // The key and its maximum are matched by index alone, so the two arrays must keep the same
  // order.
  for (std::size_t i = 0; i < ControlData::arrTextUpdateItemLevel.size(); ++i) {
    const char* key = ControlData::arrTextUpdateItemLevel[i];
    const std::string broken =
        outside(std::string("upgrade level \"") + key + "\"", store.getIntegerForKey(key, 1), 1,
                SceneUpdate::arrObjectLevelMax[i]);
    if (!broken.empty()) return broken;
  }
  return "";
}

std::string tooManyUnits(eng::Node& scene) {
  int robots = 0, zombies = 0, liveRobots = 0, liveZombies = 0;
  forEachNode(scene, [&](eng::Node& n) {
    // Units are told by their type, so they are found at any depth below the scene.
    if (auto* r = dynamic_cast<ObjectRobot*>(&n)) {
      ++robots;
      liveRobots += r->isExits() ? 1 : 0;
    } else if (auto* z = dynamic_cast<ObjectZombie*>(&n)) {
      ++zombies;
      liveZombies += z->isExits() ? 1 : 0;
    }
  });
  std::string broken = outside("soldier objects", robots, 0, kMaxUnits);
  if (broken.empty()) broken = outside("zombie objects", zombies, 0, kMaxUnits);
  if (broken.empty()) broken = outside("soldiers on the field", liveRobots, 0, kMaxUnits);
  if (broken.empty()) broken = outside("zombies on the field", liveZombies, 0, kMaxUnits);
  return broken;
}

}  // namespace

void forEachNode(eng::Node& node, const std::function<void(eng::Node&)>& fn) {
  fn(node);
  // A copy: nothing may change the tree here, but a dangling child would show up under ASan.
  const std::vector<eng::NodePtr> children = node.getChildren();
  for (const eng::NodePtr& child : children) {
    if (child) forEachNode(*child, fn);
  }
}

std::string brokenInvariant(eng::KeyValueStore& store, eng::Node* runningScene) {
  std::string broken = outside("coins", ControlData::varMoneyGame, 0, INT32_MAX);
  if (broken.empty()) broken = outside("\"x\"", store.getIntegerForKey("x", 1), 1, kLastLevel);
  if (broken.empty()) broken = outside("ControlData::inItemBuy", ControlData::inItemBuy, -1, 3);
  if (broken.empty()) broken = brokenUpgradeLevel(store);
  // Without a running scene there is no tree to count in, and the earlier checks still apply.
  if (broken.empty() && runningScene) broken = tooManyUnits(*runningScene);
  return broken;
}

}  // namespace monkey
