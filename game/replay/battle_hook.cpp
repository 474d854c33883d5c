/// @file battle_hook.cpp The watcher node a battle scene carries, and the battle's outcome.
#include "replay/battle_hook.h"

#include "battle/scene_play.h"
#include "battle/units/object_castle.h"
#include "eng/scene.h"

namespace replay {
namespace {

BattleObserver* gObserver = nullptr;

/// Draws nothing and takes no input: it only tells the observer when its scene comes and goes.
class BattleWatchNode : public eng::Node {
 public:
  const char* kindName() const override { return "replay watch"; }

  void onEnter() override {
    eng::Node::onEnter();
    if (auto* scene = dynamic_cast<eng::Scene*>(getParent()); scene && gObserver) {
      gObserver->battleEntered(*scene);
    }
  }

  void onExit() override {
    if (auto* scene = dynamic_cast<eng::Scene*>(getParent()); scene && gObserver) {
      const ScenePlay* play = battleLayerOf(*scene);
      gObserver->battleLeft(*scene, play ? outcomeOf(*play) : Outcome::Open);
    }
    eng::Node::onExit();
  }
};

}  // namespace

BattleObserver* setBattleObserver(BattleObserver* observer) {
  BattleObserver* previous = gObserver;
  gObserver = observer;
  return previous;
}

void onBattleCreated(eng::Scene& scene) {
  // Added after the battle layer, so the layer stays the scene's first child.
  scene.addChild(std::make_shared<BattleWatchNode>());
}

ScenePlay* battleLayerOf(const eng::Scene& scene) {
  for (const eng::NodePtr& child : scene.getChildren()) {
    if (auto* play = dynamic_cast<ScenePlay*>(child.get())) return play;
  }
  return nullptr;
}

Outcome outcomeOf(const ScenePlay& play) {
  // Before the set-up made the castles the battle is still open.
  const bool baseDown = play.castleRobot && play.castleRobot->varBlood < 1;
  const bool gateDown = play.castleZombie && play.castleZombie->varBlood < 1;
  if (baseDown) return Outcome::Lost;
  if (gateDown || play.isDefenseWin) return Outcome::Won;
  return Outcome::Open;
}

}  // namespace replay
