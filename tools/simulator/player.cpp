/// @file player.cpp The simulator's players.
#include "simulator/player.h"

namespace sim {

bool Player::generalForSale(const battle::BattleSnapshot& now) {
  if (now.generalCharge < 60 || now.generalCost > now.coins) return false;
  return !now.isAutoPlay || now.energy >= 100;
}

bool Player::touchAction(const ScenePlay& play, const ScriptAction& action) {
  using battle::Command;
  std::optional<eng::Vec2> at;
  switch (action.kind) {
    case ScriptAction::Kind::Buy:
      at = battle::commandPoint(play, Command::Buy, action.button);
      break;
    case ScriptAction::Kind::General:
      at = battle::commandPoint(play, Command::General);
      break;
    case ScriptAction::Kind::Leader:
      at = battle::commandPoint(play, Command::Leader);
      break;
    case ScriptAction::Kind::Auto:
      at = battle::commandPoint(play, Command::Auto);
      break;
    case ScriptAction::Kind::Energy:
      at = battle::commandPoint(play, Command::BuyEnergy);
      break;
    case ScriptAction::Kind::Pause:
      at = battle::commandPoint(play, Command::Pause);
      break;
    case ScriptAction::Kind::Continue:
      at = battle::commandPoint(play, Command::Continue);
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

void Player::step(const ScenePlay& play, const battle::BattleSnapshot& now, double second) {
  if (!now.isTouchReady) return;
  if (options_.autoMode && !autoTouched_) {
    autoTouched_ = true;
    if (!now.isAutoPlay && touchAction(play, {0, ScriptAction::Kind::Auto})) return;
  }
  if (options_.script && next_ < options_.script->actions.size() &&
      options_.script->actions[next_].second <= second) {
    touchAction(play, options_.script->actions[next_++]);
    return;
  }
  if (options_.general && generalForSale(now)) touchAction(play, {0, ScriptAction::Kind::General});
}

}  // namespace sim
