/// @file player.cpp The simulator's players.
#include "simulator/player.h"

namespace sim {

// Under auto play the energy must reach 100 as well: with charge 60, enough coins and energy 99,
// the General is for sale only while auto play is off.
bool Player::generalForSale(const battle::BattleSnapshot& now) {
  if (now.generalCharge < 60 || now.generalCost > now.coins) return false;
  return !now.isAutoPlay || now.energy >= 100;
}

// Commands are touched where the battle places them, other actions at their own coordinates.
// Without a point nothing is sent or counted.
bool Player::touchAction(const ScenePlay& play, const ScriptAction& action) {
  const std::optional<battle::Command> command = commandOf(action.kind);
  const std::optional<eng::Vec2> at = command
                                          ? battle::commandPoint(play, *command, action.button)
                                          : std::optional<eng::Vec2>(eng::Vec2{action.x, action.y});
  if (!at) return false;
  tap_(at->x, at->y);
  ++touches_;
  return true;
}

void Player::step(const ScenePlay& play, const battle::BattleSnapshot& now, double second) {
  if (!now.isTouchReady) return;
  if (options_.autoMode && !autoTouched_) {
    // Set before the attempt, so the switch is tried once only.
    autoTouched_ = true;
    if (!now.isAutoPlay && touchAction(play, {0, ScriptAction::Kind::Auto})) return;
  }
  if (options_.script && next_ < options_.script->actions.size() &&
      options_.script->actions[next_].second <= second) {
    // The index moves on even when no touch was sent. Two actions due together go out in separate
    // steps.
    touchAction(play, options_.script->actions[next_++]);
    return;
  }
  if (options_.general && generalForSale(now)) touchAction(play, {0, ScriptAction::Kind::General});
}

}  // namespace sim
