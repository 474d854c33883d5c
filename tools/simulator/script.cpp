/// @file script.cpp Reading the scripted player's text files.
#include "simulator/script.h"

#include <cmath>
#include <sstream>

#include "cli/input_file.h"

namespace sim {
namespace {

constexpr std::size_t kMaxFileBytes = 16 << 20;

bool readNumber(std::istringstream& in, double& out) {
  std::string token;
  if (!(in >> token)) return false;
  std::size_t used = 0;
  try {
    out = std::stod(token, &used);
  } catch (...) {
    return false;
  }
  return used == token.size() && std::isfinite(out);
}

/// The action after the second, or an error text.
std::optional<ScriptAction> readAction(std::istringstream& in, std::string& what) {
  ScriptAction a;
  std::string name;
  in >> name;
  if (name == "buy") {
    double k = -1;
    if (!readNumber(in, k) || k < 0 || k > 4 || k != std::floor(k)) {
      what = "buy needs a purchase button 0..4";
      return std::nullopt;
    }
    a.kind = ScriptAction::Kind::Buy;
    a.button = static_cast<int>(k);
  } else if (name == "general") {
    a.kind = ScriptAction::Kind::General;
  } else if (name == "leader") {
    a.kind = ScriptAction::Kind::Leader;
  } else if (name == "auto") {
    a.kind = ScriptAction::Kind::Auto;
  } else if (name == "energy") {
    a.kind = ScriptAction::Kind::Energy;
  } else if (name == "pause") {
    a.kind = ScriptAction::Kind::Pause;
  } else if (name == "continue") {
    a.kind = ScriptAction::Kind::Continue;
  } else if (name == "tap") {
    double x = 0, y = 0;
    if (!readNumber(in, x) || !readNumber(in, y) || std::fabs(x) > 1e6 || std::fabs(y) > 1e6) {
      what = "tap needs a design point X Y";
      return std::nullopt;
    }
    a.kind = ScriptAction::Kind::Tap;
    a.x = static_cast<float>(x);
    a.y = static_cast<float>(y);
  } else {
    what = name.empty() ? "an action is missing after the second"
                        : "unknown action \"" + cli::printable(name, 40) + "\"";
    return std::nullopt;
  }
  std::string extra;
  if (in >> extra) {
    what = "unexpected \"" + cli::printable(extra, 40) + "\" after the action";
    return std::nullopt;
  }
  return a;
}

}  // namespace

std::optional<Script> parseScript(std::string_view text, std::string& error) {
  Script script;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::string probe;
    if (!(std::istringstream(line) >> probe)) continue;  // blank or comment only
    double second = 0;
    std::string what;
    if (!readNumber(in, second) || second < 0 || second > 1e7) {
      what = "a line starts with its battle second (a number >= 0)";
    } else if (!script.actions.empty() && second < script.actions.back().second) {
      what = "actions go back in time";
    }
    std::optional<ScriptAction> action;
    if (what.empty()) action = readAction(in, what);
    if (!action) {
      error = "line " + std::to_string(number) + ": " + what;
      return std::nullopt;
    }
    action->second = second;
    script.actions.push_back(*action);
  }
  return script;
}

std::optional<Script> loadScript(const std::string& path, std::string& error) {
  std::string text;
  if (!cli::readInputFile(path, text, error, kMaxFileBytes)) {
    error = "the script: " + error;
    return std::nullopt;
  }
  std::optional<Script> value = parseScript(text, error);
  if (!value) error = cli::printable(path, 200) + ": " + error;
  return value;
}

}  // namespace sim
