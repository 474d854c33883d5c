/// @file unit_effects.h Small pieces the battle units share: nodes they put into the battle
/// layer (and take out again safely, even while that layer is being torn down), skeletons
/// loaded straight from their files, timed calls on a unit, and the bounce of the layer when
/// something big dies.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/actions.h"
#include "eng/node.h"
#include "eng/skeleton/skeleton_animation.h"

namespace units {

/// A node a unit added to the battle layer. The layer owns it; the unit only remembers it, so
/// the unit can remove it later without keeping it alive, and without touching the layer
/// while the layer destroys its children.
template <class T>
class LayerNode {
 public:
  /// Adds the node to the layer at a depth and remembers it; returns the raw pointer.
  T* attach(eng::Node* layer, std::shared_ptr<T> node, int z) {
    remove();
    if (!layer || !node) return nullptr;
    weak_ = node;
    raw_ = node.get();
    layer->addChild(std::move(node), z);
    return raw_;
  }
  /// Takes the node out of its parent, if it still has one.
  void remove() {
    if (auto n = weak_.lock()) n->removeFromParent();
    weak_.reset();
    raw_ = nullptr;
  }
  /// Effects shown again and again (a hit splash, a heal glow) are kept in the layer between
  /// uses rather than made and removed every time. hide() keeps the node there, out of sight,
  /// paused and with its actions stopped; revive() gives it back when it is still in that
  /// layer: visible, running, and in front of its depth z as a node just added would be.
  /// nullptr from revive(): there is none, attach a new one.
  void hide() {
    if (weak_.expired()) return;
    // A node in a layer is kept alive by the layer; one taken out of it may be kept only by its
    // actions, which stopping them releases.
    std::shared_ptr<T> keep;
    if (!raw_->getParent()) keep = weak_.lock();
    raw_->stopAllActions();
    raw_->setVisible(false);
    raw_->pause();
  }
  T* revive(eng::Node* layer, int z) {
    if (weak_.expired() || !layer || raw_->getParent() != layer) return nullptr;
    layer->reorderChild(raw_, z);
    raw_->setVisible(true);
    raw_->resume();
    return raw_;
  }

 private:
  // The node itself while weak_ says it lives: a hit shows and hides effects several times a
  // step, and they are asked about without taking a share of them each time.
  std::weak_ptr<T> weak_;
  T* raw_ = nullptr;
};

/// Makes a unit (whose constructor may be protected), shows the placeholder picture on it and
/// adds it to the battle layer, which owns it from then on. No layer, no unit.
template <class T>
T* createInLayer(eng::Node* layer) {
  if (!layer) return nullptr;
  std::shared_ptr<T> unit(new T());
  unit->nodeParent = layer;
  unit->setTexture("i.png");
  layer->addChild(unit);
  return unit.get();
}

/// Moves a unit's body to a point in a straight line in the given time, replacing a move that
/// has not finished; stopMove ends such a move where it is. The unit keeps the move action
/// (move) and it is run again each time, so walking makes no new action at every cell.
void startMove(eng::Node* body, std::shared_ptr<eng::MoveTo>& move, float seconds, eng::Vec2 to);
void stopMove(eng::Node* body);

/// A skeleton of its own files (read once per process, SkeletonCache::sharedData) at scale 1,
/// skin "default", slots at the set-up pose, an animation on track 0, posed once. Missing files
/// give a node that draws nothing.
std::shared_ptr<eng::SkeletonAnimation> skeletonFromFiles(const std::string& json,
                                                          const std::string& atlas,
                                                          const std::string& animation, bool loop);

/// Plays an effect skeleton again from its start, as a newly made one would: set-up pose, the
/// animation on track 0 from time 0, posed once.
void replay(eng::SkeletonAnimation& node, const std::string& animation, bool loop);

/// Runs fn on the node's own action list after a delay (frame time: it keeps running through
/// the battle's pause, stops when the node leaves the scene).
void callAfter(eng::Node& node, float seconds, std::function<void()> fn);

/// callAfter for a call a unit makes again and again: the same timing, on actions it keeps
/// and runs again once they have ended. Delays started while others wait run side by side.
class TimedCall {
 public:
  explicit TimedCall(std::function<void()> fn) : fn_(std::move(fn)) {}
  void start(eng::Node& node, float seconds);

 private:
  std::function<void()> fn_;
  std::vector<std::shared_ptr<eng::DelayedCall>> actions_;
};

/// Removes a node from its parent after a delay (a timed action on the node itself).
void removeAfter(eng::Node& node, float seconds);

/// The battle layer bounces: three times scale to 1.04 in 0.15 s and back to 1.0 in 0.15 s,
/// each eased with a bounce-out curve.
void bounceLayer(eng::Node* layer);

/// The "danger" banner that announces a boss: from the cached banner skeleton, played once at
/// the centre of the screen, removed after 6 s.
void showBossBanner(eng::Node* layer);

/// The end-of-battle banner ("complete" or "defeated") at the centre of the screen, depth 30.
void showEndBanner(eng::Node* layer, const std::string& animation);

/// Depth of a unit in a row: soldiers (9 - row) * 2, zombies one more, so a zombie is drawn in
/// front of a soldier of its row.
inline int depthOfRobot(float row) {
  return (9 - static_cast<int>(row)) * 2;
}
inline int depthOfZombie(float row) {
  return depthOfRobot(row) + 1;
}

}  // namespace units
