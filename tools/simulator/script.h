/// @file script.h The scripted player: a small text file of timed touches and purchases.
///
/// One action a line, "<second> <action> [arguments]", '#' starts a comment, blank lines are
/// skipped. The second is battle time (seconds since the battle's set-up finished, decimals
/// allowed); actions must come in non-decreasing time order. Actions:
///   buy K        touch purchase button K (0 Gunner .. 4 Healer)
///   general      touch the General button
///   leader       touch the leader-skill button
///   auto         touch the auto-mode switch
///   energy       touch the energy purchase button
///   pause        touch the pause button
///   continue     touch the pause panel's close button
///   speed        touch the x2 switch (the battle is shown faster, and is the same)
///   tap X Y      touch the design point (X, Y)
/// Every action is a real touch: the battle takes it or refuses it by its own rules (energy,
/// coins, the 0.1 s debounce), exactly as it would a player's finger.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_face.h"

namespace sim {

struct ScriptAction {
  enum class Kind { Buy, General, Leader, Auto, Energy, Pause, Continue, Speed, Tap };
  double second = 0;
  Kind kind = Kind::Tap;
  int button = 0;      // Buy: the purchase button
  float x = 0, y = 0;  // Tap: the design point
  bool operator==(const ScriptAction&) const = default;
};

struct Script {
  std::vector<ScriptAction> actions;
};

/// The battle command an action touches; nullopt for Tap, which touches a point.
std::optional<battle::Command> commandOf(ScriptAction::Kind kind);

/// Parses a script; on the first bad line, nullopt and error = "line N: what is wrong".
std::optional<Script> parseScript(std::string_view text, std::string& error);

/// Reads and parses a script file; a file that cannot be read is an error too.
std::optional<Script> loadScript(const std::string& path, std::string& error);

}  // namespace sim
