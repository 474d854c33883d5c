/// @file unit_effects.cpp Timed calls, file skeletons, banners and the layer bounce.
#include "battle/units/unit_effects.h"

#include "eng/actions.h"
#include "shell/skeleton_cache.h"

namespace units {
namespace {

/// Tag of a body's one-cell move.
constexpr int kMoveTag = 1;

}  // namespace

void startMove(eng::Node* body, std::shared_ptr<eng::MoveTo>& move, float seconds, eng::Vec2 to) {
  if (!body) return;
  // Has to come before the isRunning test: once stopped, this body's own move can be reset and run
  // again instead of being replaced.
  stopMove(body);
  // Still running: the move was on another body (a slot's body is made anew at each start).
  if (!move || move->isRunning()) {
    move = eng::MoveTo::create(seconds, to);
    move->setTag(kMoveTag);
  } else {
    move->reset(seconds, to);
  }
  body->runAction(move);
}

void stopMove(eng::Node* body) {
  // Stops by tag, so other actions on the body carry on.
  if (body) body->stopActionByTag(kMoveTag);
}

std::shared_ptr<eng::SkeletonAnimation> skeletonFromFiles(const std::string& json,
                                                          const std::string& atlas,
                                                          const std::string& animation, bool loop) {
  // Parsed once per process: every battle builds its castles, and a simulator plays hundreds.
  auto node = eng::SkeletonAnimation::createWithData(SkeletonCache::sharedData(json, atlas));
  // An invalid node skips the set-up but is still returned, so callers can place and attach it
  // without a null check.
  if (node->isValid()) {
    node->setSkin("default");
    node->setSlotsToSetupPose();
    node->setAnimation(0, animation, loop);
    node->update(0);
  }
  return node;
}

void replay(eng::SkeletonAnimation& node, const std::string& animation, bool loop) {
  if (!node.isValid()) return;
  // Without this, parts the animation does not key would stay as the previous run left them.
  node.setToSetupPose();
  node.setAnimation(0, animation, loop);
  node.update(0);
}

void callAfter(eng::Node& node, float seconds, std::function<void()> fn) {
  node.runAction(eng::Sequence::create(
      {eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(fn))}));
}

void TimedCall::start(eng::Node& node, float seconds) {
  // Reuses the first action that has ended. Three overlapping starts make three actions, and later
  // starts reuse them, so the list grows only to the largest number that waited at once.
  for (const auto& action : actions_) {
    if (!action->isRunning()) {
      action->setDelay(seconds);
      node.runAction(action);
      return;
    }
  }
  actions_.push_back(eng::DelayedCall::create(seconds, fn_));
  node.runAction(actions_.back());
}

void removeAfter(eng::Node& node, float seconds) {
  node.runAction(
      eng::Sequence::create({eng::DelayTime::create(seconds), eng::RemoveSelf::create()}));
}

void bounceLayer(eng::Node* layer) {
  if (!layer) return;
  auto up = eng::EaseBounceOut::create(eng::ScaleTo::create(0.15f, 1.04f));
  auto down = eng::EaseBounceOut::create(eng::ScaleTo::create(0.15f, 1.0f));
  // Three rounds of 0.15 + 0.15 s last 0.9 s in all. The scales are absolute, so the layer ends at
  // 1.0 whatever it had before.
  layer->runAction(eng::Repeat::create(eng::Sequence::create({up, down}), 3));
}

void showBossBanner(eng::Node* layer) {
  if (!layer) return;
  auto banner = SkeletonCache::createEffect(SkeletonCache::RECORD_START_GAME, "danger", false);
  banner->setPosition(640, 384);
  removeAfter(*banner, 6.0f);
  // Units in rows 0 and up reach at most depth 19 (a zombie in row 0: 9 * 2 + 1), so 25 puts the
  // banner in front of them.
  layer->addChild(banner, 25);
}

void showEndBanner(eng::Node* layer, const std::string& animation) {
  if (!layer) return;
  auto banner = skeletonFromFiles("spine/ui_end_game.json", "spine/group_ui_start_end.atlas",
                                  animation, false);
  banner->setPosition(640, 384);
  // Depth 30 also covers a boss banner still showing at 25. No removal is timed here, so the
  // banner stays after its animation ends.
  layer->addChild(banner, 30);
}

}  // namespace units
