/// @file player.cpp The simulator's players.
#include "simulator/player.h"

#include "battle/scene_play.h"
#include "battle/units/object_buy.h"
#include "shell/control_data.h"

namespace sim {
namespace {

/// The middle of a node's touch area (its bounding box, in the battle layer's space, which is
/// the design space).
std::optional<eng::Vec2> middleOf(const eng::Node* node) {
  if (!node) return std::nullopt;
  const eng::Rect box = node->getBoundingBox();
  return eng::Vec2{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
}

}  // namespace

bool Player::generalForSale(const ScenePlay& play) const {
  if (play.timeGeneral < 60 || play.varCostGeneral > ControlData::varMoneyGame) return false;
  return !play.isAutoPlay || play.varEnergy >= 100;
}

bool Player::touchAction(const ScenePlay& play, const ScriptAction& action) {
  std::optional<eng::Vec2> at;
  switch (action.kind) {
    case ScriptAction::Kind::Buy:
      at = middleOf(play.arrObjectBuy[static_cast<std::size_t>(action.button)]);
      break;
    case ScriptAction::Kind::General:
      at = middleOf(play.buttonGeneral);
      break;
    case ScriptAction::Kind::Leader:
      at = middleOf(play.spriteSkillLeader);
      break;
    case ScriptAction::Kind::Auto:
      at = middleOf(play.buttonAuto);
      break;
    case ScriptAction::Kind::Tap:
      at = eng::Vec2{action.x, action.y};
      break;
  }
  if (!at) return false;
  tap_(at->x, at->y);
  ++touches_;
  return true;
}

void Player::step(const ScenePlay& play, double second) {
  if (!play.isTouchReady) return;
  if (options_.autoMode && !autoTouched_) {
    autoTouched_ = true;
    if (!play.isAutoPlay && touchAction(play, {0, ScriptAction::Kind::Auto})) return;
  }
  if (options_.script && next_ < options_.script->actions.size() &&
      options_.script->actions[next_].second <= second) {
    touchAction(play, options_.script->actions[next_++]);
    return;
  }
  if (options_.general && generalForSale(play)) touchAction(play, {0, ScriptAction::Kind::General});
}

}  // namespace sim
